// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/MainWindow.h"

#include "app/AppServices.h"
#include "app/RootView.h"
#include "app/ShellSection.h"
#include "app/ShellShortcuts.h"
#include "language/LanguageStore.h"
#include "language/Localized.h"
#include "ui/shared/AppCommandCenter.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>

namespace tavlin {

MainWindow::MainWindow(AppServices& services, LanguageStore& language, AppCommandCenter& commands,
                       std::vector<ShellSection> sections, QWidget* parent)
    : QMainWindow(parent)
    , language_(language)
    , commands_(commands)
    , root_(new RootView(services, language, commands, std::move(sections)))
    , frame_(services.defaults, QStringLiteral("tavlin.mainWindow.frame")) {
    setObjectName(QStringLiteral("main"));
    setCentralWidget(root_);
    root_->focusDetail();
    contentMinimum_ = root_->minimumSize();
    placeOnScreen();
    addCommands();
    retitle();
    connect(&language_, &LanguageStore::codeChanged, this, &MainWindow::retitle);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::saveFrame);
}

namespace {

constexpr QSize defaultSize(1180, 800);

std::vector<ScreenArea> screenAreas() {
    std::vector<ScreenArea> areas;
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* screen : screens)
        areas.push_back({screen->name(), screen->availableGeometry()});
    return areas;
}

} // namespace

void MainWindow::placeOnScreen() {
    const WindowPlacement placed =
        placeWindow(frame_.read(), screenAreas(), defaultSize, contentMinimum_, QMargins());
    root_->setMinimumSize(placed.minimum);
    setGeometry(placed.geometry);
    if (placed.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

QMargins MainWindow::desktopFrame() const {
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void MainWindow::followFrame() {
    frameCheckQueued_ = false;
    if (!isVisible())
        return;
    const QMargins frame = desktopFrame();
    if (placedWithin_ == frame)
        return;
    placedWithin_ = frame;
    keepOnScreen(frame);
}

void MainWindow::keepOnScreen(QMargins frame) {
    if (!screen())
        return;
    const bool filling = isMaximized() || isFullScreen();
    const QRect inner = filling ? normalGeometry() : geometry();
    const WindowFrame now{screen()->name(), inner.x(), inner.y(), inner.width(), inner.height(), filling};
    const WindowPlacement placed = placeWindow(now, screenAreas(), defaultSize, contentMinimum_, frame);
    // A maximised window on a small screen is as tall as the screen less the title bar: its content must
    // fit there too, or the desktop leaves its bottom below the screen.
    root_->setMinimumSize(placed.minimum);
    // The window's own minimum follows its content's at the next layout pass, and would hold the new size
    // back until then.
    layout()->activate();
    if (!filling && placed.geometry != inner)
        setGeometry(placed.geometry);
}

void MainWindow::saveFrame() {
    if (!screen())
        return;
    const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    frame_.write({screen()->name(), normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()});
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveFrame();
    QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (QWindow* window = windowHandle())
        window->installEventFilter(this); // installed once however often it is shown
}

// The frame is known by the time the window is exposed, and changes with the window's state; a move or a
// resize of the user's own changes no frame and is left as it is.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && !frameCheckQueued_) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            frameCheckQueued_ = true;
            QMetaObject::invokeMethod(this, &MainWindow::followFrame, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::addCommands() {
    const auto add = [this](const char* name, const QKeySequence& keys, auto effect) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, effect);
        addAction(action);
        return action;
    };
    // The command comes with the Settings page; until then Ctrl+, would lead nowhere.
    if (root_->hasSection(AppTab::settings))
        add("command.settings", ShellShortcuts::settings(),
            [this] { commands_.setSelectedTab(AppTab::settings); });
    add("command.refresh", ShellShortcuts::refresh(), [this] { commands_.requestRefresh(); });
    if (shellOffers().appSearch)
        add("command.search", ShellShortcuts::search(), [this] { commands_.requestSearch(); });
    add("command.sidebar", ShellShortcuts::toggleSidebar(), [this] { root_->toggleSidebar(); });
    // Bound by hand: the standard Quit key depends on the desktop's keyboard scheme and is missing in some.
    auto* quit = add("command.quit", ShellShortcuts::quit(), [] { QApplication::quit(); });
    quit->setShortcutContext(Qt::ApplicationShortcut);
}

void MainWindow::retitle() {
    setLayoutDirection(language_.layoutDirection());
    setWindowTitle(localized("Tavlin Online"));
    const auto name = [this](const char* objectName, const QString& text) {
        if (auto* action = findChild<QAction*>(QString::fromLatin1(objectName)))
            action->setText(text);
    };
    name("command.settings", localized("Settings"));
    name("command.refresh", localized("Refresh"));
    name("command.search", localized("Search Apps"));
    name("command.sidebar", localized("Toggle Sidebar"));
    name("command.quit", localized("Quit"));
}

} // namespace tavlin
