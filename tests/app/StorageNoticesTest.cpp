// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/StorageNotices.h"

#include "platform/Database.h"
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

// A database that opens for reading only is known before the window is there: the banner stands with
// the window's first frame, naming the file or its folder, before any change has failed.
TEST(StorageNotices, ADatabaseOpenedForReadingOnlyIsToldAtOnce) {
    using Lock = test::ReadOnlyFolder::Lock;
    for (const Lock lock : {Lock::filesOnly, Lock::folderAndFiles}) {
        const bool filesOnly = lock == Lock::filesOnly;
        SCOPED_TRACE(filesOnly ? "file" : "folder");
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("TavlinOnline"));
        const QString file = folder + QStringLiteral("/tavlin.sqlite");
        ASSERT_TRUE(QDir().mkpath(folder));
        {
            StorageStatus making;
            Database made(file, making);
        }
        StorageStatus status;
        test::ReadOnlyFolder locked(folder, lock);
        Database database(file, status);
        ASSERT_TRUE(database.isReadOnly());
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        StorageNotices notices(status, column, 0, &window);
        window.show();
        auto* banner = window.findChild<StorageBanner*>(QStringLiteral("storage.failing"));
        EXPECT_TRUE(banner->isVisible()) << "shown before any event is handled";
        EXPECT_TRUE(banner->message().contains(QDir::toNativeSeparators(filesOnly ? file : folder) +
                                               QStringLiteral("\u2069")))
            << qPrintable(banner->message());
        test::drainEvents();
        EXPECT_TRUE(banner->isVisible());
        EXPECT_EQ(status.lastFailure(), filesOnly ? SaveFailure::readOnlyFile : SaveFailure::readOnly);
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
