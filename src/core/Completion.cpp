// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Completion.h"

#include <QEvent>
#include <QThread>

namespace tavlin::detail {

namespace {

// A piece of work that travels to the GUI thread as an event.
class WorkEvent final : public QEvent {
public:
    explicit WorkEvent(std::function<void()> work)
        : QEvent(type())
        , work_(std::move(work)) {}

    static QEvent::Type type() {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }

    void run() { work_(); }

private:
    std::function<void()> work_;
};

class MainThreadRunner final : public QObject {
public:
    static MainThreadRunner& instance() {
        static auto* runner = [] {
            auto* made = new MainThreadRunner;
            made->moveToThread(QCoreApplication::instance()->thread());
            return made;
        }();
        return *runner;
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != WorkEvent::type())
            return QObject::event(event);
        static_cast<WorkEvent*>(event)->run();
        return true;
    }
};

} // namespace

void resumeOnMainThread(std::coroutine_handle<> handle) {
    runOnMainThread([handle] { handle.resume(); });
}

// Behind the window's repaint: a result that comes in while the screen has a frame to draw is taken in
// after that frame, so what the user did last shows first.
void runOnMainThread(std::function<void()> work) {
    QCoreApplication::postEvent(&MainThreadRunner::instance(), new WorkEvent(std::move(work)),
                                belowRepaint);
}

} // namespace tavlin::detail
