// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppDetailActionBar.h"

#include "core/Format.h"
#include "core/WebAddress.h"
#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "treasure/TreasureScanCoordinator.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Button.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/ShareService.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>

namespace tavlin {

using namespace kit;

namespace AppDetailAction {

// Builds the competitor prompt, the share action and the scan subject from a listed app, and puts
// them behind either two plain buttons or one menu button. The menu button holds no scan state of
// its own: it asks the shared coordinator, compares app ids, and is rebuilt whenever the
// coordinator signals a change. Menu rows call back into the coordinator to start or stop, and the
// resulting signals bring the button up to date. Both forms use the same helper functions, so
// prompt and link are the same in either.
QString competitorPrompt(const RankingApp& app) {
    return format(
        localized("Analyze %@ by %@ as a competitor. Summarize its moat, pain points and unmet wishes "
                  "from reviews."),
        AppNameFormatter::displayName(app.name), app.developer);
}

// `onToast` is called without a check, so callers must pass a callable; an empty std::function
// would throw here.
void copyCompetitorPrompt(const RankingApp& app, const std::function<void(const QString&)>& onToast) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(competitorPrompt(app));
    onToast(localized("Copied to clipboard"));
}

void shareStoreLink(const RankingApp& app, const kit::ShareService& share) {
    // Without a usable address the call ends silently, with no toast or other sign to the user.
    if (const std::optional<QUrl> url = webAddress(app.storeURLString))
        share.present({ShareItem::link(url->toString())});
}

// The numeric id is the key by which a scan is matched to its app, so an app lacking one gives no
// value, and the menu then disables its scan rows.
std::optional<TreasureApp> treasureApp(const RankingApp& app) {
    const std::optional<std::int64_t> id = app.numericAppId();
    if (!id)
        return std::nullopt;
    TreasureApp treasure;
    treasure.appId = *id;
    treasure.name = app.name;
    treasure.developer = app.developer;
    treasure.artworkURLString = app.artworkURLString;
    treasure.genreName = app.category;
    treasure.storeURLString = app.storeURLString;
    return treasure;
}

} // namespace AppDetailAction

// The coordinator and the share service are kept as references and must outlive this widget; the
// app, region and toast callback are its own copies.
AppDetailActionsMenu::AppDetailActionsMenu(RankingApp app, StoreRegion region,
                                           TreasureScanCoordinator& coordinator,
                                           const kit::ShareService& share,
                                           std::function<void(const QString&)> onToast, QWidget* parent)
    : QWidget(parent)
    , app_(std::move(app))
    , region_(std::move(region))
    , coordinator_(coordinator)
    , share_(share)
    , onToast_(std::move(onToast)) {
    setObjectName(QStringLiteral("treasureMenu"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    // These four signals can share one loop because their member pointers have the same type. The
    // coordinator serves other apps too, so `refresh` also runs for scans that are not this app's,
    // and the id comparison sorts them out.
    for (auto signal :
         {&TreasureScanCoordinator::appChanged, &TreasureScanCoordinator::isScanningChanged,
          &TreasureScanCoordinator::isFinalizingChanged, &TreasureScanCoordinator::scanModeChanged})
        connect(&coordinator_, signal, this, &AppDetailActionsMenu::refresh);
    connect(&coordinator_, &TreasureScanCoordinator::reportSaved, this, [this](std::int64_t appId) {
        // An empty optional never equals a number, so an app without a numeric id raises no toast
        // for somebody else's report.
        if (app_.numericAppId() == appId)
            onToast_(localized("Saved to Research Reports"));
    });
    // The button is created in `refresh`, so without this call the widget would stay empty until
    // the coordinator's first signal.
    refresh();
}

bool AppDetailActionsMenu::isActive() const {
    const auto id = app_.numericAppId();
    // The order matters: the id and the coordinator's app are both tested before they are
    // dereferenced.
    return id && coordinator_.app() && coordinator_.app()->appId == *id &&
           (coordinator_.isScanning() || coordinator_.isFinalizing());
}

QString AppDetailActionsMenu::titleText() const {
    const auto id = app_.numericAppId();
    const bool mine = id && coordinator_.app() && coordinator_.app()->appId == *id;
    // Finalizing is tested before scanning, so it wins if both flags are set. While a different
    // app is being scanned, `mine` is false and the idle title shows.
    if (mine && coordinator_.isFinalizing())
        return localized("Analyzing…");
    if (mine && coordinator_.isScanning())
        return coordinator_.scanMode() == TreasureScanMode::deep ? localized("Deep Analysis")
                                                                 : localized("Scanning Reviews");
    return localized("Review Treasure");
}

QMenu* AppDetailActionsMenu::makeMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("treasureMenuItems"));
    const auto treasure = AppDetailAction::treasureApp(app_);
    // `start` returns a closure for one mode. Each closure holds its own copy of the scan subject,
    // so it does not depend on this function's locals when the row is chosen later.
    const auto start = [this, treasure](TreasureScanMode mode) {
        return [this, treasure, mode] {
            if (treasure)
                coordinator_.start(*treasure, mode, {region_.code()});
        };
    };
    std::vector<MenuItem> scans{
        {localized("Standard Scan"), Symbol("binoculars"), start(TreasureScanMode::standard)},
        {localized("Deep Analysis"), Symbol("sparkle.magnifyingglass"), start(TreasureScanMode::deep)}};
    // The stop row is appended third, which keeps the two start rows in the first two places that
    // the enabling step below relies on.
    if (isActive())
        scans.push_back({.title = localized("Stop and Show Results"),
                         .symbol = Symbol("stop.circle"),
                         .action = [this] { coordinator_.stop(); },
                         .destructive = true});
    addMenuItems(*menu, scans, this);
    // Nothing but the two start rows depends on the numeric id; stopping, the prompt and the link
    // stay available.
    for (QAction* action : menu->actions().mid(0, 2))
        action->setEnabled(treasure.has_value());
    menu->addSeparator();
    addMenuItems(*menu,
                 {{localized("Send to AI"), Symbol("paperplane.fill"),
                   [this] { AppDetailAction::copyCompetitorPrompt(app_, onToast_); }},
                  {localized("Export"), Symbol("square.and.arrow.up"),
                   [this] { AppDetailAction::shareStoreLink(app_, share_); }}},
                 this);
    return menu;
}

void AppDetailActionsMenu::refresh() {
    // Deferred deletion keeps the old button alive until control returns to the event loop, so a
    // refresh set off while its click is still being handled does not destroy it under the
    // handler.
    if (label_)
        label_->deleteLater();
    // The spinner replaces the icon under the same condition that adds the stop row, so the button
    // and its menu agree.
    View leading =
        isActive() ? View(new Spinner(14)) : View(SymbolIcon{"binoculars.fill", 13, Color::onAccent});
    QWidget* content = Backdrop{{.fill = Color::accentFill,
                                 .stroke = std::nullopt,
                                 .cornerRadius = 8,
                                 .padding = Insets::symmetric(12, 6)},
                                Row{{.spacing = 4, .align = Align::center},
                                    leading,
                                    Text{titleText(), Font::appName, Color::onAccent}.lines(1),
                                    Stretch{},
                                    SymbolIcon{"chevron.down", 10, Color::onAccent}}}
                           .build();
    auto* button = new PressableArea(content, localized("Review Treasure"));
    button->setObjectName(QStringLiteral("treasureMenuButton"));
    // A new menu is built at each click, so its rows reflect the scan's state at that moment.
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        QMenu* menu = makeMenu();
        // The menu is a child of this widget and would otherwise pile up with each click. Because
        // the deletion waits for the event loop, the action of the chosen row can still run after
        // the menu hides.
        connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        popUpUnder(*menu, *button);
    });
    layout()->addWidget(button);
    label_ = button;
}

AppDetailActionBar::AppDetailActionBar(RankingApp app, StoreRegion region, bool showsTreasureHunt,
                                       TreasureScanCoordinator& treasureScans, const kit::ShareService& share,
                                       std::function<void(const QString&)> onToast, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("actionBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    // The menu already contains the prompt and link actions, so the two plain buttons are left out
    // when it is shown.
    if (showsTreasureHunt) {
        layout->addWidget(new AppDetailActionsMenu(app, region, treasureScans, share, onToast));
        return;
    }
    // The closure owns copies of the app and the callback, since the constructor's parameters are
    // gone by the time of a click.
    QWidget* send = Button{localized("Send to AI"),
                           [app, onToast] { AppDetailAction::copyCompetitorPrompt(app, onToast); }}
                        .symbol("paperplane.fill")
                        .name(QStringLiteral("sendToAI"))
                        .build();
    send->setToolTip(localized("Copy a competitor analysis prompt"));
    send->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QWidget* exportLink =
        Button{localized("Export"), [app, &share] { AppDetailAction::shareStoreLink(app, share); },
               ButtonKind::secondary}
            .symbol("square.and.arrow.up")
            .name(QStringLiteral("exportLink"))
            .build();
    exportLink->setToolTip(localized("Share the App Store link"));
    // The stretch factor gives spare width to the prompt button; the export button keeps its own
    // size.
    layout->addWidget(send, 1);
    layout->addWidget(exportLink);
}

// The line along the top edge is drawn after the fill, which would otherwise cover it.
void AppDetailActionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color(this, Color::surfaceElevated, 0.92));
    painter.setPen(color(this, Color::cardStroke));
    painter.drawLine(rect().topLeft(), rect().topRight());
}

} // namespace tavlin
