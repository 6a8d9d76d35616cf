// The radar's settings in the real window: the Settings group's switch and the three settings cards, hosted
// on one page, kept in step through the store, with the region picker writing the scanned region.

#include "radar/DailyRadarStore.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ManualClock.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Switch.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarConfigSection.h"
#include "ui/radar/RadarSettingsSection.h"
#include "ui/shared/HomeRegionSetting.h"
#include "ui/shared/RegionPickerSheet.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QVBoxLayout>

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

QWidget* radarSettingsPage(const PageContext& context) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addWidget(new RadarSettingsSection(DailyRadarStore::shared()));
    layout->addWidget(new DailyRadarConfigSection(DailyRadarStore::shared(), context.homeRegion));
    layout->addStretch(1);
    area->setWidget(page);
    return area;
}

kit::SwitchView* switchNamed(QWidget* within, const QString& name) {
    for (auto* found : within->findChildren<kit::SwitchView*>())
        if (found->accessibleName() == name && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

TEST(RadarSettingsJourney, TheSwitchesShareTheStoreAndThePickerSetsTheScanRegion) {
    // The picker asks for a rating a moment after a choice; the test clock lets that moment pass.
    test::ScopedManualClock time;
    Journey journey({ShellSection{AppTab::settings, radarSettingsPage}});
    auto& window = journey.window();
    DailyRadarStore& store = DailyRadarStore::shared();
    ASSERT_TRUE(spinUntil([&] { return window.findChild<DailyRadarConfigSection*>() != nullptr; }));
    auto* section = journey.find(QStringLiteral("radarSettingsSection"));
    auto* cards = journey.find(QStringLiteral("radarConfigSection"));
    EXPECT_TRUE(shows(cards, QStringLiteral("Waiting for 00:00")));
    EXPECT_TRUE(shows(cards, QString::fromUtf8("00:00 · 05:00 · 10:00 · 15:00 · 20:00")));
    journey.screenshotsInEveryLook(QStringLiteral("radar-settings"));

    // Off in the Settings group: the card's switch, the slot row and the next step follow.
    int updates = 0;
    QObject::connect(&store, &DailyRadarStore::configUpdated, &window, [&] { ++updates; });
    switchNamed(section, QStringLiteral("Daily Scan"))->click();
    EXPECT_FALSE(store.config().isEnabled);
    ASSERT_TRUE(spinUntil([&] { return shows(cards, QStringLiteral("Disabled")); }));
    EXPECT_FALSE(journey.find(QStringLiteral("radarSlots"))->isEnabled());
    auto* cardSwitch =
        switchNamed(journey.find(QStringLiteral("radarScheduleCard")), QStringLiteral("Daily Scan"));
    ASSERT_NE(cardSwitch, nullptr);
    EXPECT_FALSE(cardSwitch->isChecked());
    cardSwitch->click();
    EXPECT_TRUE(store.config().isEnabled);
    EXPECT_EQ(updates, 2);
    ASSERT_TRUE(spinUntil([&] { return switchNamed(section, QStringLiteral("Daily Scan"))->isChecked(); }));

    // A region picked while all regions are scanned turns "All Regions" off.
    journey.find<QAbstractButton>(QStringLiteral("radarScanRegion"))->click();
    auto* picker = window.findChild<RegionPickerView*>();
    ASSERT_NE(picker, nullptr);
    picker->select(StoreRegion(QStringLiteral("de")));
    EXPECT_EQ(store.config().regionCodes, std::vector{QStringLiteral("de")});
    time.clock.advance(RegionPickerView::ratingDelay);
    test::drainEvents();
    ASSERT_TRUE(spinUntil([&] {
        auto* all = switchNamed(cards, QStringLiteral("All Regions"));
        return all && !all->isChecked();
    }));
    journey.screenshotsInEveryLook(QStringLiteral("radar-settings-region"));
}
