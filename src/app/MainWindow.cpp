#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>

namespace tavlin {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Tavlin Online"));
    resize(1180, 800);
    auto* quit = new QAction(this);
    // Bound by hand: the standard Quit key depends on the desktop's keyboard scheme and is missing in some.
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit, &QAction::triggered, qApp, &QApplication::quit);
    addAction(quit);
}

} // namespace tavlin
