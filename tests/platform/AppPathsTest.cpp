// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;

// Checks where the program's own folders lie and who may open them, reading the permission bits
// back from the real file system. Only the ends of the paths are compared, so the home may be
// anywhere. Tests that loosen or tighten a shared folder give the owner full rights again before
// they end, since later tests meet the same folder.
TEST(AppPaths, FoldersLiveUnderTheXdgHome) {
    EXPECT_TRUE(AppPaths::configDir().endsWith(QStringLiteral("/config/TavlinOnline")));
    EXPECT_TRUE(AppPaths::dataDir().endsWith(QStringLiteral("/data/TavlinOnline")));
    EXPECT_TRUE(AppPaths::cacheDir().endsWith(QStringLiteral("/cache/TavlinOnline")));
}

TEST(AppPaths, TemporaryFolderIsPrivateAndRefusedWhenOpenToOthers) {
    auto folder = AppPaths::temporaryDir();
    ASSERT_TRUE(folder.hasValue()) << folder.error().toStdString();
    EXPECT_EQ(QFileInfo(*folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    // The folder now exists with rights for others. The next call has to refuse it, not tighten it
    // quietly, and accepts it again once only the owner has rights.
    QFile::setPermissions(*folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                       QFile::ExeOther | QFile::WriteOther);
    EXPECT_FALSE(AppPaths::temporaryDir().hasValue());
    QFile::setPermissions(*folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(AppPaths::temporaryDir().hasValue());
}

// Closing to others takes the group's and others' bits away and leaves the owner's as the user set them:
// a folder or a file made read-only stays read-only.
TEST(AppPaths, ClosingToOthersNeverGivesTheOwnerMore) {
    // One path to create: its kind, the bits set on it, and the bits expected once it is closed to
    // others.
    struct Case {
        const char* what;
        bool folder;
        QFile::Permissions before;
        QFile::Permissions after;
    };
    const QFile::Permissions ownerAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions ownerReadWrite = QFile::ReadOwner | QFile::WriteOwner;
    // No write bits here: together with ownerAll this is mode 0755, which has to become 0700.
    const QFile::Permissions othersAll =
        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const Case cases[] = {
        {"a folder open to others", true, ownerAll | othersAll, ownerAll},
        {"a read-only folder open to others", true, QFile::ReadOwner | QFile::ExeOwner | othersAll,
         QFile::ReadOwner | QFile::ExeOwner},
        {"a read-only private folder", true, QFile::ReadOwner | QFile::ExeOwner,
         QFile::ReadOwner | QFile::ExeOwner},
        {"a file open to others", false, ownerReadWrite | QFile::ReadGroup | QFile::ReadOther,
         ownerReadWrite},
        {"a read-only file", false, QFile::ReadOwner | QFile::ReadOther, QFile::ReadOwner},
    };
    QTemporaryDir root;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The description doubles as the file name, which gives each case a path of its own.
        const QString path = root.filePath(QString::fromLatin1(test.what));
        if (test.folder)
            ASSERT_TRUE(QDir().mkdir(path));
        else
            ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
        // Set explicitly, because the umask decides what mkdir and open leave behind.
        ASSERT_TRUE(QFile::setPermissions(path, test.before));
        EXPECT_TRUE(AppPaths::closeToOthers(path));
        // Qt also reports what the current user may do, as separate User bits. A file of mode 0400
        // reads as ReadOwner and ReadUser, so the User bits are masked out before comparing.
        EXPECT_EQ(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  test.after);
        QFile::setPermissions(path, ownerAll);
    }
}

TEST(AppPaths, ADataFolderMadeReadOnlyStaysSoAtStart) {
    ASSERT_TRUE(AppPaths::ensureDir(AppPaths::dataDir()));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    // Mode 0505 before the start-up step, 0500 expected after it: others lose their bits and the
    // owner gains no write bit.
    ASSERT_TRUE(QFile::setPermissions(AppPaths::dataDir(), readOnly | QFile::ReadOther | QFile::ExeOther));
    AppPaths::closeOwnFolders();
    EXPECT_EQ(QFileInfo(AppPaths::dataDir()).permissions() &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              readOnly);
    // Later tests may need to write in this folder, so the owner gets the write bit back.
    QFile::setPermissions(AppPaths::dataDir(), readOnly | QFile::WriteOwner);
}
