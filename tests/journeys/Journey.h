// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Drives the real main window the way a person would: find widgets by object name, wait on conditions,
// press keys, and keep pictures of what was shown.

#include "app/AppServices.h"
#include "app/MainWindow.h"
#include "language/LanguageStore.h"
#include "tests/support/RunTask.h" // spinUntil, for waiting on what the window shows
#include "ui/shared/AppCommandCenter.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace tavlin::standins {
class StandInServer;
}

namespace tavlin::test {

class Journey {
public:
    // Shows the main window with the program's sections, or with `sections`, and waits until it is on
    // screen and active.
    Journey();
    explicit Journey(std::vector<ShellSection> sections);
    // `prepare` sees the services before the window is built on them.
    Journey(std::vector<ShellSection> sections, const std::function<void(AppServices&)>& prepare);
    ~Journey();

    MainWindow& window() { return window_; }
    // The program's services behind the window, built for this journey.
    AppServices& appServices() { return appServices_; }
    LanguageStore& language() { return appServices_.language; }
    AppCommandCenter& commands() { return commands_; }
    // The stand-in services every journey's window talks to, for scripting a failure.
    static standins::StandInServer& services();

    // The widget of that object name and type inside the window; fails the test when there is none.
    template <class Widget = QWidget>
    Widget* find(const QString& objectName) {
        auto* found = window_.findChild<Widget*>(objectName);
        EXPECT_NE(found, nullptr) << "no widget named " << objectName.toStdString();
        return found;
    }

    // Lets what the last step set off end: the shown pages have loaded (no loading ring is shown), their
    // answers and the icons their rows ask for as they are painted have arrived, and what is decoded or
    // drawn on the worker pool is done.
    void settle();
    // Saves the window as build/screens/<name>-<light|dark>-<width>x<height>.png and returns the path.
    QString screenshot(const QString& name);
    // Once the app icons shown have arrived, a picture in each look at 1180x800 and 960x620; the window is
    // left light at 1180x800.
    void screenshotsInEveryLook(const QString& name);

    // Runs the application's event loop, does `action` inside it, and tells whether the application then
    // quit on its own with status 0 within the guard time.
    bool quitsAfter(const std::function<void()>& action, int guardMs = 10000);

private:
    QMetaObject::Connection appearanceFollower_;
    AppCommandCenter commands_;
    AppServices appServices_; // after the stand-ins are in hosts.ini, which the services read
    MainWindow window_;
};

// Whether a text view shown inside `within` reads exactly `text`.
bool shows(const QWidget* within, const QString& text);

// The texts shown inside `within` that are not whole: cut with an ellipsis or past their lines, or reaching
// beyond `within`.
QStringList cutTexts(const QWidget* within);

// The shown widget of that name inside `within`: a replaced or popped one lingers hidden until its deferred
// deletion.
template <class Widget = QWidget>
Widget* shown(const QWidget* within, const QString& name) {
    for (auto* widget : within->findChildren<Widget*>(name))
        if (widget->isVisible())
            return widget;
    return nullptr;
}

} // namespace tavlin::test
