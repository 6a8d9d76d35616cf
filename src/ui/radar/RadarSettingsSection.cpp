#include "ui/radar/RadarSettingsSection.h"

#include "language/Localized.h"
#include "radar/DailyRadarStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/FormRow.h"
#include "ui/kit/FormSection.h"
#include "ui/kit/Switch.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

RadarSettingsSection::RadarSettingsSection(DailyRadarStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store) {
    setObjectName(QStringLiteral("radarSettingsSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    view_ = new Bound<bool>([this](bool enabled) -> View {
        return FormSection{{.header = localized("Schedule"),
                            .footer = {localized(
                                "Auto Radar scans one region every 5 hours. It reads local caches first and "
                                "only fills gaps online, without interrupting you.")},
                            .name = QStringLiteral("radarScheduleSection")},
                           {FormRow{localized("Daily Scan"), Switch{enabled,
                                                                    [this](bool on) {
                                                                        DailyRadarConfig copy =
                                                                            store_.config();
                                                                        copy.isEnabled = on;
                                                                        store_.updateConfig(copy);
                                                                    },
                                                                    localized("Daily Scan")}}}};
    });
    layout->addWidget(view_);
    const auto refresh = [this] { static_cast<Bound<bool>*>(view_)->set(store_.config().isEnabled); };
    connect(&store_, &DailyRadarStore::configChanged, this, refresh);
    refresh();
}

} // namespace tavlin
