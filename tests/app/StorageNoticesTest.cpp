// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/StorageNotices.h"

#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/RunTask.h"

#include <QDir>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tavlin;

// Saves that keep failing in a folder the program may not write say so, and name the folder.
TEST(StorageNotices, AFolderThatMayNotBeWrittenIsNamed) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("TavlinOnline"));
    ASSERT_TRUE(QDir().mkpath(folder));
    StorageStatus status;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    StorageNotices notices(status, column, 0, &window);
    window.show();
    {
        test::ReadOnlyFolder locked(folder);
        for (int failure = 0; failure < 2; ++failure)
            status.reportFailure(folder + QStringLiteral("/tavlin.sqlite"));
    }
    auto* banner = window.findChild<StorageBanner*>(QStringLiteral("storage.failing"));
    ASSERT_TRUE(test::spinUntil([&] { return banner->isVisible(); }));
    EXPECT_EQ(status.lastFailure(), SaveFailure::readOnly);
    EXPECT_TRUE(banner->message().startsWith(QStringLiteral("Tavlin Online can't write to its data folder")));
    EXPECT_TRUE(banner->message().contains(QDir::toNativeSeparators(folder)))
        << qPrintable(banner->message());
}
