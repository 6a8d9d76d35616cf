// The Settings page in the whole program: its sections in both looks and sizes, an LLM account added with a
// connection test against the stand-in LLM, and the interface language switched from the language list.

#include "app/RootView.h"
#include "language/AppLanguage.h"
#include "llm/LLMProvider.h"
#include "platform/Hosts.h"
#include "tests/journeys/Journey.h"
#include "ui/kit/Text.h"
#include "ui/settings/AIEngineSettingsSection.h"
#include "ui/settings/SettingsView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>

using namespace tavlin;
using tavlin::test::Journey;
using tavlin::test::spinUntil;

namespace {

bool shows(QWidget* within, const QString& text) {
    for (const auto* label : within->findChildren<kit::TextView*>())
        if (label->isVisible() && label->text() == text)
            return true;
    return false;
}

} // namespace

TEST(SettingsJourney, AddsAnAccountAfterATestAndSwitchesTheLanguage) {
    Journey journey;
    auto& window = journey.window();
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return window.findChild<SettingsView*>() != nullptr; }));
    auto* section = window.findChild<AIEngineSettingsSection*>();
    ASSERT_TRUE(spinUntil([&] { return shows(section, QStringLiteral("No API configurations yet.")); }));
    journey.screenshotsInEveryLook(QStringLiteral("settings"));

    // A keyless account on the stand-in LLM, tested before it is saved.
    journey.find<QAbstractButton>(QStringLiteral("addConfiguration"))->click();
    auto* editor = journey.find(QStringLiteral("llmAccountEditor"));
    ASSERT_NE(editor, nullptr);
    auto* save = journey.find<QAbstractButton>(QStringLiteral("saveAccount"));
    EXPECT_FALSE(save->isEnabled()) << "OpenAI needs a key";
    auto* picker = journey.find<QComboBox>(QStringLiteral("providerPicker"));
    const int custom = picker->findData(int(LLMProvider::custom), Qt::UserRole);
    picker->setCurrentIndex(custom);
    Q_EMIT picker->activated(custom);
    QString llm = Hosts::shared().base(Host::storeAPI)->toString();
    llm.replace(QStringLiteral("/store"), QStringLiteral("/llm/v1"));
    journey.find<QLineEdit>(QStringLiteral("baseURL"))->setText(llm);
    journey.find<QLineEdit>(QStringLiteral("model"))->setText(QStringLiteral("stand-in"));
    ASSERT_TRUE(save->isEnabled()) << "a custom endpoint needs no key";
    journey.find<QAbstractButton>(QStringLiteral("testConnection"))->click();
    ASSERT_TRUE(spinUntil([&] { return shows(editor, QStringLiteral("Connected")); }, 10000));
    journey.screenshotsInEveryLook(QStringLiteral("settings-account-editor"));
    save->click();
    ASSERT_TRUE(spinUntil([&] { return section->shown().accounts.size() == 1; }, 10000));
    EXPECT_TRUE(shows(section, llmProvider::displayName(LLMProvider::custom)));
    EXPECT_TRUE(shows(section, QStringLiteral("No Key")));
    journey.screenshotsInEveryLook(QStringLiteral("settings-account"));

    // The language list: the language in use does nothing; another one switches the whole page.
    window.findChild<SettingsView*>()->presentLanguages();
    journey.find<QAbstractButton>(QStringLiteral("language-en"))->click();
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("languageSheet")), nullptr);
    journey.find<QAbstractButton>(QStringLiteral("language-zh-Hans"))->click();
    EXPECT_EQ(journey.language().code(), QStringLiteral("zh-Hans"));
    ASSERT_TRUE(spinUntil([&] {
        auto* sheet = window.findChild<QWidget*>(QStringLiteral("languageSheet"));
        return !sheet || !sheet->isVisible();
    }));
    ASSERT_TRUE(spinUntil([&] {
        const auto pages = window.findChildren<SettingsView*>();
        return std::any_of(pages.begin(), pages.end(), [](SettingsView* page) {
            return page->isVisible() && shows(page, AppLanguage::displayName(QStringLiteral("zh-Hans")));
        });
    }));
    journey.screenshotsInEveryLook(QStringLiteral("settings-chinese"));
    journey.language().select(QStringLiteral("en"));
}
