#include "platform/FileWriter.h"

#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

QString freshFolder() {
    return test::TestHome::root() + QStringLiteral("/files-") + QUuid::createUuid().toString(QUuid::Id128);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(FileWriter, WritesCreateFoldersAndLandInOrder) {
    FileWriter writer;
    const QString path = freshFolder() + QStringLiteral("/a/b/cache.json");
    for (int i = 0; i < 100; ++i)
        writer.writeLater(path, QByteArray::number(i));
    // A read through the writer comes after the writes asked for before it.
    auto read = test::runTask(writer.read(path));
    ASSERT_TRUE(read.hasValue());
    EXPECT_EQ(*read, "99");
    auto written = test::runTask(writer.write(path, "last"));
    EXPECT_TRUE(written.hasValue());
    EXPECT_EQ(contents(path), "last");
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("cache.json")});
}

TEST(FileWriter, AFailedWriteSaysWhyAndReadsTellMissingFromUnreadable) {
    FileWriter writer;
    const QString folder = freshFolder();
    QDir().mkpath(folder);
    QFile blocker(folder + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto written = test::runTask(writer.write(folder + QStringLiteral("/blocker/inside.json"), "x"));
    ASSERT_FALSE(written.hasValue());
    EXPECT_TRUE(written.error().contains(QStringLiteral("inside.json"))) << qPrintable(written.error());

    auto missing = test::runTask(writer.read(folder + QStringLiteral("/none.json")));
    ASSERT_FALSE(missing.hasValue());
    EXPECT_EQ(missing.error(), AtomicFile::ReadFailure::missing);
    auto folderRead = test::runTask(writer.read(folder));
    ASSERT_FALSE(folderRead.hasValue());
    EXPECT_EQ(folderRead.error(), AtomicFile::ReadFailure::unreadable);
}

TEST(FileWriter, AStoppedCallerStopsWaitingButTheWriteStillHappens) {
    FileWriter writer;
    const QString path = freshFolder() + QStringLiteral("/report.json");
    std::stop_source stop;
    auto task = writer.write(path, "kept", stop.get_token());
    stop.request_stop();
    EXPECT_THROW((void)test::runTask(std::move(task)), Cancelled);
    writer.flush();
    EXPECT_EQ(contents(path), "kept");
}
