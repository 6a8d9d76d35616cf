// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

class QMenu;
class QWidget;

// A user that follows a script of steps in a running program: each step waits until what it needs is
// there, then acts. It looks a few times a frame from a timer of its own; what it does is posted, so that
// the program handles every click and every typed text as an event of its own from the event loop.
class ScriptedUser final : public QObject {
public:
    using Check = std::function<bool()>;
    using Act = std::function<void()>;

    // `failed` is given the step that waited longer than its patience.
    explicit ScriptedUser(std::function<void(const QString&)> failed);

    void then(QString what, Check ready, Act act = {},
              std::chrono::milliseconds patience = std::chrono::seconds(60));
    // A step that only waits.
    void waitUntil(QString what, Check ready, std::chrono::milliseconds patience = std::chrono::seconds(60));
    void start();
    const QTimer& timer() const { return timer_; }
    const QString& currentStep() const;

    // The shown widget of that name, or null.
    static QWidget* shown(const QString& objectName);
    static void click(QWidget* widget);
    static void clickAt(QWidget* widget, QPoint where);
    static void pressKey(QWidget* widget, Qt::Key key);
    // Picks the entry at `index` of an open menu.
    static void pick(QMenu* menu, int index);
    // Posts `change` to run as an event delivered to `receiver`.
    static void postTo(QObject* receiver, std::function<void()> change);

private:
    struct Step {
        QString what;
        Check ready;
        Act act;
        int patienceTicks = 0;
    };

    void tick();

    std::function<void(const QString&)> failed_;
    std::vector<Step> steps_;
    std::size_t current_ = 0;
    int waited_ = 0;
    QTimer timer_;
};
