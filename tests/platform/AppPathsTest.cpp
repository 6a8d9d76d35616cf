// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tavlin;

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
    QFile::setPermissions(*folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                       QFile::ExeOther | QFile::WriteOther);
    EXPECT_FALSE(AppPaths::temporaryDir().hasValue());
    QFile::setPermissions(*folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(AppPaths::temporaryDir().hasValue());
}
