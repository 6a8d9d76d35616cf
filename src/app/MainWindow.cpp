// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/MainWindow.h"

#include "app/RootView.h"
#include "app/ShellSection.h"
#include "app/ShellShortcuts.h"
#include "language/LanguageStore.h"
#include "language/Localized.h"
#include "ui/shared/AppCommandCenter.h"

#include <QAction>
#include <QApplication>

namespace tavlin {

MainWindow::MainWindow(AppServices& services, LanguageStore& language, AppCommandCenter& commands,
                       std::vector<ShellSection> sections, QWidget* parent)
    : QMainWindow(parent)
    , language_(language)
    , commands_(commands)
    , root_(new RootView(services, language, commands, std::move(sections))) {
    setObjectName(QStringLiteral("main"));
    setCentralWidget(root_);
    root_->focusDetail();
    resize(1180, 800);
    addCommands();
    retitle();
    connect(&language_, &LanguageStore::codeChanged, this, &MainWindow::retitle);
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
