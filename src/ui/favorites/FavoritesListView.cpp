// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/favorites/FavoritesListView.h"

#include "language/Localized.h"
#include "ui/favorites/FavoritesListModel.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTimer>

namespace tavlin {

namespace {

// Shows the favourites as a list as tall as all its rows, leaving the scrolling to the page around
// it. The delegate paints each row and takes its icon from the model, which starts the load on
// first request. One timer turns a shared angle while the view is visible and a row is waiting,
// and only the indicators are repainted. Clicks, keys and the context menu leave as signals
// carrying a row number. Positions are worked out from FavoritesRow::height, so rows must all have
// that height.
constexpr int spinnerStep = 12;

class FavoritesRowDelegate final : public QStyledItemDelegate {
public:
    explicit FavoritesRowDelegate(FavoritesListView& view)
        : QStyledItemDelegate(&view)
        , view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const Appearance appearance = kit::appearanceOf(option.widget);
        const QRectF shape = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const bool pressed = (option.state & QStyle::State_Sunken) != 0;
        if (pressed || (option.state & QStyle::State_MouseOver)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(resolve(Color::label, appearance, pressed ? 0.07 : 0.04));
            painter->drawRoundedRect(shape, 10, 10);
        }
        // Not const: asking for an icon during painting may start its load. The loader's change
        // signal later brings the row back here to be painted with the picture.
        FavoritesListModel& rows = view_.rows();
        const QImage icon =
            rows.icon(index.row(), FavoritesRow::iconEdge * painter->device()->devicePixelRatioF());
        rows.row(index.row())
            .paint(*painter, option.rect, icon, rows.iconFailed(index.row()), appearance, option.direction,
                   view_.spinnerAngle());
        if ((option.state & QStyle::State_HasFocus) && view_.hasFocus()) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(resolve(Color::accent, appearance, 0.9), 1.5));
            // Insetting by half the 1.5 pen width keeps the whole stroke inside the row's shape,
            // so neighbouring rows do not cut it.
            painter->drawRoundedRect(shape.adjusted(0.75, 0.75, -0.75, -0.75), 10, 10);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {FavoritesRow::iconEdge, FavoritesRow::height};
    }

private:
    FavoritesListView& view_;
};

} // namespace

FavoritesListView::FavoritesListView(FavoritesListModel& model, QWidget* parent)
    : QListView(parent)
    , model_(model)
    , spinner_(new QTimer(this)) {
    setObjectName(QStringLiteral("favoritesList"));
    setAccessibleName(localized("Favorites"));
    setModel(&model_);
    setItemDelegate(new FavoritesRowDelegate(*this));
    // Allowed because sizeHint is the same for every row; the view can then measure one row
    // instead of hundreds.
    setUniformItemSizes(true);
    // Any spacing would shift rows away from row × height, which followRows and turnSpinners both
    // count on.
    setSpacing(0);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::CustomContextMenu);

    // At 12 degrees a tick, a full turn takes 30 ticks of 33 ms, about a second.
    spinner_->setInterval(33);
    connect(spinner_, &QTimer::timeout, this, &FavoritesListView::turnSpinners);
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT openRequested(index.row()); });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = indexAt(at);
        if (!index.isValid())
            return;
        // The requested position is in viewport coordinates, so it is the viewport that maps it to
        // the screen.
        kit::popUpMenu(this, viewport()->mapToGlobal(at),
                       {{localized("Remove"), "star.slash.fill",
                         [this, row = index.row()] { Q_EMIT removeRequested(row); }}});
    });
    connect(&model_, &QAbstractItemModel::modelReset, this, &FavoritesListView::followRows);
    connect(&model_, &QAbstractItemModel::dataChanged, this, &FavoritesListView::followWaiting);
    // The model may already hold rows, and no reset will announce those.
    followRows();
}

// Searches the rows in order and returns an invalid index when no favourite has the key.
QModelIndex FavoritesListView::indexOf(const QString& identityKey) const {
    const auto& shown = model_.rows();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].favorite.identityKey() == identityKey)
            return model_.index(int(i));
    return {};
}

void FavoritesListView::followRows() {
    // With room for every row the list has nothing to scroll itself; the height must follow each
    // reset or rows would be cut off.
    setFixedHeight(model_.rowCount() * FavoritesRow::height);
    followWaiting();
}

void FavoritesListView::followWaiting() {
    if (isVisible() && model_.hasWaitingRows())
        spinner_->start();
    else
        spinner_->stop();
}

// Repaints only the indicators that are on screen.
void FavoritesListView::turnSpinners() {
    // The angle wraps at a full turn: 348 is followed by 0.
    spinnerAngle_ = (spinnerAngle_ + spinnerStep) % 360;
    // The visible region leaves out what the surrounding page has scrolled away, although the
    // viewport itself spans all rows.
    const QRect shown = viewport()->visibleRegion().boundingRect();
    if (shown.isEmpty())
        return;
    // If rows were 50 high and 120 to 399 were visible, this would give rows 2 to 7. The bounds
    // keep the range inside the model.
    const int first = std::max(0, shown.top() / FavoritesRow::height);
    const int last = std::min(model_.rowCount() - 1, shown.bottom() / FavoritesRow::height);
    for (int row = first; row <= last; ++row)
        if (model_.row(row).isWaiting())
            viewport()->update(FavoritesRow::spinnerRect(visualRect(model_.index(row)), layoutDirection())
                                   .toAlignedRect()
                                   .adjusted(-1, -1, 1, 1));
}

void FavoritesListView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentIndex().isValid()) {
        Q_EMIT openRequested(currentIndex().row());
        return;
    }
    if (key == Qt::Key_Menu && currentIndex().isValid()) {
        // Sends the signal a right click would send, so the handler set up in the constructor
        // opens the same menu, here at the middle of the current row.
        Q_EMIT customContextMenuRequested(visualRect(currentIndex()).center());
        return;
    }
    QListView::keyPressEvent(event);
}

// The page scrolls, not the list: the row the keyboard moved to is scrolled into view there.
void FavoritesListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    // Climbs to the nearest scroll area that has a page; with none above, nothing scrolls.
    for (QWidget* above = parentWidget(); above; above = above->parentWidget())
        if (auto* page = qobject_cast<QScrollArea*>(above); page && page->widget()) {
            const QRect row = visualRect(current);
            const QPoint centre = viewport()->mapTo(page->widget(), row.center());
            // The point is the row's centre, so a margin of half its height brings the whole row
            // into view, with 8 to spare.
            page->ensureVisible(centre.x(), centre.y(), 0, row.height() / 2 + 8);
            return;
        }
}

void FavoritesListView::showEvent(QShowEvent* event) {
    QListView::showEvent(event);
    // The widget already counts as visible here, so rows that began waiting while it was hidden
    // start the timer now.
    followWaiting();
}

void FavoritesListView::hideEvent(QHideEvent* event) {
    // Rows may still be waiting; showEvent checks them again when the list returns.
    spinner_->stop();
    QListView::hideEvent(event);
}

} // namespace tavlin
