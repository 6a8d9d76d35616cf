// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/RootView.h"

#include "app/AppServices.h"
#include "app/GlobalToolbar.h"
#include "app/SidebarView.h"
#include "app/StorageNotices.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "language/LanguageStore.h"
#include "platform/Defaults.h"
#include "research/model/MissionHistoryStore.h"
#include "store/HomeRegionSetting.h"
#include "treasure/TreasureHistoryStore.h"
#include "ui/detail/AppInspectorView.h"
#include "ui/detail/AppSearchView.h"
#include "ui/favorites/FavoritesViewModel.h"
#include "ui/kit/Bound.h"
#include "ui/kit/FramePaced.h"
#include "ui/kit/ShareService.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Theme.h"
#include "ui/settings/TipJarView.h"
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/InspectorStore.h"
#include "ui/shared/RegionPickerView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace tavlin {

namespace {

// The window width from which the inspector is shown also while it has no app.
constexpr int roomForAnEmptyInspector = 1100;

constexpr int minimumPageWidth = 400;

// The detail area's ground, in the canvas colour.
class DetailArea final : public QWidget {
public:
    DetailArea() {
        setObjectName(QStringLiteral("detail"));
        setMinimumWidth(minimumPageWidth);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kit::color(this, Color::canvas));
    }
};

} // namespace

RootView::RootView(AppServices& services, LanguageStore& language, AppCommandCenter& commands,
                   std::vector<ShellSection> sections, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , language_(language)
    , commands_(commands)
    , sections_(std::move(sections))
    , inspector_(std::make_unique<InspectorStore>())
    , favorites_(std::make_unique<FavoritesViewModel>(services.storeClient, services.charts,
                                                      services.rankingCache, services.rankHistory,
                                                      services.favorites))
    , appearance_(services.appearance)
    , column_(new QVBoxLayout(this))
    , body_(new QHBoxLayout)
    , detail_(new DetailArea) {
    setObjectName(QStringLiteral("root"));
    kit::showUnopenedLinks(services.links, this);
    setMinimumSize(960, 620);
    column_->setContentsMargins({});
    column_->setSpacing(0);
    column_->addLayout(body_, 1);
    body_->setContentsMargins({});
    body_->setSpacing(0);
    body_->addWidget(detail_, 1);
    inspectorColumn_ = new AppInspectorView(*inspector_, services_.homeRegion, services_.appDetail());
    body_->addWidget(inspectorColumn_);
    connect(inspector_.get(), &InspectorStore::presentedChanged, this, &RootView::refreshInspectorColumn);
    connect(inspector_.get(), &InspectorStore::selectionChanged, this, &RootView::refreshInspectorColumn);
    refreshInspectorColumn();

    // A section without a page here is never left selected with nothing to show beside it.
    if (!sections_.empty() && !sectionOf(commands_.selectedTab()))
        commands_.setSelectedTab(sections_.front().tab);

    buildChrome();
    storage_ = new StorageNotices(services_.storage, column_, 1, detail_);
    showPage();
    detail_->setFocusPolicy(Qt::ClickFocus);
    // The inspector follows what the screen shows: another section starts it empty, and an app opened from
    // the search sheet is shown there, not a second time beside it.
    connect(&commands_, &AppCommandCenter::selectedTabChanged, this, [this] {
        inspector_->setSelection(std::nullopt);
        showPage();
    });
    connect(&commands_, &AppCommandCenter::searchTokenChanged, this, [this] {
        kit::Sheet* sheet =
            AppSearchView::present(this, services_.homeRegion.resolved(), services_.appDetail());
        if (auto* view = sheet ? sheet->findChild<AppSearchView*>() : nullptr)
            connect(view, &AppSearchView::detailOpened, this,
                    [this] { inspector_->setSelection(std::nullopt); });
        Q_EMIT searchRequested();
    });
    connect(&language_, &LanguageStore::codeChanged, this, [this] {
        buildChrome();
        storage_->retranslate();
        // The page is made again in the new language where the user left it: what they typed, where
        // they had scrolled to.
        const auto kept = page_ ? kit::keepNamedState(page_) : QHash<QString, kit::NamedState>();
        showPage();
        if (page_)
            kit::restoreNamedState(page_, kept);
        if (inspectorColumn_)
            inspectorColumn_->retranslate();
    });
}

// The widgets hold references to the stores this view owns, which go before QWidget's destructor would
// delete its children: every child widget goes first.
RootView::~RootView() {
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void RootView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refreshInspectorColumn();
}

// An empty inspector gives its room to the page in a narrow window; an app picked brings it back.
void RootView::refreshInspectorColumn() {
    if (!inspectorColumn_)
        return;
    inspectorColumn_->setVisible(
        inspector_->isPresented() &&
        (inspector_->selection() || emptyInspectorAsked_ || width() >= roomForAnEmptyInspector));
}

bool RootView::hasSection(AppTab tab) const {
    return std::any_of(sections_.begin(), sections_.end(),
                       [tab](const ShellSection& section) { return section.tab == tab; });
}

void RootView::focusDetail() {
    detail_->setFocus();
}

void RootView::toggleSidebar() {
    sidebarShown_ = !sidebarShown_;
    if (sidebar_)
        sidebar_->setVisible(sidebarShown_);
}

// The header and the sidebar carry the language's texts and direction, so they are made again with it.
void RootView::buildChrome() {
    const bool hadFocus = toolbar_ && toolbar_->isAncestorOf(focusWidget());
    // Hidden at once: until their deferred deletion they would stand beside the new ones.
    for (QWidget* old : {static_cast<QWidget*>(toolbar_), static_cast<QWidget*>(sidebar_)})
        if (old) {
            old->hide();
            old->deleteLater();
        }

    auto* toolbar =
        new GlobalToolbar(appearance_, services_.homeRegion, storefrontServices(services_), shellOffers());
    connect(toolbar, &GlobalToolbar::searchRequested, &commands_, &AppCommandCenter::requestSearch);
    connect(toolbar, &GlobalToolbar::refreshRequested, &commands_, &AppCommandCenter::requestRefresh);
    connect(toolbar, &GlobalToolbar::regionPickerRequested, this, [this] {
        RegionPickerView::present(this, services_.homeRegion.binding(), regionPickerServices(services_));
        Q_EMIT regionPickerRequested();
    });
    connect(toolbar, &GlobalToolbar::sidebarToggleRequested, this, &RootView::toggleSidebar);
    // The tile shows and hides what is on screen: an empty inspector a narrow window left out comes in.
    connect(toolbar, &GlobalToolbar::inspectorToggleRequested, this, [this] {
        const bool show = !inspectorColumn_->isVisible();
        // Asked for in a window too narrow to show it empty by itself.
        emptyInspectorAsked_ = show && width() < roomForAnEmptyInspector;
        inspector_->setPresented(show);
        refreshInspectorColumn();
    });
    column_->insertWidget(0, toolbar);
    toolbar_ = toolbar;

    std::vector<AppTab> tabs;
    for (const auto& section : sections_)
        tabs.push_back(section.tab);
    auto* sidebar =
        new SidebarView(std::move(tabs), commands_,
                        {services_.favorites, services_.treasureHistory, services_.missionHistory});
    connect(sidebar, &SidebarView::supportRequested, this,
            [this] { TipJarView::present(this, services_.tipStore); });
    body_->insertWidget(0, sidebar);
    sidebar->setHidden(!sidebarShown_);
    sidebar_ = sidebar;
    if (hadFocus)
        toolbar->setFocus();
}

void RootView::showPage() {
    if (page_) {
        page_->hide();
        detail_->layout()->removeWidget(page_);
        kit::deleteAfterFrame(page_);
        page_ = nullptr;
    }
    const ShellSection* section = sectionOf(commands_.selectedTab());
    if (!section || !section->makePage)
        return;
    QWidget* page = section->makePage(
        PageContext{services_, commands_, *inspector_, services_.homeRegion, language_, *favorites_});
    // However wide its content would like to be, a page takes the room it is given.
    QSizePolicy policy = page->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    page->setSizePolicy(policy);
    detail_->layout()->addWidget(page);
    page_ = page;
}

const ShellSection* RootView::sectionOf(AppTab tab) const {
    const auto found = std::ranges::find(sections_, tab, &ShellSection::tab);
    return found == sections_.end() ? nullptr : &*found;
}

} // namespace tavlin
