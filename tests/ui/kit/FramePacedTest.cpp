// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/FramePaced.h"

#include "core/Completion.h"
#include "tests/support/RunTask.h"
#include "ui/kit/Bound.h"
#include "ui/kit/LazyColumn.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// A window whose button adds a line to it, and which notes when it is drawn.
class Window final : public QWidget {
public:
    explicit Window(std::vector<QString>& log)
        : log_(log)
        , button_(new QPushButton(QStringLiteral("Add a line"))) {
        auto* lines = new QVBoxLayout(this);
        lines->addWidget(button_);
        QObject::connect(button_, &QPushButton::clicked, this, [this, lines] {
            log_.push_back(QStringLiteral("click"));
            lines->addWidget(new QLabel(QStringLiteral("A new line")));
            lineAdded_ = true;
        });
        resize(320, 200);
    }

    void click() {
        const QPoint middle = button_->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                button_, new QMouseEvent(type, middle, button_->mapToGlobal(middle), Qt::LeftButton,
                                         type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                         Qt::NoModifier));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (lineAdded_)
            log_.push_back(QStringLiteral("frame"));
        lineAdded_ = false;
    }

private:
    std::vector<QString>& log_;
    QPushButton* button_;
    bool lineAdded_ = false;
};

struct Waiting {
    const char* name;
    std::function<void(QObject* owner, std::function<void()> work)> hand;
};

} // namespace

// Work handed to the GUI thread just as the user clicks (a result from a worker, a part a screen builds
// later) comes after the click's new layout is on screen, not between the click and its frame.
TEST(FramePaced, WorkThatCanWaitComesAfterTheFrameOfAClick) {
    const Waiting ways[] = {
        {"a result", [](QObject*, std::function<void()> work) { detail::runOnMainThread(std::move(work)); }},
        {"a paced piece", [](QObject* owner, std::function<void()> work) { kit::afterFrame(owner, work); }},
    };
    for (const Waiting& way : ways) {
        SCOPED_TRACE(way.name);
        std::vector<QString> log;
        Window window(log);
        window.show();
        test::drainEvents();
        window.click();
        way.hand(&window, [&log] { log.push_back(QStringLiteral("work")); });
        ASSERT_TRUE(test::spinUntil([&] { return log.size() >= 3; }, 5000));
        EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("click"), QStringLiteral("frame"),
                                             QStringLiteral("work")}));
    }
}

// However busy the screen stays, waiting work goes on after a few turns.
TEST(FramePaced, ABusyScreenHoldsWaitingWorkOnlyAFewTurns) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    window.show();
    test::drainEvents();
    bool ran = false;
    detail::runOnMainThread([&ran] { ran = true; });
    int turns = 0;
    while (!ran && turns < 10) {
        // A new layout every turn, as an animation that keeps resizing a part would ask for.
        layout->addWidget(new QLabel(QStringLiteral("line")));
        QCoreApplication::processEvents();
        ++turns;
    }
    EXPECT_TRUE(ran);
    EXPECT_LE(turns, 5);
}

// A page put away while another is put up goes after the new one's frame, and as deleteLater() would.
TEST(FramePaced, APageDeletedAfterTheFrameGoesAsADeferredDelete) {
    auto* page = new QWidget;
    QPointer<QWidget> watched(page);
    kit::deleteAfterFrame(page);
    ASSERT_TRUE(watched);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched);
}

// What a later turn adds to a shown screen is shown in that turn, not in one more turn of Qt's own where
// the shows of everything added meanwhile would come one after another before the frame.
TEST(FramePaced, PartsAddedInALaterTurnAreShownInThatTurn) {
    QWidget window;
    auto* lines = new QVBoxLayout(&window);
    QWidget* later = kit::Later{kit::View(new QLabel(QStringLiteral("A lower part")))}.build();
    lines->addWidget(later);
    auto* cards = new kit::LazyView(new QVBoxLayout, 2 * kit::LazyView::itemsPerTurn, [](std::size_t index) {
        return kit::View(new QLabel(QStringLiteral("Card %1").arg(index)));
    });
    lines->addWidget(cards);
    window.show();
    QCoreApplication::sendPostedEvents(); // Qt's own show of what was added before the window was shown
    kit::finishFramePaced();

    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1 + qsizetype(cards->built()));
    ASSERT_GT(cards->built(), kit::LazyView::itemsPerTurn);
    for (const QLabel* label : labels)
        EXPECT_TRUE(label->isVisible()) << label->text().toStdString();
}
