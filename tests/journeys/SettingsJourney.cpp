// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The Settings page in the whole program: its sections in both looks and sizes, an LLM account added with a
// connection test against the stand-in LLM, and the interface language switched from the language list.

#include "app/RootView.h"
#include "backend/CrowdShareSetting.h"
#include "language/AppLanguage.h"
#include "llm/LLMProvider.h"
#include "platform/Defaults.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/TavlinOnlineLinks.h"
#include "research/model/MissionHistoryEntry.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ScriptedInAppStore.h"
#include "tests/support/standins/StandInServer.h"
#include "treasure/TreasureReport.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Switch.h"
#include "ui/kit/Text.h"
#include "ui/kit/Toast.h"
#include "ui/settings/AIEngineSettingsSection.h"
#include "ui/settings/CacheSettingsSection.h"
#include "ui/settings/RequestPreferenceSetting.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/TipJarView.h"
#include "ui/shared/AppTab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>
#include <algorithm>

using namespace tavlin;
using tavlin::test::Journey;
using tavlin::test::shows;
using tavlin::test::spinUntil;

// Drives the Settings page and its tip jar from the outside, as a user would: Ctrl+comma opens the
// page, widgets are found by type or object name, and clicks, keys and signals go to them.
// Sections, network answers and rebuilt pages arrive in later turns of the event loop, so most
// steps wait with spinUntil before the next one reads the result. The tests that need a window
// build their own Journey, while the link addresses are replaced through a static call that has to
// come before it. Within a test the order matters, because later steps use accounts, caches or
// missions made by earlier ones, and a language switch replaces widgets that were looked up
// before.
TEST(SettingsJourney, AddsAnAccountAfterATestAndSwitchesTheLanguage) {
    // Set before the page is built, because these addresses decide which rows it has. With empty
    // addresses privacyPolicy, shareApp and rateApp are missing, as the next test shows;
    // termsOfUse is there either way.
    TavlinOnlineLinks::replace(TavlinOnlineLinks::Addresses{
        QUrl(QStringLiteral("https://store.example.org/app")), QUrl(QStringLiteral("https://example.org"))});
    Journey journey;
    auto& window = journey.window();
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return window.findChild<SettingsView*>() != nullptr; }));
    // The sections below the first screen come in the turns after it.
    for (const char* row : {"privacyPolicy", "termsOfUse", "shareApp", "rateApp"})
        EXPECT_TRUE(spinUntil([&] {
            return window.findChild<QWidget*>(QString::fromLatin1(row)) != nullptr;
        })) << row;
    // Kept for the account checks below, but not used after the language switch, since the page it
    // belongs to may be replaced then.
    auto* section = window.findChild<AIEngineSettingsSection*>();
    ASSERT_TRUE(spinUntil([&] { return shows(section, QStringLiteral("No API configurations yet.")); }));
    journey.screenshotsInEveryLook(QStringLiteral("settings"));

    // A keyless account on the stand-in LLM, tested before it is saved.
    journey.find<QAbstractButton>(QStringLiteral("addConfiguration"))->click();
    auto* editor = journey.find(QStringLiteral("llmAccountEditor"));
    ASSERT_NE(editor, nullptr);
    // The same button is read again after the provider changes. It starts disabled because a new
    // account begins on OpenAI with no key.
    auto* save = journey.find<QAbstractButton>(QStringLiteral("saveAccount"));
    EXPECT_FALSE(save->isEnabled()) << "OpenAI needs a key";
    // An emptied field shows what the provider would use, from the moment the sheet opens.
    auto* model = journey.find<QLineEdit>(QStringLiteral("model"));
    model->clear();
    EXPECT_EQ(model->placeholderText(), llmProvider::defaultModel(LLMProvider::openAI));
    journey.screenshotsInEveryLook(QStringLiteral("settings-account-editor-placeholder"));
    auto* picker = journey.find<QComboBox>(QStringLiteral("providerPicker"));
    // Looked up by the enum value stored with the entry, so neither the order of the entries nor
    // their translated labels matter.
    const int custom = picker->findData(int(LLMProvider::custom), Qt::UserRole);
    picker->setCurrentIndex(custom);
    // QComboBox emits activated only when a user picks an entry. setCurrentIndex alone would
    // change the shown choice without running whatever is connected to that signal.
    Q_EMIT picker->activated(custom);
    // The LLM endpoint sits on the same server as the store, so its address is derived from the
    // store's: a base of <server>/store becomes <server>/llm/v1, with host and port kept.
    QString llm = journey.appServices().hosts.base(Host::storeAPI)->toString();
    llm.replace(QStringLiteral("/store"), QStringLiteral("/llm/v1"));
    journey.find<QLineEdit>(QStringLiteral("baseURL"))->setText(llm);
    journey.find<QLineEdit>(QStringLiteral("model"))->setText(QStringLiteral("stand-in"));
    ASSERT_TRUE(save->isEnabled()) << "a custom endpoint needs no key";

    // A refusal reads as what the provider said, not as its raw body.
    HttpRequest busy;
    busy.method = "POST";
    busy.url = Journey::services().url(QStringLiteral("/control/llm"));
    busy.body = R"({"status":429,"text":"Rate limit reached for requests per min (RPM): Limit 3, Used 3."})";
    // The refusal has to be in place before the button is clicked, so this waits for the answer.
    // Otherwise the connection test could reach the server first and succeed.
    ASSERT_EQ(test::runTask(journey.appServices().http.send(busy, {})).status, 200);
    journey.find<QAbstractButton>(QStringLiteral("testConnection"))->click();
    ASSERT_TRUE(spinUntil(
        [&] {
            // The expected text has three parts: the status 429, the program's own sentence for
            // that status, and the text field posted above, without the JSON around it.
            return shows(editor,
                         QStringLiteral("HTTP 429: The provider is limiting requests. Rate limit reached "
                                        "for requests per min (RPM): Limit 3, Used 3."));
        },
        10000));
    journey.screenshotsInEveryLook(QStringLiteral("settings-account-editor-refused"));

    journey.find<QAbstractButton>(QStringLiteral("testConnection"))->click();
    ASSERT_TRUE(spinUntil([&] { return shows(editor, QStringLiteral("Connected")); }, 10000));
    journey.screenshotsInEveryLook(QStringLiteral("settings-account-editor"));
    save->click();
    // Saving finishes in a later turn, so the test waits for the section's own list to go from
    // empty to one account before it reads the labels.
    ASSERT_TRUE(spinUntil([&] { return section->shown().accounts.size() == 1; }, 10000));
    EXPECT_TRUE(shows(section, llmProvider::displayName(LLMProvider::custom)));
    EXPECT_TRUE(shows(section, QStringLiteral("No Key")));
    journey.screenshotsInEveryLook(QStringLiteral("settings-account"));

    // The language list: the language in use does nothing; another one switches the whole page.
    window.findChild<SettingsView*>()->presentLanguages();
    journey.find<QAbstractButton>(QStringLiteral("language-en"))->click();
    // Checked without waiting: the interface is already in English, so this click must leave the
    // sheet open for the next choice.
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("languageSheet")), nullptr);
    journey.find<QAbstractButton>(QStringLiteral("language-zh-Hans"))->click();
    EXPECT_EQ(journey.language().code(), QStringLiteral("zh-Hans"));
    // The sheet is looked up again on each try because it may be hidden first and deleted later. A
    // pointer kept from before could outlive it.
    ASSERT_TRUE(spinUntil([&] {
        auto* sheet = window.findChild<QWidget*>(QStringLiteral("languageSheet"));
        return !sheet || !sheet->isVisible();
    }));
    ASSERT_TRUE(spinUntil([&] {
        // The old and the new page can exist side by side during the switch, and findChild might
        // return the old one. It is enough that one visible page shows the new language's name.
        const auto pages = window.findChildren<SettingsView*>();
        return std::any_of(pages.begin(), pages.end(), [](SettingsView* page) {
            return page->isVisible() && shows(page, AppLanguage::displayName(QStringLiteral("zh-Hans")));
        });
    }));
    journey.screenshotsInEveryLook(QStringLiteral("settings-chinese"));
    // The other tests compare English texts, so the choice made here is put back before this
    // Journey ends.
    journey.language().select(QStringLiteral("en"));
}

// A build without the program's own addresses leaves out the rows that would lead to them.
TEST(SettingsJourney, ABuildWithoutItsOwnPagesOffersNoLinksToThem) {
    TavlinOnlineLinks::replace(TavlinOnlineLinks::Addresses{});
    Journey journey;
    auto& window = journey.window();
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return window.findChild<SettingsView*>() != nullptr; }));
    // This row needs no address and belongs to the lower sections, so waiting for it shows that
    // they have been built. Without the wait, the missing rows below could simply be rows that had
    // not come yet.
    EXPECT_TRUE(
        spinUntil([&] { return window.findChild<QWidget*>(QStringLiteral("termsOfUse")) != nullptr; }));
    for (const char* row : {"privacyPolicy", "shareApp", "rateApp"})
        EXPECT_EQ(window.findChild<QWidget*>(QString::fromLatin1(row)), nullptr) << row;
}

// Settings left before its lower sections' turn, as a quick language switch or a click elsewhere does:
// nothing of those sections is left behind.
TEST(SettingsJourney, LeavingBeforeTheLowerSectionsAreBuiltLeavesNoneOfThem) {
    Journey journey;
    auto& window = journey.window();
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return window.findChild<SettingsView*>() != nullptr; }));
    // A precondition, deliberately read without waiting: if the lower sections were already there,
    // leaving now would no longer test an interrupted build.
    ASSERT_EQ(window.findChild<QWidget*>(QStringLiteral("termsOfUse")), nullptr) << "built in a later turn";
    journey.commands().setSelectedTab(AppTab::rankings);
    // Deletions asked for with deleteLater wait for the event loop. Sending them here makes the
    // page really go before the next check and before any postponed building gets its turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window.findChild<SettingsView*>(), nullptr);
    // Gives work that was queued for the lower sections its chance to run with the page already
    // deleted.
    journey.settle();
    // All widgets of the application are searched, not just the window's children, because a row
    // built without its page might have no parent and would not be found from the window.
    const QWidgetList widgets = QApplication::allWidgets();
    for (const char* row : {"privacyPolicy", "termsOfUse", "shareApp", "rateApp"})
        EXPECT_FALSE(std::ranges::any_of(
            widgets, [&](const QWidget* widget) { return widget->objectName() == QLatin1String(row); }))
            << row << " outlived its page";
}

// One long journey whose steps build on each other: the chart cache is filled, measured and
// cleared, then the language changes replace the section, and the preferences are tried on the new
// one. The tip jar comes last, since it opens over the page.
TEST(SettingsJourney, CachesRequestsSharingAndTheTipJar) {
    Journey journey;
    auto& window = journey.window();
    // Top Charts fills the chart cache and the icons first.
    journey.commands().setSelectedTab(AppTab::rankings);
    ASSERT_TRUE(
        spinUntil([&] { return window.findChild<QWidget*>(QStringLiteral("heroCard1")) != nullptr; }, 10000));
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return window.findChild<CacheSettingsSection*>() != nullptr; }));
    auto* cache = window.findChild<CacheSettingsSection*>();
    // Sizes are measured in the background. A snapshot taken while isLoading is set could hold
    // unfinished numbers, and the comparisons below would mean nothing.
    ASSERT_TRUE(spinUntil([&] { return !cache->shown().isLoading; }, 10000));
    // A copy, so it keeps the old sizes while the section updates its own.
    const QHash<CacheCategory, CacheUsage> before = cache->shown().usages;
    // The charts must take up some space at first, or reaching 0 bytes after the clearing would
    // prove nothing.
    ASSERT_GT(before.value(CacheCategory::charts).bytes, 0);
    journey.screenshotsInEveryLook(QStringLiteral("settings-caches"));

    // Cancelling deletes nothing; clearing empties only the chosen category. A question answered is hidden
    // before it goes, so the one asked is the one shown.
    const auto alert = [&window]() -> QWidget* {
        for (QWidget* shown : window.findChildren<QWidget*>(QStringLiteral("alert")))
            if (shown->isVisible())
                return shown;
        return nullptr;
    };
    journey.find<QAbstractButton>(QStringLiteral("clear-charts"))->click();
    ASSERT_NE(window.findChild<QWidget*>(QStringLiteral("alert")), nullptr);
    journey.screenshot(QStringLiteral("settings-clear-confirm"));
    // The key goes to whatever holds the focus, so this relies on the alert having taken it when
    // it opened.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    test::drainEvents();
    EXPECT_EQ(cache->shown().usages.value(CacheCategory::charts), before.value(CacheCategory::charts));
    journey.find<QAbstractButton>(QStringLiteral("clear-charts"))->click();
    ASSERT_NE(alert(), nullptr);
    auto buttons = alert()->findChildren<QAbstractButton*>();
    // Picked by accessible name, since the alert has more than one button. The name is the English
    // one, which holds because the language has not been changed yet in this test.
    auto clear = std::find_if(buttons.begin(), buttons.end(),
                              [](QAbstractButton* b) { return b->accessibleName() == u"Clear"; });
    ASSERT_NE(clear, buttons.end());
    (*clear)->click();
    // The toast and the icon sizes are read without a further wait, so both have to be right by
    // the time the charts show 0 bytes.
    ASSERT_TRUE(
        spinUntil([&] { return cache->shown().usages.value(CacheCategory::charts).bytes == 0; }, 10000));
    EXPECT_EQ(window.findChild<SettingsView*>()->toast(), QStringLiteral("Cache cleared"));
    EXPECT_EQ(cache->shown().usages.value(CacheCategory::icons), before.value(CacheCategory::icons));

    // Clearing everything says how many saved missions go with it, in the interface language; the review
    // scans' cache is no saved work and is not named.
    for (const char* prompt : {"a calm habit tracker", "a budget planner"}) {
        MissionHistoryEntry mission;
        mission.prompt = QString::fromLatin1(prompt);
        journey.appServices().missionHistory.save(mission);
    }
    TreasureReport report;
    report.reviewCount = 1;
    journey.appServices().treasureCache.store(
        {{QStringLiteral("r1"), QStringLiteral("us"), 2, QStringLiteral("Crashes"),
          QStringLiteral("On launch"), QStringLiteral("2.0"), std::nullopt}},
        report, 42, QStringLiteral("us"), TreasureScanMode::standard);
    for (const char* code : {"en", "ar", "ja"}) {
        // An alert left from the previous step would satisfy the wait for a new one below, and its
        // text would be in the previous language.
        ASSERT_TRUE(spinUntil([&] { return alert() == nullptr; })) << "the question before has gone";
        journey.language().select(QString::fromLatin1(code));
        test::drainEvents();
        // The switch may leave the old section waiting for deletion. Removing it first makes the
        // lookup below return the section in the new language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* shownCache = window.findChild<CacheSettingsSection*>();
        ASSERT_NE(shownCache, nullptr);
        // No category means all of them, which is the only case where saved missions are at stake.
        shownCache->confirmClear(std::nullopt);
        ASSERT_TRUE(spinUntil([&] { return alert() != nullptr; }));
        // Two missions and one review scan were stored above, so the count must be 2; counting the
        // scan as well would give 3. The expected text is built after the switch and is therefore
        // in the same language as the alert.
        EXPECT_TRUE(shows(alert(), CacheSettingsSection::confirmationText(2)));
        EXPECT_EQ(test::cutTexts(alert()), QStringList()) << code;
        journey.screenshot(QStringLiteral("settings-clear-all-confirm-") + QString::fromLatin1(code));
        // Cancelling keeps the missions, so the next language finds the same count of 2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        test::drainEvents();
    }
    journey.language().select(QStringLiteral("en"));
    test::drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The section found at the start may have gone with the language switches, and the focus check
    // below needs the current one.
    cache = window.findChild<CacheSettingsSection*>();

    // The request preferences and crowd sharing are stored at once.
    auto* concurrency = journey.find<QComboBox>(QStringLiteral("concurrencyPicker"));
    EXPECT_EQ(concurrency->currentText(), QStringLiteral("4"));
    concurrency->setCurrentIndex(0);
    Q_EMIT concurrency->activated(0);
    // What is stored is the value of the choice, not its position: the picker starts at 4, and
    // entry 0 stores 2.
    EXPECT_EQ(journey.appServices().defaults.integer(RequestPreferenceSetting::concurrencyPreference.key), 2);
    // A row follows its setting, whoever changes it.
    journey.appServices().snapshotHour.set(20);
    EXPECT_EQ(journey.find<QComboBox>(QStringLiteral("snapshotHourPicker"))->currentText(),
              QStringLiteral("20:00"));
    // Looks the switch up on each call, so a check after a change does not depend on the same
    // widget still being there.
    const auto autoReview = [&] {
        for (auto* view :
             window.findChild<QWidget*>(QStringLiteral("aiEngineSection"))->findChildren<kit::SwitchView*>())
            if (view->accessibleName() == QStringLiteral("Auto Review"))
                return view;
        // The cast gives both returns the same type, which a lambda without a declared return type
        // requires; a bare nullptr would not compile.
        return static_cast<kit::SwitchView*>(nullptr);
    };
    ASSERT_NE(autoReview(), nullptr);
    journey.appServices().autoAudit.set(false);
    EXPECT_FALSE(autoReview()->isChecked());
    journey.appServices().autoAudit.set(true);

    // Choosing a refresh interval leaves the page where it was and the focus on its picker, which shows the
    // new choice without the section being rebuilt.
    auto* page = journey.find<QScrollArea>(QStringLiteral("settingsScroll"));
    page->ensureWidgetVisible(journey.find<QComboBox>(QStringLiteral("refreshIntervalPicker")), 0, 0);
    test::drainEvents();
    auto* interval = journey.find<QComboBox>(QStringLiteral("refreshIntervalPicker")); // the section's latest
    const int scrolled = page->verticalScrollBar()->value();
    // If the page could not scroll, or already stood at its end, an unchanged position would say
    // little about whether the choice moved it.
    ASSERT_LT(scrolled, page->verticalScrollBar()->maximum()) << "a page that could move";
    interval->setFocus(Qt::MouseFocusReason);
    QStringList strays;
    // Records each focus change that leaves the section, even a brief one. Looking only at the
    // focus afterwards would miss a focus that went away and came back. It is connected after
    // setFocus, so that first move is not counted.
    const auto watch =
        QObject::connect(qApp, &QApplication::focusChanged, &window, [&](QWidget*, QWidget* now) {
            if (!now || !cache->isAncestorOf(now))
                strays.append(now ? now->objectName() : QStringLiteral("nothing"));
        });
    // Wraps round at the end, so the choice changes wherever the picker stands: with four entries,
    // index 3 leads to 0 and index 1 to 2.
    const int next = (interval->currentIndex() + 1) % interval->count();
    interval->setCurrentIndex(next);
    Q_EMIT interval->activated(next);
    test::drainEvents();
    // Ends the watch here, because later steps move the focus out of this section on purpose.
    QObject::disconnect(watch);
    EXPECT_TRUE(strays.isEmpty()) << "the focus went to " << strays.join(u',').toStdString();
    EXPECT_EQ(page->verticalScrollBar()->value(), scrolled);
    // Compares the widget itself: a rebuilt section would have a new picker under the same name.
    EXPECT_EQ(journey.find<QComboBox>(QStringLiteral("refreshIntervalPicker")), interval);
    EXPECT_EQ(QApplication::focusWidget(), interval);
    EXPECT_EQ(interval->currentIndex(), next);
    auto* sharing =
        window.findChild<QWidget*>(QStringLiteral("crowdshareSection"))->findChild<kit::SwitchView*>();
    ASSERT_NE(sharing, nullptr);
    sharing->click();
    EXPECT_EQ(journey.appServices().defaults.boolean(CrowdShareSetting::key), true);
    sharing->click();

    // This computer has no store: the tip jar says so and offers to try again. Its pictures are taken once
    // the "Cache cleared" toast has gone, not while it slides.
    ASSERT_TRUE(spinUntil(
        [&] {
            return std::ranges::none_of(window.findChildren<kit::ToastModifier*>(),
                                        [](const kit::ToastModifier* toast) { return toast->isVisible(); });
        },
        10000));
    journey.find<QAbstractButton>(QStringLiteral("sidebar.support"))->click();
    // The tip jar opens over Settings and has no tab of its own, so the selected tab stays
    // settings.
    EXPECT_EQ(journey.commands().selectedTab(), AppTab::settings);
    auto* jar = window.findChild<TipJarView*>();
    ASSERT_NE(jar, nullptr);
    ASSERT_TRUE(spinUntil([&] { return jar->store().state() == TipStore::State::failed; }));
    EXPECT_TRUE(shows(jar, QStringLiteral("Tips Unavailable")));
    journey.screenshotsInEveryLook(QStringLiteral("tipjar-unavailable"));
    journey.find<QAbstractButton>(QStringLiteral("closeTipJar"))->click();
    test::drainEvents();
}

// The tip jar is presented directly on a scripted store, which lets the test decide when and how a
// purchase is answered. Three purchases follow: one held and then granted, one left pending, and
// one answered after the sheet has closed.
TEST(SettingsJourney, TheTipJarOnAStoreThatSellsTips) {
    Journey journey;
    auto& window = journey.window();
    test::ScriptedInAppStore scripted;
    // Purchases stay unanswered until release is called, so the state in between can be checked
    // and pictured.
    scripted.holdPurchases = true;
    kit::Sheet* sheet = TipJarView::present(&window, scripted);
    ASSERT_NE(sheet, nullptr);
    auto* jar = sheet->findChild<TipJarView*>();
    ASSERT_TRUE(spinUntil([&] { return jar->store().state() == TipStore::State::loaded; }));
    jar->setQuantity(TipTier::tier2, 3);
    test::drainEvents();
    // The card shows the quantity and the unit price, not their product.
    EXPECT_TRUE(shows(jar, QStringLiteral("3 × $4.99")));
    journey.screenshotsInEveryLook(QStringLiteral("tipjar-tiers"));

    // A double click buys once; the card waits on the store.
    auto* buy = journey.find<QAbstractButton>(QStringLiteral("buy-tier2"));
    buy->click();
    // No events are processed between the two clicks, so the second comes while the first purchase
    // is still open and must be ignored.
    buy->click();
    ASSERT_TRUE(spinUntil([&] { return scripted.heldCount() == 1; }));
    EXPECT_EQ(scripted.purchases.size(), 1U);
    // The quantity travels with a single purchase: three tips are one request for 3, not three
    // requests.
    EXPECT_EQ(scripted.purchases.front().second, 3);
    journey.screenshot(QStringLiteral("tipjar-buying"));
    scripted.release();
    ASSERT_TRUE(spinUntil([&] { return jar->toast() == QStringLiteral("Thanks for the tip!"); }));
    journey.screenshot(QStringLiteral("tipjar-thanks"));

    // Pending approval is said, not thanked.
    scripted.holdPurchases = false;
    // Queues the answer for the next purchase, which is no longer held back and so gets it without
    // a release.
    scripted.answers.push_back(PurchasePending{});
    journey.find<QAbstractButton>(QStringLiteral("buy-tier1"))->click();
    ASSERT_TRUE(spinUntil([&] { return window.findChild<QWidget*>(QStringLiteral("alert")) != nullptr; }));
    EXPECT_TRUE(shows(window.findChild<QWidget*>(QStringLiteral("alert")),
                      QStringLiteral("The purchase is pending approval.")));
    journey.screenshot(QStringLiteral("tipjar-pending"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    test::drainEvents();
    EXPECT_FALSE(jar->store().errorMessage());

    // A purchase that outlives its sheet is still finished.
    scripted.holdPurchases = true;
    journey.find<QAbstractButton>(QStringLiteral("buy-tier3"))->click();
    // The purchase has to be under way at the store before the sheet closes, or there would be
    // nothing to outlive it.
    ASSERT_TRUE(spinUntil([&] { return scripted.heldCount() == 1; }));
    // Earlier purchases may already be in this list, so the test looks for one more entry, not for
    // a fixed total.
    const std::size_t finishedBefore = scripted.finished.size();
    journey.find<QAbstractButton>(QStringLiteral("closeTipJar"))->click();
    // Deletes the closed sheet now, so the answer arrives with no view left. From here on only the
    // scripted store is read, not jar.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scripted.release();
    ASSERT_TRUE(spinUntil([&] { return scripted.finished.size() == finishedBefore + 1; }));
}

// A preview is four dots and the last four characters, but only for keys longer than four; a
// shorter one gives the dots alone, because its last four characters would be the whole key. The
// number of dots stays the same, so it does not tell the length.
TEST(SettingsJourney, AKeyPreviewNeverShowsAWholeKey) {
    EXPECT_EQ(AIEngineSettingsSection::keyPreview(QStringLiteral("sk-abcdef1234")),
              QStringLiteral("••••1234"));
    for (const char* shortKey : {"", "a", "abcd"})
        EXPECT_EQ(AIEngineSettingsSection::keyPreview(QString::fromLatin1(shortKey)), QStringLiteral("••••"))
            << shortKey;
    // The shortest key that shows any characters: of five, the last four appear and the first
    // stays hidden.
    EXPECT_EQ(AIEngineSettingsSection::keyPreview(QStringLiteral("abcde")), QStringLiteral("••••bcde"));
}
