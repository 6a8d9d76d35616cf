// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Completion.h"

#include <QEvent>
#include <QThread>
#include <atomic>

namespace tavlin::detail {

namespace {

std::atomic<std::uint64_t> activity{0};

// Counts the input and the layouts of the GUI thread; it watches from its first use on that thread.
class ActivityWatch final : public QObject {
public:
    static void start() {
        static auto* watch = [] {
            auto* made = new ActivityWatch(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(made);
            return made;
        }();
        Q_UNUSED(watch);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::LayoutRequest:
            activity.fetch_add(1, std::memory_order_relaxed);
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;
};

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

    std::function<void()> take() { return std::move(work_); }

    WaitingForFrame waiting;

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
        auto* work = static_cast<WorkEvent*>(event);
        if (work->waiting.frameDue()) {
            auto* again = new WorkEvent(work->take());
            again->waiting = work->waiting;
            QCoreApplication::postEvent(this, again, belowRepaint);
            return true;
        }
        work->run();
        return true;
    }
};

} // namespace

WaitingForFrame::WaitingForFrame()
    : seen_(activity.load(std::memory_order_relaxed)) {
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        ActivityWatch::start();
}

bool WaitingForFrame::frameDue() {
    ActivityWatch::start();
    const std::uint64_t now = activity.load(std::memory_order_relaxed);
    if (now == seen_ || turnsWaited_ >= mostTurns)
        return false;
    seen_ = now;
    ++turnsWaited_;
    return true;
}

void resumeOnMainThread(std::coroutine_handle<> handle) {
    runOnMainThread([handle] { handle.resume(); });
}

// A result that comes in while the screen answers the user (input, then the new layout, then its frame)
// is taken in after that frame, so that what the user did shows first.
void runOnMainThread(std::function<void()> work) {
    QCoreApplication::postEvent(&MainThreadRunner::instance(), new WorkEvent(std::move(work)), belowRepaint);
}

} // namespace tavlin::detail
