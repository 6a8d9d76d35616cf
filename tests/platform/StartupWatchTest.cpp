// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/StartupWatch.h"

#include "tests/support/RunTask.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <mutex>

using namespace tavlin;

namespace {

std::mutex logMutex;
QStringList logged;

void recordAppLines(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (qstrcmp(context.category, "tavlin.app") != 0)
        return;
    const std::scoped_lock lock(logMutex);
    logged.append(message);
}

QStringList loggedSoFar() {
    const std::scoped_lock lock(logMutex);
    return logged;
}

} // namespace

// A slow start says what it waits for, from a thread of its own, and then that the window came up; a
// quick one says nothing.
TEST(StartupWatch, ASlowStartSaysWhatItWaitsForAndAQuickOneIsSilent) {
    const QtMessageHandler previous = qInstallMessageHandler(recordAppLines);
    {
        StartupWatch quick(std::chrono::seconds(30));
        quick.waitingFor("the database");
        quick.windowShown();
    }
    EXPECT_TRUE(loggedSoFar().isEmpty());
    {
        StartupWatch slow(std::chrono::milliseconds(20));
        slow.waitingFor("the keyring");
        ASSERT_TRUE(test::spinUntil([] { return !loggedSoFar().isEmpty(); }, 5000));
        EXPECT_TRUE(loggedSoFar().first().contains(QStringLiteral("waiting for the keyring")))
            << qPrintable(loggedSoFar().first());
        slow.windowShown();
        ASSERT_TRUE(test::spinUntil(
            [] { return loggedSoFar().last().contains(QStringLiteral("window is up")); }, 5000));
    }
    qInstallMessageHandler(previous);
}
