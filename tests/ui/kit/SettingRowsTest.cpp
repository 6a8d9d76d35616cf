// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// A settings row shows its setting whoever writes it, and stores the user's choice once.

#include "ui/kit/SettingRows.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "ui/kit/Switch.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace tavlin;
using namespace tavlin::kit;

namespace {

class OnSetting final : public Setting<bool> {
public:
    explicit OnSetting(Defaults& defaults)
        : Setting(defaults, QStringLiteral("kit.on"), true) {}
};

class CountSetting final : public Setting<qint64> {
public:
    explicit CountSetting(Defaults& defaults)
        : Setting(defaults, QStringLiteral("kit.count"), 4, [](const qint64& count) { return count > 0; }) {}
};

struct SettingRowsTest : testing::Test {
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.filePath(QStringLiteral("defaults.sqlite")), storage};
    Defaults defaults{database};
    QSignalSpy writes{&defaults, &Defaults::changed};

    std::unique_ptr<QWidget> counts(CountSetting& setting) {
        return std::unique_ptr<QWidget>(
            PickerRow<qint64>{setting,
                              {{QStringLiteral("2"), 2}, {QStringLiteral("4"), 4}, {QStringLiteral("8"), 8}},
                              QStringLiteral("Count")}
                .name(QStringLiteral("countPicker"))
                .build());
    }
};

} // namespace

TEST_F(SettingRowsTest, ASwitchFollowsItsSettingAndStoresAFlipOnce) {
    OnSetting setting(defaults);
    const std::unique_ptr<QWidget> row(SwitchRow{setting, QStringLiteral("On")}.symbol("star").build());
    auto* control = row->findChild<SwitchView*>();
    ASSERT_TRUE(control);
    EXPECT_EQ(control->accessibleName(), QStringLiteral("On"));
    EXPECT_TRUE(control->isChecked()); // the default, nothing stored

    defaults.setBoolean(setting.key(), false); // behind the row's back
    EXPECT_FALSE(control->isChecked());
    EXPECT_EQ(writes.size(), 1);

    control->click();
    EXPECT_TRUE(control->isChecked());
    EXPECT_EQ(defaults.boolean(setting.key()), true);
    EXPECT_EQ(writes.size(), 2) << "one write for one flip";
}

TEST_F(SettingRowsTest, APickerFollowsItsSettingAndStoresOnlyANewChoice) {
    CountSetting setting(defaults);
    const std::unique_ptr<QWidget> row = counts(setting);
    auto* box = row->findChild<QComboBox*>(QStringLiteral("countPicker"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->accessibleName(), QStringLiteral("Count"));
    EXPECT_EQ(box->currentText(), QStringLiteral("4"));

    defaults.setInteger(setting.key(), 8);
    EXPECT_EQ(box->currentText(), QStringLiteral("8"));

    Q_EMIT box->activated(0);
    EXPECT_EQ(defaults.integer(setting.key()), 2);
    Q_EMIT box->activated(0); // the choice already made
    EXPECT_EQ(writes.size(), 2);

    // A stored value that is none of the choices is shown as none, and kept.
    defaults.setInteger(setting.key(), 5);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(defaults.integer(setting.key()), 5);
    // One against the rule reads as the default.
    defaults.setInteger(setting.key(), -3);
    EXPECT_EQ(box->currentText(), QStringLiteral("4"));
}

TEST_F(SettingRowsTest, ARowGoneLeavesItsSettingAlone) {
    CountSetting setting(defaults);
    counts(setting).reset();
    defaults.setInteger(setting.key(), 2); // would reach a destroyed pop-up if the row still followed
    EXPECT_EQ(setting.value(), 2);
}
