// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/RadarSettingsSection.h"

#include "language/Localized.h"
#include "radar/DailyRadarStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/FormRow.h"
#include "ui/kit/FormSection.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Switch.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// Builds the radar's settings group and ties its switch to the stored configuration. Flipping the
// switch writes a changed configuration to the store, and the store's configChanged signal brings
// the flag back to the bound view, so the store stays the one source of what is shown. The link
// row only runs the callback given at construction, which is called without a check and so must
// not be empty.
View RadarSettingsSection::autoRadarLink() const {
    QWidget* row = FormLink{Row{{.spacing = 8, .align = Align::center},
                                SymbolIcon{"bolt.badge.clock", 14, Color::textSecondary},
                                Text{localized("Auto Radar"), Font::body}.lines(1),
                                Stretch{},
                                Text{localized("Every 5 hours"), Font::body, Color::textSecondary}.lines(1)},
                            [this] { openAutoRadar_(); }, localized("Auto Radar")}
                       .build();
    row->setObjectName(QStringLiteral("autoRadarLink"));
    return View(row);
}

RadarSettingsSection::RadarSettingsSection(DailyRadarStore& store, std::function<void()> openAutoRadar,
                                           QWidget* parent)
    : QWidget(parent)
    , store_(store)
    , openAutoRadar_(std::move(openAutoRadar)) {
    setObjectName(QStringLiteral("radarSettingsSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // The form is built from the flag passed in, so the switch and its row need no separate update
    // code.
    view_ = new Bound<bool>([this](bool enabled) -> View {
        return FormSection{{.header = localized("Schedule"),
                            .footer = {localized(
                                "Auto Radar scans one region every 5 hours. It reads local caches first and "
                                "only fills gaps online, without interrupting you.")},
                            .name = QStringLiteral("radarScheduleSection")},
                           {FormRow{localized("Daily Scan"), Switch{enabled,
                                                                    [this](bool on) {
                                                                        // The whole configuration is copied and one field
                                                                        // changed, so the other settings go back to the
                                                                        // store with the values they had at the moment of
                                                                        // the click.
                                                                        DailyRadarConfig copy =
                                                                            store_.config();
                                                                        copy.isEnabled = on;
                                                                        store_.updateConfig(copy);
                                                                    },
                                                                    localized("Daily Scan")}},
                            autoRadarLink()}};
    });
    layout->addWidget(view_);
    // Only the enabled flag is passed on; a change to another setting calls this too, but with the
    // same value.
    const auto refresh = [this] { view_->set(store_.config().isEnabled); };
    connect(&store_, &DailyRadarStore::configChanged, this, refresh);
    // Sets the first value, since the signal tells only of later changes. It has to follow the
    // creation of view_, which refresh uses.
    refresh();
}

} // namespace tavlin
