// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ScriptedUser.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace {

constexpr int tickMs = 25;

void postMouse(QWidget* widget, QEvent::Type type, QPointF where) {
    // The held buttons are those left after the event, so a release reports none while a press
    // includes the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // The event queue takes ownership of a posted event, so it has to come from the heap.
    QCoreApplication::postEvent(widget, new QMouseEvent(type, where, widget->mapToGlobal(where),
                                                        Qt::LeftButton, held, Qt::NoModifier));
}

} // namespace

ScriptedUser::ScriptedUser(std::function<void(const QString&)> failed)
    : failed_(std::move(failed)) {
    timer_.callOnTimeout([this] { tick(); });
}

void ScriptedUser::then(QString what, Check ready, Act act, std::chrono::milliseconds patience) {
    // Patience is kept in whole ticks: 60 seconds become 60000 / 25 = 2400, and anything under 25
    // ms becomes 0, which fails at the first look that finds the step not ready.
    steps_.push_back({std::move(what), std::move(ready), std::move(act), int(patience.count() / tickMs)});
}

void ScriptedUser::waitUntil(QString what, Check ready, std::chrono::milliseconds patience) {
    then(std::move(what), std::move(ready), {}, patience);
}

void ScriptedUser::start() {
    timer_.start(tickMs);
}

const QString& ScriptedUser::currentStep() const {
    static const QString finished = QStringLiteral("finished");
    return current_ < steps_.size() ? steps_[current_].what : finished;
}

void ScriptedUser::tick() {
    // A script that has run out stops the timer, so steps added after that wait for another
    // `start`.
    if (current_ >= steps_.size()) {
        timer_.stop();
        return;
    }
    Step& step = steps_[current_];
    if (!step.ready()) {
        if (++waited_ > step.patienceTicks) {
            timer_.stop();
            failed_(step.what);
        }
        return;
    }
    waited_ = 0;
    // Moves on before acting: should the action run an event loop of its own, a tick inside it
    // looks at the next step instead of repeating this one.
    ++current_;
    if (step.act)
        step.act();
}

QWidget* ScriptedUser::shown(const QString& objectName) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == objectName && widget->isVisible())
            return widget;
    return nullptr;
}

void ScriptedUser::click(QWidget* widget) {
    clickAt(widget, widget->rect().center());
}

void ScriptedUser::clickAt(QWidget* widget, QPoint where) {
    postMouse(widget, QEvent::MouseButtonPress, where);
    postMouse(widget, QEvent::MouseButtonRelease, where);
}

void ScriptedUser::pressKey(QWidget* widget, Qt::Key key) {
    // The key event carries no text, so it serves for keys such as Escape, not for typing letters.
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void ScriptedUser::pick(QMenu* menu, int index) {
    // As a click on an entry does: the menu closes, then its action fires.
    postTo(menu, [menu, index] {
        // `value` gives null for an index outside the menu, which then just closes.
        QAction* action = menu->actions().value(index);
        menu->close();
        if (action)
            action->trigger();
    });
}

void ScriptedUser::postTo(QObject* receiver, std::function<void()> change) {
    // Queued even within the same thread; if the receiver is destroyed first, the change is
    // dropped, so `pick` can capture its menu.
    QMetaObject::invokeMethod(receiver, std::move(change), Qt::QueuedConnection);
}
