// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/SingleInstance.h"

#include "core/TaskScope.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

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
