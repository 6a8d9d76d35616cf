// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/FileWriter.h"

#include "platform/AtomicFile.h"
#include "platform/StorageStatus.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace tavlin;

namespace {

QString freshFolder() {
    return test::TestHome::root() + QStringLiteral("/files-") + QUuid::createUuid().toString(QUuid::Id128);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Lets files of this process grow to `bytes` at most, as a nearly full disk would: a write past it fails
// (EFBIG in place of ENOSPC, and the signal it raises is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

} // namespace

// The bytes sit in the save file's buffer until the end, so only the last flush meets the full disk; the
// write must fail and leave the earlier file whole rather than renaming an empty or cut one over it.
TEST(AtomicFile, AWriteThatCannotReachTheDiskFailsAndKeepsTheEarlierFile) {
    const QString folder = freshFolder();
    const QString path = folder + QStringLiteral("/brief.md");
    ASSERT_TRUE(AtomicFile::write(path, "the earlier brief").hasValue());
    for (const QByteArray& bytes : {QByteArray(64, 'n'), QByteArray(100'000, 'n')}) {
        Expected<void, QString> written;
        {
            FileSizeLimit nearlyFull(8);
            written = AtomicFile::write(path, bytes);
        }
        ASSERT_FALSE(written.hasValue()) << bytes.size() << " bytes passed for written";
        EXPECT_TRUE(written.error().contains(QStringLiteral("brief.md"))) << qPrintable(written.error());
        EXPECT_EQ(contents(path), "the earlier brief");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("brief.md")});
    }
}

TEST(AtomicFile, OwnFilesAndTheFoldersMadeForThemAreTheOwnersAlone) {
    constexpr auto groupOrOther = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::WriteOther | QFile::ExeOther;
    const auto openToOthers = [&](const QString& path) { return QFile::permissions(path) & groupOrOther; };
    const QString top = freshFolder();
    const QString path = top + QStringLiteral("/a/b/cache.json");
    ASSERT_TRUE(AtomicFile::write(path, "{}").hasValue());
    for (const QString& made : {top, top + QStringLiteral("/a"), top + QStringLiteral("/a/b"), path})
        EXPECT_EQ(openToOthers(made), QFile::Permissions()) << qPrintable(made);
    // A file an earlier release left readable by everyone is closed on its next write.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_TRUE(AtomicFile::write(path, "{\"a\":1}").hasValue());
    EXPECT_EQ(openToOthers(path), QFile::Permissions());
    // A copy saved where the user chose takes the modes their desktop gives new files.
    const QString chosen = top + QStringLiteral("/chosen.md");
    ASSERT_TRUE(AtomicFile::write(chosen, "brief", AtomicFile::Access::userDefault).hasValue());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(openToOthers(chosen).testFlag(QFile::ReadOther), (mask & S_IROTH) == 0);
}

TEST(FileWriter, WritesCreateFoldersAndLandInOrder) {
    StorageStatus storage;
    FileWriter writer{storage};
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
    StorageStatus storage;
    FileWriter writer{storage};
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
    StorageStatus storage;
    FileWriter writer{storage};
    const QString path = freshFolder() + QStringLiteral("/report.json");
    std::stop_source stop;
    auto task = writer.write(path, "kept", stop.get_token());
    stop.request_stop();
    EXPECT_THROW((void)test::runTask(std::move(task)), Cancelled);
    writer.flush();
    EXPECT_EQ(contents(path), "kept");
}
