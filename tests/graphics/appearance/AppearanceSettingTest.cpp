// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/appearance/AppearanceSetting.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/DesktopColorScheme.h"
#include "platform/StorageStatus.h"
#include "tests/support/TestHome.h"

#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

using namespace tavlin;

// Checks how a raw text and the desktop's darkness together give a light or dark look, first
// through the plain functions with a table of cases, then through an AppearanceSetting on a
// database of its own. Raw texts other than exactly "light" and "dark" follow the desktop, and the
// change signal follows the resulting look, not the text.
TEST(AppAppearance, OnlyExactRawValuesChooseALook) {
    struct Case {
        const char* raw;
        bool desktopDark;
        Appearance expected;
    };
    const std::vector<Case> cases = {
        {"light", true, Appearance::light}, {"dark", false, Appearance::dark},
        {"system", true, Appearance::dark}, {"system", false, Appearance::light},
        {"Dark", false, Appearance::light}, {"LIGHT", true, Appearance::dark},
        {"", true, Appearance::dark},       {" dark", false, Appearance::light},
    };
    for (const auto& [raw, desktopDark, expected] : cases)
        EXPECT_EQ(effectiveAppearance(QString::fromLatin1(raw), desktopDark), expected) << raw << desktopDark;
    EXPECT_EQ(appAppearanceFromRaw(u"dark"), AppAppearance::dark);
    EXPECT_FALSE(appAppearanceFromRaw(u"Dark"));
}

TEST(AppearanceSetting, ToggleLeavesAnExplicitChoiceAndSignalsRealChangesOnly) {
    StorageStatus storage;
    // A fresh id in the path gives each run a new database, so no earlier choice is read and the
    // setting starts at "system".
    Database database(test::TestHome::root() + QStringLiteral("/appearance-") +
                          QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("/tavlin.sqlite"),
                      storage);
    Defaults defaults(database);
    DesktopColorScheme desktop(QDBusConnection(QStringLiteral("never-connected"))); // light
    AppearanceSetting setting(defaults, desktop);
    // The spy must exist before the first toggle, or that change would go uncounted.
    QSignalSpy changes(&setting, &AppearanceSetting::effectiveChanged);
    EXPECT_EQ(setting.raw(), QStringLiteral("system"));
    EXPECT_EQ(setting.effective(), Appearance::light);

    // "system" currently looks light, so toggling picks the opposite look, an explicit "dark".
    setting.toggle();
    EXPECT_EQ(setting.raw(), QStringLiteral("dark"));
    EXPECT_EQ(setting.effective(), Appearance::dark);
    setting.toggle();
    EXPECT_EQ(setting.raw(), QStringLiteral("light"));
    setting.setRaw(QStringLiteral("system")); // still light: nothing to signal
    // The two signals are light to dark and dark to light; the third change alters only the raw
    // text.
    EXPECT_EQ(changes.count(), 2);
}
