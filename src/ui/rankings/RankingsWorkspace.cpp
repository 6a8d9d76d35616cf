// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/rankings/RankingsWorkspace.h"

#include "graphics/Symbol.h"
#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Theme.h"
#include "ui/rankings/RankingHeroCard.h"
#include "ui/rankings/RankingsTableDelegate.h"
#include "ui/shared/RankingCells.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>

namespace tavlin {

using namespace kit;

namespace {

constexpr int heroGap = 12;
constexpr int narrowestHeroRow = 560;

struct ColumnWidth {
    int minimum, ideal, maximum;
};

ColumnWidth widthOf(RankingsColumn column, bool showsReleaseDate) {
    switch (column) {
    case RankingsColumn::rank:
        return showsReleaseDate ? ColumnWidth{150, 170, 220} : ColumnWidth{80, 80, 80};
    case RankingsColumn::application:
        return {140, 260, 600};
    case RankingsColumn::category:
        return {90, 90, 90};
    case RankingsColumn::trend:
        return {120, 120, 120};
    case RankingsColumn::version:
        return {110, 110, 110};
    case RankingsColumn::rating:
        return {100, 100, 100};
    case RankingsColumn::favorite:
        return {60, 60, 60};
    case RankingsColumn::count:
        break;
    }
    return {};
}

// The side-by-side hero row counts as at least 560 wide when the row decides whether it fits.
class AtLeastWide final : public QWidget {
public:
    AtLeastWide(QWidget* content, int floor)
        : floor_(floor) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(content);
    }
    QSize sizeHint() const override {
        const QSize inner = QWidget::sizeHint();
        return {std::max(floor_, inner.width()), inner.height()};
    }

private:
    int floor_;
};

} // namespace

RankingsWorkspace::RankingsWorkspace(ImageMemoryCache& images, QWidget* parent)
    : QWidget(parent)
    , images_(images)
    , model_(new RankingsTableModel(images, this))
    , table_(new QTableView(this))
    , heroes_(new Bound<Heroes>([this](const Heroes& heroes) { return heroRow(heroes); }, this))
    , tableWidth_(std::numeric_limits<qreal>::infinity()) {
    auto* delegate = new RankingsTableDelegate(*model_, this);
    table_->setObjectName(QStringLiteral("rankingsTable"));
    table_->setAccessibleName(localized("Top Charts"));
    table_->setModel(model_);
    table_->setItemDelegate(delegate);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->setMouseTracking(true);
    table_->setFrameShape(QFrame::NoFrame);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(RankingsTableDelegate::rowHeight);
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setMinimumSectionSize(1);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    auto* heroFrame = new QWidget(this);
    auto* heroLayout = new QVBoxLayout(heroFrame);
    heroLayout->setContentsMargins(16, 4, 16, 12);
    heroLayout->addWidget(heroes_);
    layout->addWidget(heroFrame);
    layout->addWidget(table_, 1);

    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RankingsWorkspace::takeSelectionFromTable);
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT openRequested(model_->app(index.row()));
    });
    connect(table_, &QWidget::customContextMenuRequested, this, &RankingsWorkspace::showRowMenu);
    connect(delegate, &RankingsTableDelegate::favoriteClicked, this,
            [this](int row) { Q_EMIT favoriteToggleRequested(model_->app(row)); });
    setInput({});
}

void RankingsWorkspace::setInput(RankingsTableInput input) {
    Heroes heroes;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, input.apps.size()); ++i) {
        const RankingApp& app = input.apps[i];
        heroes.apps.push_back(app);
        const auto change = input.changes.constFind(app.appId);
        heroes.changes.push_back(change == input.changes.cend() ? std::nullopt : std::optional(*change));
    }
    heroes.showsReleaseDate = input.showsReleaseDate;
    heroes_->set(heroes);
    heroes_->setVisible(!heroes.apps.empty());
    syncing_ = true;
    model_->setInput(std::move(input));
    selectRowOf(selection_);
    syncing_ = false;
    applyColumns();
}

View RankingsWorkspace::heroRow(const Heroes& heroes) {
    auto cards = [&] {
        std::vector<View> views;
        for (std::size_t i = 0; i < heroes.apps.size(); ++i) {
            const RankingApp app = heroes.apps[i];
            QWidget* card =
                Pressable{RankingHeroCard{images_, app, heroes.changes[i], heroes.showsReleaseDate},
                          [this, app] { Q_EMIT inspectRequested(app); },
                          AppNameFormatter::displayName(app.name)}
                    .build();
            card->setObjectName(QStringLiteral("heroCard") + QString::number(i + 1));
            attachContextMenu(card, [this, app] {
                return std::vector<MenuItem>{
                    {localized("Open Details"), "arrow.up.forward.app",
                     [this, app] { Q_EMIT openRequested(app); }},
                    {localized("Inspect"), "sidebar.right", [this, app] { Q_EMIT inspectRequested(app); }}};
            });
            views.emplace_back(card);
        }
        return views;
    };
    std::vector<View> side = cards();
    QWidget* row = Row{{.spacing = heroGap, .align = Align::fill}, std::move(side)}.build();
    // Equal shares: every card stretches alike.
    if (auto* box = qobject_cast<QBoxLayout*>(row->layout()))
        for (int i = 0; i < box->count(); ++i)
            box->setStretch(i, 1);
    return FirstThatFits{View(new AtLeastWide(row, narrowestHeroRow)), Column{{.spacing = heroGap}, cards()}};
}

void RankingsWorkspace::setTableWidth(qreal width) {
    if (width == tableWidth_)
        return;
    tableWidth_ = width;
    applyColumns();
}

void RankingsWorkspace::applyColumns() {
    const bool release = model_->input().showsReleaseDate;
    int fixed = 0;
    for (int column = 0; column < RankingsColumns::count; ++column) {
        const auto which = RankingsColumn(column);
        const bool shown = RankingsColumns::shown(which, tableWidth_);
        table_->setColumnHidden(column, !shown);
        if (shown && which != RankingsColumn::application) {
            const ColumnWidth width = widthOf(which, release);
            table_->setColumnWidth(column, width.ideal);
            fixed += width.ideal;
        }
    }
    const ColumnWidth application = widthOf(RankingsColumn::application, release);
    const int room = table_->viewport()->width() - fixed;
    table_->setColumnWidth(int(RankingsColumn::application),
                           std::clamp(room, application.minimum, application.maximum));
}

bool RankingsWorkspace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::Resize)
        setTableWidth(table_->width());
    // The application column takes what the others leave of the viewport.
    if (watched == table_->viewport() && event->type() == QEvent::Resize)
        applyColumns();
    // The menu key opens the menu of the current row, wherever the pointer is.
    if (watched == table_->viewport() && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard &&
        table_->currentIndex().isValid()) {
        showRowMenu(table_->visualRect(table_->currentIndex()).center());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RankingsWorkspace::showRowMenu(const QPoint& position) {
    const QModelIndex index = table_->indexAt(position);
    if (!index.isValid())
        return;
    const RankingApp app = model_->app(index.row());
    const bool favorite = model_->isFavorite(index.row());
    popUpMenu(
        table_, table_->viewport()->mapToGlobal(position),
        {{localized("Open Details"), "arrow.up.forward.app", [this, app] { Q_EMIT openRequested(app); }},
         {localized("Inspect"), "sidebar.right", [this, app] { Q_EMIT inspectRequested(app); }},
         {favorite ? localized("Remove") : localized("Favorite"),
          favorite ? Symbol("star.slash.fill") : Symbol("star.fill"),
          [this, app] { Q_EMIT favoriteToggleRequested(app); }}});
}

void RankingsWorkspace::takeSelectionFromTable() {
    if (syncing_)
        return;
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    std::optional<QString> picked;
    if (!rows.isEmpty())
        picked = model_->app(rows.front().row()).appId;
    setSelection(picked);
}

void RankingsWorkspace::setSelection(std::optional<QString> appId) {
    if (appId == selection_)
        return;
    selection_ = std::move(appId);
    syncing_ = true;
    selectRowOf(selection_);
    syncing_ = false;
    Q_EMIT selectionChanged(selection_);
    if (selection_)
        if (const auto app = appOf(*selection_))
            Q_EMIT inspectRequested(*app);
}

void RankingsWorkspace::selectRowOf(const std::optional<QString>& appId) {
    const auto row = appId ? model_->rowOf(*appId) : std::nullopt;
    if (!row) {
        table_->selectionModel()->clearSelection();
        return;
    }
    table_->selectionModel()->setCurrentIndex(model_->index(*row, 0), QItemSelectionModel::ClearAndSelect |
                                                                          QItemSelectionModel::Rows);
}

std::optional<RankingApp> RankingsWorkspace::appOf(const QString& appId) const {
    const auto row = model_->rowOf(appId);
    return row ? std::optional(model_->app(*row)) : std::nullopt;
}

} // namespace tavlin
