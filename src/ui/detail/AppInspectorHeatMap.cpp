// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppInspectorHeatMap.h"

#include "graphics/map/DotMatrixWorldMap.h"
#include "language/Localized.h"
#include "ui/detail/InspectorSectionCard.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Bound.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace tavlin {

using namespace kit;

namespace {

// Shows an app's ranks by storefront and lets a storefront be chosen from them.
// AppInspectorHeatMap takes a Snapshot of the rank model whenever its board or loading state
// changes and hands it to the heading, the chips text, the grid and the footer, so that they agree
// with one another. RankHeatGrid holds the rows and a focused index; its chipRect is the one
// source of geometry for painting, clicks and tooltips. A choice leaves the grid as the selected
// signal and reaches the onSelect callback given to the constructor.
QString counter(int scanned, int total) {
    return QString::number(scanned) + u'/' + QString::number(total);
}

// Knows nothing of the ranks: it paints the map into whatever width the layout gives it, at a
// fixed height.
class WorldMapView final : public QWidget {
public:
    WorldMapView() { setFixedHeight(124); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        DotMatrixWorldMap::paint(painter, QRectF(rect()), color(this, Color::accent));
    }
};

QWidget* legendItem(const char* label, Color band) {
    auto* swatch = new BackdropView({.fill = band, .stroke = std::nullopt, .cornerRadius = 2});
    swatch->setFixedSize(8, 8);
    return Row{{.spacing = 2, .align = Align::center},
               View(swatch),
               Text{QString::fromLatin1(label), Font::micro, Color::textTertiary}.lines(1)}
        .build();
}

} // namespace

// The bounds are tested upwards, so the first one a rank meets decides: 50 is still high, 51 is
// mid. There is no upper limit, and a rank of 0 would take the top colour. The legend's labels are
// written out separately in the AppInspectorHeatMap constructor, so a changed bound has to be
// changed there too.
Color rankBandColor(int rank) {
    if (rank < 11)
        return Color::heatTop;
    if (rank <= 50)
        return Color::heatHigh;
    if (rank <= 100)
        return Color::heatMid;
    return Color::heatLow;
}

qreal rankBandBorderOpacity(int rank) {
    return rank <= 50 ? 0.55 : 0.28;
}

RankHeatGrid::RankHeatGrid(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("rankHeatGrid"));
    // Both Tab and a click can focus the grid; without focus no key reaches keyPressEvent and no
    // focus ring is drawn.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(localized("Global Rank Distribution"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Equal rows return early, since the heat map hands the rows over on every refresh, also when just
// the loading state changed.
void RankHeatGrid::setRows(std::vector<AppDetailRankViewModel::Row> rows) {
    if (rows == rows_)
        return;
    rows_ = std::move(rows);
    // A shorter list pulls the focus back to its last chip: index 9 becomes 5 when six rows
    // remain. For an empty list the inner max keeps the upper bound at 0, as clamp needs a range
    // that is not reversed.
    focused_ = std::clamp(focused_, 0, std::max(0, int(rows_.size()) - 1));
    // The wanted height follows from the number of rows, so the layout has to ask for it again.
    updateGeometry();
    update();
}

// The count is rounded up to whole lines, with a gap between lines but none after the last. Nine
// rows give (9 + 4 - 1) / 4 = 3 lines and 3 * 38 + 2 * 8 = 130 pixels. The width plays no part
// because the number of columns is fixed. No rows give 0, where the formula alone would give minus
// one gap.
int RankHeatGrid::heightForWidth(int) const {
    const int lines = (int(rows_.size()) + columns - 1) / columns;
    return lines == 0 ? 0 : lines * chipHeight + (lines - 1) * spacing;
}

QSize RankHeatGrid::sizeHint() const {
    return {columns * 60, heightForWidth(columns * 60)};
}

QRectF RankHeatGrid::chipRect(int index) const {
    const qreal cell = (width() - (columns - 1) * spacing) / qreal(columns);
    const int column = index % columns;
    const int line = index / columns;
    return LeadingEdge(*this).place(
        QRectF(column * (cell + spacing), qreal(line * (chipHeight + spacing)), cell, qreal(chipHeight)));
}

// A point in the gap between two chips, or past the last one, belongs to no chip and gives -1.
int RankHeatGrid::chipAt(QPointF point) const {
    for (int index = 0; index < int(rows_.size()); ++index)
        if (chipRect(index).contains(point))
            return index;
    return -1;
}

void RankHeatGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont flagFont = font();
    flagFont.setPixelSize(14);
    const QFont rankFont = toQFont(Font::digit);
    for (int index = 0; index < int(rows_.size()); ++index) {
        const auto& row = rows_[std::size_t(index)];
        // Half a pixel comes off each side so that the one-pixel border, drawn centred on its
        // path, stays inside the chip.
        const QRectF chip = chipRect(index).adjusted(0.5, 0.5, -0.5, -0.5);
        const Color band = rankBandColor(row.rank);
        painter.setBrush(color(this, band, 0.12));
        painter.setPen(QPen(color(this, band, rankBandBorderOpacity(row.rank)), 1));
        painter.drawRoundedRect(chip, 12, 12);
        // The ring is drawn a pixel further in, with a radius smaller by one, so it runs parallel
        // to the chip's border. It shows which storefront Enter would choose.
        if (hasFocus() && index == focused_) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(color(this, Color::accent, 0.9), 1.5));
            painter.drawRoundedRect(chip.adjusted(1, 1, -1, -1), 11, 11);
        }
        const QFontMetricsF flagMetrics(flagFont);
        const QFontMetricsF rankMetrics(rankFont);
        // The flag and the rank are centred as one block: both line heights and the 2 pixels
        // between them make the total, and half of what is left goes above.
        const qreal total = flagMetrics.height() + 2 + rankMetrics.height();
        const qreal top = chip.top() + (chip.height() - total) / 2;
        painter.setFont(flagFont);
        painter.setPen(color(this, Color::textPrimary));
        painter.drawText(QRectF(chip.left(), top, chip.width(), flagMetrics.height()), Qt::AlignCenter,
                         flagMetrics.elidedText(row.region.flag(), Qt::ElideRight, chip.width() - 4));
        painter.setFont(rankFont);
        painter.setPen(color(this, band));
        painter.drawText(
            QRectF(chip.left(), top + flagMetrics.height() + 2, chip.width(), rankMetrics.height()),
            Qt::AlignCenter, QString::number(row.rank));
    }
}

// A click also moves the focused index, so the arrow keys go on from the clicked chip. Releases in
// a gap or of another button do nothing.
void RankHeatGrid::mouseReleaseEvent(QMouseEvent* event) {
    const int index = chipAt(event->position());
    if (event->button() == Qt::LeftButton && index >= 0) {
        focused_ = index;
        Q_EMIT selected(rows_[std::size_t(index)].region);
    }
}

// With no rows there is nothing to move to or choose, so the key goes on to the base class; this
// also keeps the lookup for Enter below from reading an empty list.
void RankHeatGrid::keyPressEvent(QKeyEvent* event) {
    if (rows_.empty())
        return QWidget::keyPressEvent(event);
    const int last = int(rows_.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // LeadingEdge turns the key into a step, so the arrows follow the same layout direction as
        // chipRect.
        focused_ = std::clamp(focused_ + LeadingEdge(*this).step(event->key()), 0, last);
        break;
    case Qt::Key_Up:
        // Up and Down move by a whole line and stop at the ends: from index 2, Up gives -2 and
        // lands on 0; from index 6 of nine rows, Down gives 10 and lands on 8.
        focused_ = std::clamp(focused_ - columns, 0, last);
        break;
    case Qt::Key_Down:
        focused_ = std::clamp(focused_ + columns, 0, last);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT selected(rows_[std::size_t(focused_)].region);
        return;
    default:
        // Unhandled keys go to the base class, so that they can travel on to the parent widgets.
        return QWidget::keyPressEvent(event);
    }
    update();
}

// The chips are not widgets of their own and cannot carry tooltips, so the text is looked up from
// the pointer's position each time one is asked for. Between chips a tooltip still on screen is
// hidden.
bool RankHeatGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = chipAt(help->pos());
        if (index >= 0) {
            const auto& row = rows_[std::size_t(index)];
            QToolTip::showText(help->globalPos(),
                               row.region.localizedName() + QStringLiteral(" #") + QString::number(row.rank),
                               this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

AppInspectorHeatMap::AppInspectorHeatMap(AppDetailRankViewModel& model, int totalCount,
                                         std::function<void()> onScanAll,
                                         std::function<void(const StoreRegion&)> onSelect, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , totalCount_(totalCount)
    , onScanAll_(std::move(onScanAll))
    , grid_(new RankHeatGrid) {
    setObjectName(QStringLiteral("heatMap"));
    connect(grid_, &RankHeatGrid::selected, this,
            [onSelect = std::move(onSelect)](const StoreRegion& region) { onSelect(region); });
    auto* heading = new Bound<int>([this](const int& scanned) {
        return View(
            InspectorSectionTitle{localized("Global Rank Distribution"), counter(scanned, totalCount_)});
    });
    auto* mapCard =
        Backdrop{{.fill = Color::background, .stroke = Color::cardStroke, .padding = Insets::all(8)},
                 View(new WorldMapView)}
            .build();
    // These labels repeat the bounds of rankBandColor; the 200 stands in the label alone, as the
    // function colours anything above 100 alike.
    QWidget* legend =
        Row{{.spacing = 12, .align = Align::center},     View(legendItem("1-10", Color::heatTop)),
            View(legendItem("11-50", Color::heatHigh)),  View(legendItem("51-100", Color::heatMid)),
            View(legendItem("101-200", Color::heatLow)), Stretch{}}
            .build();
    auto* chipsArea = new Bound<Snapshot>([this](const Snapshot& state) { return chips(state); });
    auto* footerArea = new Bound<Snapshot>([this](const Snapshot& state) { return footer(state); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(8);
    for (QWidget* part : {static_cast<QWidget*>(heading), mapCard, legend, static_cast<QWidget*>(chipsArea),
                          static_cast<QWidget*>(grid_), static_cast<QWidget*>(footerArea)})
        layout->addWidget(part);

    // One snapshot serves all the parts, so the heading's count cannot differ from the footer's
    // within a refresh. The grid hides while there are no rows, and the chips text stands in its
    // place.
    const auto refresh = [=, this] {
        const Snapshot state = snapshot();
        heading->set(state.scanned);
        grid_->setRows(state.rows);
        grid_->setVisible(!state.rows.empty());
        chipsArea->set(state);
        footerArea->set(state);
    };
    connect(&model_, &AppDetailRankViewModel::boardChanged, this, refresh);
    connect(&model_, &AppDetailRankViewModel::loadingChanged, this, refresh);
    // The signals tell of changes from now on; this call fills the parts with what the model
    // already holds.
    refresh();
}

AppInspectorHeatMap::Snapshot AppInspectorHeatMap::snapshot() const {
    return {model_.rows(),          model_.scannedCount(), model_.isLoading(),
            model_.isLoadingMore(), model_.isExpanded(),   model_.loadError()};
}

// The order of the tests matters: any rows at all leave the message to the grid, then a running
// load shows its spinner, and the verdict that the app is not ranked comes last, when neither a
// load nor an error explains the empty board.
View AppInspectorHeatMap::chips(const Snapshot& state) const {
    if (!state.rows.empty()) {
        auto* nothing = new QWidget;
        nothing->setFixedHeight(0);
        return View(nothing);
    }
    if (state.loading)
        return Row{{.spacing = 8, .align = Align::center, .padding = {8, 0, 8, 0}},
                   View(new Spinner(14)),
                   Text{localized("Loading rankings…"), Font::caption, Color::textSecondary}.lines(1),
                   Stretch{}};
    // When every storefront failed, the app is not known to be missing from the charts.
    if (state.error)
        return Text{*state.error, Font::caption, Color::textTertiary}.name(QStringLiteral("heatMapError"));
    return Text{localized("Not in the Top 100 of the scanned regions."), Font::caption, Color::textTertiary};
}

// A scan of further storefronts shows its progress first. The button comes up when nothing is
// loading, the board has not been expanded and storefronts remain; with 20 of 175 scanned it shows
// 155. In any other state the footer has no height.
View AppInspectorHeatMap::footer(const Snapshot& state) const {
    if (state.loadingMore)
        return Row{{.spacing = 8, .align = Align::center},
                   View(new Spinner(14)),
                   Text{localized("Loading rankings…"), Font::caption, Color::textSecondary}.lines(1),
                   Stretch{},
                   Text{counter(state.scanned, totalCount_), Font::digit, Color::textTertiary}.lines(1)};
    if (!state.expanded && !state.loading && state.scanned < totalCount_) {
        const int left = std::max(0, totalCount_ - state.scanned);
        QWidget* label = Backdrop{
            {.fill = Color::accentSoft,
             .stroke = Color::accent,
             .strokeOpacity = 0.35,
             .padding = Insets::symmetric(12, 8)},
            Row{{.spacing = 8, .align = Align::center},
                Text{localized("Scan All"), Font::micro, Color::accentBright}.lines(1),
                Text{QString::number(left), Font::digit, Color::textSecondary}.lines(1),
                Stretch{}}}.build();
        QWidget* button = Pressable{View(label), onScanAll_, localized("Scan All")}.build();
        button->setObjectName(QStringLiteral("scanAll"));
        return View(button);
    }
    auto* nothing = new QWidget;
    nothing->setFixedHeight(0);
    return View(nothing);
}

} // namespace tavlin
