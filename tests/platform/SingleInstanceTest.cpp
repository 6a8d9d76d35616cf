// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/SingleInstance.h"

#include "core/TaskScope.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

using namespace tavlin;
using Role = SingleInstance::Role;

namespace {
QString socketPath(const char* name) {
    return test::TestHome::root() + QStringLiteral("/runtime/") + QString::fromLatin1(name);
}
} // namespace

TEST(SingleInstance, SecondLaunchAsksTheFirstToComeForward) {
    EXPECT_TRUE(
        SingleInstance::defaultSocketPath().startsWith(test::TestHome::root() + QStringLiteral("/runtime/")));
    const QString path = socketPath("two-objects.socket");
    auto first = std::make_unique<SingleInstance>(path);
    int activations = 0;
    QObject::connect(first.get(), &SingleInstance::activationRequested, [&] { ++activations; });
    EXPECT_EQ(test::runTask(first->claim({})), Role::primary);

    SingleInstance second(path);
    EXPECT_EQ(test::runTask(second.claim({})), Role::secondary);
    EXPECT_TRUE(test::spinUntil([&] { return activations == 1; }));
    EXPECT_EQ(test::runTask(SingleInstance(path).claim({})), Role::secondary);
    EXPECT_TRUE(test::spinUntil([&] { return activations == 2; }));

    first.reset(); // a clean exit frees the place
    EXPECT_EQ(test::runTask(SingleInstance(path).claim({})), Role::primary);
}

TEST(SingleInstance, CrashedRunIsTakenOver) {
    const QString path = socketPath("crashed.socket");
    QProcess holder;
    holder.start(QStringLiteral(TAVLIN_INSTANCE_HOLDER), {path});
    ASSERT_TRUE(holder.waitForFinished(20000));
    EXPECT_EQ(holder.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(holder.readAllStandardOutput().trimmed(), "primary");
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".lock")));

    SingleInstance next(path);
    int activations = 0;
    QObject::connect(&next, &SingleInstance::activationRequested, [&] { ++activations; });
    EXPECT_EQ(test::runTask(next.claim({})), Role::primary);
    EXPECT_EQ(test::runTask(SingleInstance(path).claim({})), Role::secondary);
    EXPECT_TRUE(test::spinUntil([&] { return activations == 1; }));
}

// A launch while the first instance quits, answering no more but not yet done with its files, waits for
// it to end and then takes its place.
TEST(SingleInstance, ALaunchWhileTheFirstQuitsTakesOverOnceItHasEnded) {
    const QString path = socketPath("quitting.socket");
    auto first = std::make_unique<SingleInstance>(path);
    ASSERT_EQ(test::runTask(first->claim({})), Role::primary);
    first->stopAnswering();
    bool firstEnded = false;
    QTimer::singleShot(600, [&] {
        first.reset();
        firstEnded = true;
    });
    SingleInstance next(path);
    EXPECT_EQ(test::runTask(next.claim({})), Role::primary);
    EXPECT_TRUE(firstEnded);
}

// A first instance whose quit takes seconds (a slow disk's flush) is waited for, far beyond a few tries, and
// its place taken once it has ended; one that neither answers nor ends is given up on after the longest
// wait, and the launch says so rather than ending without a word. The wait runs on the shared clock.
TEST(SingleInstance, ALaunchWaitsForASlowQuitAndTellsOfOneThatNeverEnds) {
    using namespace std::chrono_literals;
    const QString path = socketPath("slow-quit.socket");
    const struct {
        const char* what;
        std::optional<std::chrono::milliseconds> firstEndsAfter;
        Role role;
    } cases[] = {
        {"ends after 6 s", 6s, Role::primary},
        {"never ends", std::nullopt, Role::unanswered},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        test::ScopedManualClock clock;
        const QDateTime started = clock.clock.now();
        auto first = std::make_unique<SingleInstance>(path);
        ASSERT_EQ(test::runTask(first->claim({})), Role::primary);
        first->stopAnswering();
        SingleInstance next(path);
        std::vector<qint64> saidItIsLongAfter;
        QObject::connect(&next, &SingleInstance::waitingLong,
                         [&] { saidItIsLongAfter.push_back(started.msecsTo(clock.clock.now())); });
        test::TaskOutcome<Role> claimed;
        auto watcher = test::watchTask(next.claim({}), claimed);
        while (!claimed.finished && clock.clock.now() < started.addSecs(60)) {
            ASSERT_TRUE(test::spinUntil([&] { return claimed.finished || clock.clock.sleepers() > 0; }));
            if (first && test.firstEndsAfter &&
                clock.clock.now() >= started.addMSecs(test.firstEndsAfter->count()))
                first.reset();
            clock.clock.advance(200ms);
        }
        ASSERT_TRUE(test::spinUntil([&] { return claimed.finished; }));
        EXPECT_EQ(claimed.take(), test.role);
        const qint64 waited = started.msecsTo(clock.clock.now());
        if (test.firstEndsAfter)
            EXPECT_LE(waited, test.firstEndsAfter->count() + 400);
        else
            EXPECT_GE(waited, std::chrono::milliseconds(SingleInstance::longestWait).count());
        // Said once, as soon as the quiet wait is over, while the claim goes on.
        ASSERT_EQ(saidItIsLongAfter.size(), 1U);
        EXPECT_GE(saidItIsLongAfter[0], std::chrono::milliseconds(SingleInstance::quietWait).count());
        EXPECT_LE(saidItIsLongAfter[0], std::chrono::milliseconds(SingleInstance::quietWait).count() + 400);
    }
}
