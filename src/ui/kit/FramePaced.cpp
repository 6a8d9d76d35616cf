// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/FramePaced.h"

#include "core/Completion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <deque>

namespace tavlin::kit {

namespace {

using detail::belowRepaint;

class FramePacer final : public QObject {
public:
    static FramePacer& shared() {
        static auto* pacer = new FramePacer(QCoreApplication::instance());
        return *pacer;
    }

    void finish() {
        while (!pieces_.empty())
            runOnePiece();
    }

    void add(QObject* owner, std::function<void()> work) {
        if (pieces_.empty())
            waiting_ = {};
        pieces_.push_back({owner, std::move(work)});
        postTurn();
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != turnEvent())
            return QObject::event(event);
        posted_ = false;
        // A part's layout is redone in the turn after the part, and only then is its repaint asked for;
        // the user's input is answered the same way: a piece waits for that frame.
        if (!waiting_.frameDue()) {
            runOnePiece();
            waiting_ = {};
        }
        if (!pieces_.empty())
            postTurn();
        return true;
    }

private:
    struct Piece {
        QPointer<QObject> owner;
        std::function<void()> work;
    };

    using QObject::QObject;

    static QEvent::Type turnEvent() {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    void postTurn() {
        if (posted_)
            return;
        posted_ = true;
        QCoreApplication::postEvent(this, new QEvent(turnEvent()), belowRepaint);
    }

    void runOnePiece() {
        while (!pieces_.empty()) {
            Piece piece = std::move(pieces_.front());
            pieces_.pop_front();
            if (piece.owner) {
                piece.work();
                return;
            }
        }
    }

    std::deque<Piece> pieces_;
    bool posted_ = false;
    detail::WaitingForFrame waiting_;
};

} // namespace

void finishFramePaced() {
    FramePacer::shared().finish();
}

void afterFrame(QObject* owner, std::function<void()> work) {
    FramePacer::shared().add(owner, std::move(work));
}

void showInThisTurn(QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    const bool keptHidden = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (parent && parent->isVisible() && !keptHidden)
        widget->show();
}

void deleteAfterFrame(QObject* object) {
    // As deleteLater() does, in the priority of the work that waits for the frame.
    QCoreApplication::postEvent(object, new QDeferredDeleteEvent, belowRepaint);
}

} // namespace tavlin::kit
