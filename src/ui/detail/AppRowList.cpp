#include "ui/detail/AppRowList.h"

#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "graphics/images/ImageMemoryCache.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/Theme.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RankingCells.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tavlin {

namespace {

class AppRowDelegate final : public QStyledItemDelegate {
public:
    AppRowDelegate(AppRowListModel& model, QObject* parent)
        : QStyledItemDelegate(parent)
        , model_(model) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {200, AppRowList::rowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QWidget*>(option.widget);
        const RankingApp& app = model_.apps()[std::size_t(index.row())];
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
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
            painter->drawRoundedRect(row.adjusted(0.75, 0.75, -0.75, -0.75), 10, 10);
        }
        const bool mirrored = option.direction == Qt::RightToLeft;
        const qreal edge = 40;
        QRectF icon(row.left() + 8, row.center().y() - edge / 2, edge, edge);
        if (mirrored)
            icon.moveRight(row.right() - 8);
        const QImage image = model_.icon(index.row(), int(edge * (view ? view->devicePixelRatioF() : 2.0)));
        paintAppIcon(*painter, icon, image, 10, kit::appearanceOf(view));

        qreal trailing = mirrored ? row.left() + 8 : row.right() - 8;
        const auto placeTrailing = [&](qreal width) {
            QRectF box = mirrored ? QRectF(trailing, row.top(), width, row.height())
                                  : QRectF(trailing - width, row.top(), width, row.height());
            trailing += mirrored ? width + 8 : -(width + 8);
            return box;
        };
        if (model_.isFavorite(index.row())) {
            const QRectF box = placeTrailing(14);
            Symbol("star.fill")
                .paint(*painter, QRectF(box.left(), box.center().y() - 7, 14, 14),
                       kit::color(view, Color::accentBright));
        }
        if (!app.category.isEmpty()) {
            const QFont chipFont = toQFont(Typography::micro);
            const QFontMetricsF metrics(chipFont);
            const QString text = metrics.elidedText(categoryText(app), Qt::ElideRight, 110);
            const QRectF box = placeTrailing(metrics.horizontalAdvance(text) + 16);
            const QRectF chip(box.left(), box.center().y() - 10, box.width(), 20);
            painter->setPen(Qt::NoPen);
            painter->setBrush(kit::color(view, Color::chip));
            painter->drawRoundedRect(chip, 10, 10);
            painter->setFont(chipFont);
            painter->setPen(kit::color(view, Color::textSecondary));
            painter->drawText(chip, Qt::AlignCenter, text);
        }
        const qreal textStart = mirrored ? trailing : icon.right() + 12;
        const qreal textEnd = mirrored ? icon.left() - 12 : trailing;
        const QRectF textBox(std::min(textStart, textEnd), row.top(), std::abs(textEnd - textStart),
                             row.height());
        const QFont nameFont = toQFont(Typography::rowTitle);
        const QFont developerFont = toQFont(Typography::caption);
        const QFontMetricsF nameMetrics(nameFont);
        const QFontMetricsF developerMetrics(developerFont);
        const qreal top = row.center().y() - (nameMetrics.height() + 2 + developerMetrics.height()) / 2;
        const Qt::Alignment align = (mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        painter->setFont(nameFont);
        painter->setPen(kit::color(view, Color::textPrimary));
        painter->drawText(
            QRectF(textBox.left(), top, textBox.width(), nameMetrics.height()), align,
            nameMetrics.elidedText(AppNameFormatter::displayName(app.name), Qt::ElideRight, textBox.width()));
        painter->setFont(developerFont);
        painter->setPen(kit::color(view, Color::textSecondary));
        painter->drawText(QRectF(textBox.left(), top + nameMetrics.height() + 2, textBox.width(),
                                 developerMetrics.height()),
                          align, developerMetrics.elidedText(app.developer, Qt::ElideRight, textBox.width()));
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
    if (!apps_.empty())
        Q_EMIT dataChanged(index(0), index(int(apps_.size()) - 1));
}

bool AppRowListModel::isFavorite(int row) const {
    return row >= 0 && row < int(apps_.size()) && tavlin::isFavorite(apps_[std::size_t(row)], favoriteIds_);
}

QImage AppRowListModel::icon(int row, int pixels) const {
    const QString address = apps_[std::size_t(row)].artworkURLString;
    if (const auto found = icons_.constFind(address); found != icons_.cend())
        return *found;
    const std::optional<QUrl> url = artworkUrl(address);
    if (!url || asked_.contains(address))
        return {};
    asked_.insert(address);
    loads_.spawn([this, address, url = *url, pixels](std::stop_token token) -> Task<void> {
        const std::optional<QImage> image = co_await cache_.image(url, pixels, token);
        if (!image)
            co_return;
        icons_.insert(address, *image);
        for (int index = 0; index < int(apps_.size()); ++index)
            if (apps_[std::size_t(index)].artworkURLString == address)
                Q_EMIT const_cast<AppRowListModel*>(this)->dataChanged(this->index(index),
                                                                       this->index(index));
    });
    return {};
}

int AppRowListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(apps_.size());
}

QVariant AppRowListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(apps_.size()))
        return {};
    const RankingApp& app = apps_[std::size_t(index.row())];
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
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT chosen(model_->apps()[std::size_t(index.row())]);
    });
}

void AppRowList::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        Q_EMIT chosen(model_->apps()[std::size_t(currentIndex().row())]);
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace tavlin
