// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/StorageNotices.h"

#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tavlin;

// Saves that keep failing where the program may not write say so, and name the folder, or the database
// file when only the file may not be written.
TEST(StorageNotices, AFolderOrFileThatMayNotBeWrittenIsNamed) {
    using Lock = test::ReadOnlyFolder::Lock;
    const struct {
        const char* what;
        Lock lock;
        SaveFailure failure;
        const char* opening;
        bool namesTheFile;
    } cases[] = {
        {"folder", Lock::folderAndFiles, SaveFailure::readOnly,
         "Tavlin Online can't write to its data folder", false},
        {"file", Lock::filesOnly, SaveFailure::readOnlyFile, "Tavlin Online can't write to its data file",
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("TavlinOnline"));
        const QString file = folder + QStringLiteral("/tavlin.sqlite");
        ASSERT_TRUE(QDir().mkpath(folder));
        {
            QFile database(file);
            ASSERT_TRUE(database.open(QIODevice::WriteOnly));
        }
        StorageStatus status;
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        StorageNotices notices(status, column, 0, &window);
        window.show();
        {
            test::ReadOnlyFolder locked(folder, test.lock);
            for (int failure = 0; failure < 2; ++failure)
                status.reportFailure(file);
        }
        auto* banner = window.findChild<StorageBanner*>(QStringLiteral("storage.failing"));
        ASSERT_TRUE(test::spinUntil([&] { return banner->isVisible(); }));
        EXPECT_EQ(status.lastFailure(), test.failure);
        EXPECT_TRUE(banner->message().startsWith(QString::fromLatin1(test.opening)))
            << qPrintable(banner->message());
        EXPECT_TRUE(banner->message().contains(QDir::toNativeSeparators(test.namesTheFile ? file : folder) +
                                               QStringLiteral("\u2069")))
            << qPrintable(banner->message());
        EXPECT_EQ(StorageNotices::toastText(test.failure).contains(QStringLiteral("file")),
                  test.namesTheFile);
    }
}

// Rank tables the program did not make are told once, however often the history is asked for, and the
// window says what is not kept; saving fails nowhere, so nothing says the disk refuses changes.
TEST(StorageNotices, AHistoryThatIsNotKeptIsToldOnce) {
    StorageStatus status;
    status.reportHistoryNotKept(); // before the window is there
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    StorageNotices notices(status, column, 0, &window);
    window.show();
    auto* banner = window.findChild<StorageBanner*>(QStringLiteral("storage.historyNotKept"));
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->message(), StorageNotices::historyNotKeptText());
    EXPECT_TRUE(banner->message().contains(QStringLiteral("chart history")));
    banner->hide();
    status.reportHistoryNotKept();
    test::drainEvents();
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(window.findChild<StorageBanner*>(QStringLiteral("storage.failing"))->isVisible());
}
