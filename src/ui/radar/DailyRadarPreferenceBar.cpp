// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarPreferenceBar.h"

#include "language/Localized.h"
#include "radar/DailyRadarStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarWrappingRow.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Shows boolean radar preferences as checkboxes on a card and writes clicks back to the store. The
// option table pairs each title with a pointer to member, so one checkbox builder and one toggle
// serve all of them. A click does not repaint its box directly: toggle() updates the store, and
// the store's configChanged signal leads through refresh to content_, whose builder makes the
// boxes from the new values.
struct Checkbox {
    QString title;
    bool on;
    std::function<void()> toggle;
    QWidget* build() const {
        QWidget* box = Pressable{Row{{.spacing = 5, .align = Align::center},
                                     SymbolIcon{on ? Symbol("checkmark.square.fill") : Symbol("square"), 12,
                                                on ? Color::accent : Color::textTertiary},
                                     Text{title, Font::system(11), Color::textSecondary}.lines(1)},
                                 toggle, title}
                           .build();
        // The cast is unchecked, so it relies on Pressable::build() giving back a QAbstractButton.
        auto* button = static_cast<QAbstractButton*>(box);
        // Qt ignores setChecked(true) on a button that is not checkable, so this call has to come
        // first.
        button->setCheckable(true);
        button->setChecked(on);
        return box;
    }
};

} // namespace

const std::array<DailyRadarPreferenceBar::Option, 4>& DailyRadarPreferenceBar::options() {
    // The order here is the order of the boxes. Titles stay keys until the boxes are built, so
    // this table, made once, holds no text in a particular language.
    static const std::array<Option, 4> all{{
        {textKey("Indie Deliverable Only"), &RadarPreference::indieDeliverableOnly},
        {textKey("Prefer One-Time Purchase"), &RadarPreference::preferOneTimePurchase},
        {textKey("Cross-Region Arbitrage"), &RadarPreference::crossRegionArbitrage},
        {textKey("Include Hardware Ecosystem"), &RadarPreference::includeHardwareEcosystem},
    }};
    return all;
}

DailyRadarPreferenceBar::DailyRadarPreferenceBar(DailyRadarStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store) {
    setObjectName(QStringLiteral("radarPreferenceBar"));
    content_ = new Bound<RadarPreference>([this](const RadarPreference& preferences) -> View {
        const View titleBlock = Row{
            {.spacing = 4, .align = Align::center},
            SymbolIcon{"slider.horizontal.3", 10, Color::textTertiary},
            Text{localized("Radar Filter Preferences"), Font::system(12, QFont::DemiBold), Color::textPrimary}
                .lines(1),
            Text{u'(' + localized("Decides daily push weight") + u')', Font::system(11), Color::textTertiary}
                .lines(1),
            Stretch{}};
        std::vector<View> boxes;
        // Each box reads its value through the member pointer and keeps a copy of that pointer for
        // its click.
        for (const Option& option : options())
            boxes.emplace_back(Checkbox{localized(option.title), preferences.*option.field,
                                        [this, field = option.field] { toggle(field); }});
        // The same title block and boxes are offered in two forms: all on one line, or the title
        // above boxes that wrap.
        return Card{{.cornerRadius = 12,
                     .padding = Insets::symmetric(16, 12),
                     .name = QStringLiteral("radarPreferenceCard")},
                    FirstThatFits{Row{{.spacing = 16, .align = Align::center},
                                      titleBlock,
                                      Stretch{},
                                      Row{{.spacing = 12, .align = Align::center}, boxes}},
                                  Column{{.spacing = 8, .align = Align::fill},
                                         titleBlock,
                                         DailyRadarWrappingRow{{.spacing = 12}, boxes}}}};
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(content_);
    const auto refresh = [this] { content_->set(store_.config().preferences); };
    connect(&store_, &DailyRadarStore::configChanged, this, refresh);
    // The signal reports later changes only, so this call supplies the first content.
    refresh();
}

void DailyRadarPreferenceBar::toggle(bool RadarPreference::* field) {
    // The new value comes from the store and not from the box, so a stored false becomes true
    // whatever the box shows. Copying the whole configuration carries the other settings through
    // unchanged.
    DailyRadarConfig copy = store_.config();
    copy.preferences.*field = !(copy.preferences.*field);
    store_.updateConfig(copy);
}

} // namespace tavlin
