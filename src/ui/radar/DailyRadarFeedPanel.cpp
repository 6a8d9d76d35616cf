// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarFeedPanel.h"

#include "core/Numbers.h"
#include "language/Localized.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Dot.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/radar/DailyRadarSignalDetailView.h"
#include "ui/radar/DailyRadarSignalGrid.h"
#include "ui/radar/DailyRadarSignalStyle.h"
#include "ui/radar/DailyRadarWrappingRow.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// The order of the chips in the heading, which loops over this list: a tab missing here gets no
// chip, whatever the counts hold.
constexpr DailyRadarFeedTab tabs[] = {DailyRadarFeedTab::all, DailyRadarFeedTab::chart,
                                      DailyRadarFeedTab::media, DailyRadarFeedTab::review};
constexpr qreal chipSymbol = 10;
constexpr qreal chipGap = 4;
constexpr qreal chipHorizontal = 9;
constexpr qreal chipVertical = 4;

// Used both to measure a chip and to paint it. With different fonts the label would no longer fit
// the size that sizeHint() asks for.
QFont chipFont() {
    return toQFont(Font::system(11, QFont::DemiBold));
}

// The source whose symbol and tint a chip wears, or nothing for the tab of all signals. sizeHint()
// and paintEvent() both ask here, so room is kept for a symbol exactly when one is drawn. The
// media tab covers several sources and borrows the Hacker News one.
std::optional<DailyRadarSignalSource> chipSource(DailyRadarFeedTab tab) {
    switch (tab) {
    case DailyRadarFeedTab::all:
        break;
    case DailyRadarFeedTab::chart:
        return DailyRadarSignalSource::chart;
    case DailyRadarFeedTab::media:
        return DailyRadarSignalSource::hackerNews;
    case DailyRadarFeedTab::review:
        return DailyRadarSignalSource::review;
    }
    return std::nullopt;
}

// Describes a chip without being a widget: each build() makes a new one, so the same list can
// stand in more than one arrangement.
struct Chip {
    DailyRadarFeedTab tab;
    std::size_t count;
    bool selected;
    DailyRadarFeedPanel* panel;
    QWidget* build() const {
        auto* chip = new DailyRadarFeedChip(tab, count, selected);
        // Tab and panel are copied into the handler because this description may be gone by the
        // time of a click. The panel is also the context object, so the connection ends with it.
        QObject::connect(chip, &QAbstractButton::clicked, panel,
                         [panel = panel, tab = tab] { panel->choose(tab); });
        return chip;
    }
};

} // namespace

DailyRadarFeedChip::DailyRadarFeedChip(DailyRadarFeedTab tab, std::size_t count, bool selected,
                                       QWidget* parent)
    : PressableBase(title(tab), parent)
    , tab_(tab)
    , count_(count)
    , selected_(selected) {
    setToolTip(title(tab));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The name comes from the tab's raw value, not its title, so it stays the same in every
    // language.
    setObjectName(QStringLiteral("radarFeedChip-") + QString::fromUtf8(rawValue(tab)));
}

QString DailyRadarFeedChip::title(DailyRadarFeedTab tab) {
    switch (tab) {
    case DailyRadarFeedTab::all:
        return localized("All");
    case DailyRadarFeedTab::chart:
        return localized("Chart Cache Changes");
    case DailyRadarFeedTab::media:
        return localized("HN / PH Media Buzz");
    case DailyRadarFeedTab::review:
        break;
    }
    return localized("Review Pain Alerts");
}

QString DailyRadarFeedChip::label() const {
    return title(tab_) + QStringLiteral(" (") + QString::number(count_) + u')';
}

// A label 100 wide asks for 100 + 2 * 9 = 118, and 10 + 4 more with a symbol, which makes 132. The
// height is the font's plus 2 * 4.
QSize DailyRadarFeedChip::sizeHint() const {
    const QFontMetricsF metrics(chipFont());
    qreal width = metrics.horizontalAdvance(label()) + 2 * chipHorizontal;
    if (chipSource(tab_))
        width += chipSymbol + chipGap;
    // toSize() rounds to the nearest integer and can drop up to half a pixel; the extra pixel of
    // width makes up for it, so the label is not squeezed.
    return QSizeF(width, metrics.height() + 2 * chipVertical).toSize() + QSize(1, 0);
}

void DailyRadarFeedChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the antialiased edge of the capsule inside the widget.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = shape.height() / 2;
    painter.setPen(Qt::NoPen);
    // Hovering changes only an unselected chip; the selected one keeps its full dark fill.
    painter.setBrush(
        color(this, selected_ ? Color::textPrimary : Color::chip, isHovered() && !selected_ ? 0.7 : 1));
    painter.drawRoundedRect(shape, radius, radius);
    const LeadingEdge edge(*this);
    // Positions are reckoned from the left and go through the edge helper before painting. With a
    // symbol, content starts at 9, the symbol takes 10 and the gap 4, so the text starts at 23;
    // without one it starts at 9.
    QRectF content = QRectF(rect()).adjusted(chipHorizontal, 0, -chipHorizontal, 0);
    if (const auto source = chipSource(tab_)) {
        DailyRadarSignalStyle::symbol(*source).paint(
            painter, edge.place(QRectF(content.left(), (height() - chipSymbol) / 2, chipSymbol, chipSymbol)),
            color(this, DailyRadarSignalStyle::tint(*source)));
        content.setLeft(content.left() + chipSymbol + chipGap);
    }
    painter.setFont(chipFont());
    painter.setPen(color(this, selected_ ? Color::canvas : Color::textSecondary));
    edge.drawText(painter, edge.place(content), Qt::AlignLeading | Qt::AlignVCenter, label());
    // Painted last so that the fill does not cover it.
    paintFocusRing(painter, shape, radius);
}

// The title with its tab chips and the notes of unread sources.
struct DailyRadarFeedPanel::Heading {
    DailyRadarFeedTab tab;
    std::map<DailyRadarFeedTab, std::size_t> counts;
    QStringList unreadNotes;

    // Compares all three fields, so a change in one count or one note is enough to make the input
    // differ.
    friend bool operator==(const Heading&, const Heading&) = default;
};

// The selected tab's signals, or the loading or empty line.
struct DailyRadarFeedPanel::Listing {
    std::vector<DailyRadarSignal> signals;
    bool isLoading;

    friend bool operator==(const Listing&, const Listing&) = default;
};

// Builds the title, the chips and the notes from its input alone, apart from the panel pointer
// that the chips need for their clicks. It must not read state_, or a change there could go
// unnoticed when the input stays equal.
View DailyRadarFeedPanel::heading(const Heading& heading) {
    const View title =
        DailyRadarWrappingRow{{.spacing = 4, .lineSpacing = 2},
                              {Row{{.spacing = 4, .align = Align::center},
                                   Dot{{.diameter = 7}},
                                   Text{localized("Today's Radar Raw Intel Feed"),
                                        Font::system(14, QFont::DemiBold), Color::textPrimary}
                                       .lines(1)},
                               Text{u'(' + localized("Cache changes + media cross-signals") + u')',
                                    Font::system(12), Color::textTertiary}
                                   .lines(1)}};
    std::vector<View> chips;
    for (const DailyRadarFeedTab tab : tabs) {
        // The map is const and may lack a tab, so it is searched rather than indexed. With 12 for
        // all and 5 for chart, the chips show 12, 5, 0 and 0.
        const auto count = heading.counts.find(tab);
        chips.emplace_back(
            Chip{tab, count == heading.counts.end() ? 0 : count->second, tab == heading.tab, this});
    }
    // One line when it fits, else the title above the chips, which wrap when they must.
    std::vector<View> parts{FirstThatFits{
        Row{{.spacing = 12, .align = Align::center},
            title,
            Stretch{},
            Row{{.spacing = 6, .align = Align::center}, chips}},
        Column{{.spacing = 8, .align = Align::fill}, title, DailyRadarWrappingRow{{.spacing = 6}, chips}}}};
    // The notes follow as rows of the outer column, so they stand below the title and chips in
    // either arrangement.
    for (const QString& note : heading.unreadNotes)
        parts.emplace_back(
            Row{{.spacing = 6, .align = Align::center, .name = QStringLiteral("radarFeedUnread")},
                SymbolIcon{"exclamationmark.triangle", 11, Color::warning},
                Text{note, Font::caption, Color::textSecondary}});
    return Column{{.spacing = 16}, std::move(parts)};
}

// Signals win over the loading flag: three signals with isLoading set still show the grid, so a
// reload does not blank the cards. The flag matters only while the list is empty.
View DailyRadarFeedPanel::listing(const Listing& listing) {
    if (listing.signals.empty() && listing.isLoading)
        return Row{{.spacing = 8,
                    .align = Align::center,
                    .padding = Insets::symmetric(0, 12),
                    .name = QStringLiteral("radarFeedLoading")},
                   View(new Spinner(14)),
                   Text{localized("Loading media signals…"), Font::caption, Color::textSecondary}.lines(1),
                   Stretch{}};
    // Reached with an empty list only once loading is over, so the reader is not told there is
    // nothing while signals may still come.
    if (listing.signals.empty())
        return Column{
            {.padding = Insets::symmetric(0, 12)},
            Text{localized("No signals in this batch yet."), Font::subheadline, Color::textSecondary}.name(
                QStringLiteral("radarFeedEmpty"))};
    return DailyRadarSignalGrid{listing.signals, [this](const DailyRadarSignal& signal) { select(signal); },
                                environment_};
}

DailyRadarFeedPanel::DailyRadarFeedPanel(DailyRadarEnvironment environment, QWidget* parent)
    : QWidget(parent)
    , environment_(environment) {
    setObjectName(QStringLiteral("radarFeedPanel"));
    // Two parts, each built in a turn of its own and only when its own input changes: a new count or tab
    // leaves the signals' cards standing, and new signals leave the chips.
    heading_ = new Bound<Heading>([this](const Heading& input) { return heading(input); });
    listing_ = new Bound<Listing>([this](const Listing& input) { return listing(input); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(Card{{.cornerRadius = 12, .name = QStringLiteral("radarFeedCard")},
                           Column{{.spacing = 16}, View(heading_), View(listing_)}}
                          .build());
    // Gives the panel its first content, zero counts and the empty line, before the host has set
    // anything. It must come after both parts exist, because setState() uses them at once.
    setState({});
}

// The sheet is closed along with the panel that opened it. The pointer is null if the sheet has
// already been deleted. The members still exist in this body, so a closed handler that runs during
// the call can reset the selection.
DailyRadarFeedPanel::~DailyRadarFeedPanel() {
    if (sheet_)
        sheet_->close();
}

// Built in events of their own, after the rest of the section.
void DailyRadarFeedPanel::setState(const DailyRadarFeedState& state) {
    // Stored before the updates are queued, since they read state_ when they run, not a copy taken
    // now. If two states are set in quick succession, both updates show the second. choose() also
    // compares with the new tab from here on.
    state_ = state;
    heading_->updateLater([this] { heading_->set({state_.tab, state_.counts, state_.unreadNotes}); });
    listing_->updateLater([this] { listing_->set({state_.signals, state_.isLoading}); });
}

// Depends on the sheet pointer first, so a selection left over from a sheet that was deleted or
// never opened is not reported.
std::optional<DailyRadarSignal> DailyRadarFeedPanel::selectedSignal() const {
    return sheet_ ? selected_ : std::nullopt;
}

// Leaves state_ alone: the chip looks selected only after the host answers the signal with
// setState(). A click on the current tab does nothing.
void DailyRadarFeedPanel::choose(DailyRadarFeedTab tab) {
    if (tab != state_.tab)
        Q_EMIT tabSelected(tab);
}

void DailyRadarFeedPanel::select(const DailyRadarSignal& signal) {
    // At most one detail sheet is kept. The old one is closed before selected_ is assigned,
    // because its closed handler may clear that field during the call.
    if (sheet_)
        sheet_->close();
    selected_ = signal;
    sheet_ = DailyRadarSignalDetailView::present(this, signal, environment_);
    // Without a sheet there is nothing to watch; selectedSignal() then reports none even though
    // selected_ is filled.
    if (!sheet_)
        return;
    // The handler remembers its own sheet and clears the selection only if that sheet is still the
    // current one. If sheet A reports its closing after B has opened, B's signal stays selected.
    // The captured pointer is only compared, never dereferenced.
    connect(sheet_, &Sheet::closed, this, [this, sheet = sheet_.data()] {
        if (sheet_ == sheet)
            selected_.reset();
    });
}

} // namespace tavlin
