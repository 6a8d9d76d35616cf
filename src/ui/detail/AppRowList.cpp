// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppRowList.h"

#include "graphics/images/ImageMemoryCache.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/Theme.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RankingCells.h"
#include "ui/shared/RankingRow.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tavlin {

namespace {

// Paints a list of apps row by row from a flat model, without a widget per row. The delegate reads
// the app, its favourite mark and its icon from AppRowListModel; asking for an icon that is not
// there starts its load, and the arriving image makes the matching rows repaint. AppRowList joins
// the two and turns clicks and the Enter key into one chosen signal.
class AppRowDelegate final : public QStyledItemDelegate {
public:
    AppRowDelegate(AppRowListModel& model, QObject* parent)
        : QStyledItemDelegate(parent)
        , model_(model) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // The same for every index, as the uniform item sizes set on the list require.
        return {200, AppRowList::rowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QWidget*>(option.widget);
        const RankingApp& app = model_.apps()[std::size_t(index.row())];
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Leaves a gap around each row: an item of 300 by 60 is painted as 292 by 56, starting 4
        // right and 2 down.
        const QRectF row = QRectF(option.rect).adjusted(4, 2, -4, -2);
        const bool hovered = option.state & QStyle::State_MouseOver;
        const bool focused = option.state & QStyle::State_HasFocus;
        if (hovered || option.state & QStyle::State_Selected) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(kit::color(view, Color::label, 0.05));
            painter->drawRoundedRect(row, 10, 10);
        }
        if (focused) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(kit::color(view, Color::accent, 0.9), 1.5));
            // Moved in by half the 1.5 pen width, so the outline stays inside the row.
            painter->drawRoundedRect(row.adjusted(0.75, 0.75, -0.75, -0.75), 10, 10);
        }
        // Icons are asked for in device pixels: an edge of 40 at a ratio of 1.5 gives 60. Without
        // a widget a ratio of 2 is assumed.
        const int pixels = int(RankingRow::iconEdge * (view ? view->devicePixelRatioF() : 2.0));
        RankingRow{app, {.isFavorite = model_.isFavorite(index.row())}}.paint(
            *painter, row, model_.icon(index.row(), pixels), kit::appearanceOf(view), option.direction);
        painter->restore();
    }

private:
    AppRowListModel& model_;
};

} // namespace

AppRowListModel::AppRowListModel(ImageMemoryCache& cache, QObject* parent)
    : QAbstractListModel(parent)
    , cache_(cache) {}

void AppRowListModel::setApps(std::vector<RankingApp> apps) {
    // A reset makes attached views drop their selection and current row, so an equal list must not
    // cause one.
    if (apps == apps_)
        return;
    beginResetModel();
    apps_ = std::move(apps);
    endResetModel();
}

void AppRowListModel::setFavoriteIds(QSet<std::int64_t> ids) {
    if (ids == favoriteIds_)
        return;
    favoriteIds_ = std::move(ids);
    // Only the marks change, so the rows are repainted in place. The check keeps an empty list
    // from asking for row -1.
    if (!apps_.empty())
        Q_EMIT dataChanged(index(0), index(int(apps_.size()) - 1));
}

bool AppRowListModel::isFavorite(int row) const {
    return row >= 0 && row < int(apps_.size()) && tavlin::isFavorite(apps_[std::size_t(row)], favoriteIds_);
}

// Called while painting, hence const with mutable caches, and it returns at once. The row must be
// in range. Icons are kept by address, so rows with the same artwork share one image and one load,
// in the size asked for first.
QImage AppRowListModel::icon(int row, int pixels) const {
    const QString address = apps_[std::size_t(row)].artworkURLString;
    if (const auto found = icons_.constFind(address); found != icons_.cend())
        return *found;
    const std::optional<QUrl> url = artworkUrl(address);
    if (!url || asked_.contains(address))
        return {};
    // Noted before the load starts, so repaints during the wait do not start another.
    asked_.insert(address);
    loads_.spawn([this, address, url = *url, pixels](std::stop_token token) -> Task<void> {
        const std::optional<QImage> image = co_await cache_.image(url, pixels, token);
        if (!image)
            co_return;
        icons_.insert(address, *image);
        // Rows are looked up again by address because the list may have changed during the wait;
        // several rows can match.
        for (int index = 0; index < int(apps_.size()); ++index)
            if (apps_[std::size_t(index)].artworkURLString == address)
                Q_EMIT const_cast<AppRowListModel*>(this)->dataChanged(this->index(index),
                                                                       this->index(index));
    });
    return {};
}

int AppRowListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(apps_.size());
}

QVariant AppRowListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(apps_.size()))
        return {};
    const RankingApp& app = apps_[std::size_t(index.row())];
    // One text serves display and accessibility, since the delegate paints the row itself and does
    // not ask for it.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return AppNameFormatter::displayName(app.name) + QStringLiteral(", ") + app.developer;
    return {};
}

AppRowList::AppRowList(ImageMemoryCache& cache, QWidget* parent)
    : QListView(parent)
    , model_(new AppRowListModel(cache, this)) {
    setModel(model_);
    setItemDelegate(new AppRowDelegate(*model_, this));
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    // Lets the hover fill follow the pointer with no button pressed.
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // The delegate's width of 200 is nominal; the layout alone decides how wide the list is.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT chosen(model_->apps()[std::size_t(index.row())]);
    });
}

void AppRowList::keyPressEvent(QKeyEvent* event) {
    // Handled here and not passed on, so one key press chooses the current row once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        Q_EMIT chosen(model_->apps()[std::size_t(currentIndex().row())]);
        return;
    }
    // Up leaves the list only from the first row or when there is no current row; elsewhere the
    // base class moves the selection.
    if (event->key() == Qt::Key_Up && fieldAbove_ &&
        (!currentIndex().isValid() || currentIndex().row() == 0)) {
        fieldAbove_->setFocus(Qt::TabFocusReason);
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace tavlin
