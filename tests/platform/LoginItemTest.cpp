// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/LoginItem.h"

#include "tests/support/TestHome.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tavlin;

// Checks how a program path becomes a desktop entry's Exec value, and how LoginItem creates,
// detects and removes the entry. The first test needs no files; the other two work under the
// TestHome root, one through a full register and unregister cycle, one where the folder cannot be
// made.
TEST(LoginItem, ExecPathIsQuotedAndEscapedAsDesktopEntriesRequire) {
    // Two layers of escaping stack up: quoting puts a backslash before a dollar sign, backtick,
    // quote or backslash, then the entry's string rule doubles each backslash. So a dollar sign
    // ends up behind two and one backslash becomes four, while a line break passes through the
    // second layer alone. A percent sign is doubled because it starts a field code.
    const std::pair<QString, QString> table[] = {
        {QStringLiteral("/usr/bin/tavlin-online"), QStringLiteral("/usr/bin/tavlin-online")},
        {QStringLiteral("/opt/My Apps/tavlin"), QStringLiteral("\"/opt/My Apps/tavlin\"")},
        {QStringLiteral("/opt/a$b`c\"d/tavlin"), QStringLiteral("\"/opt/a\\\\$b\\\\`c\\\\\"d/tavlin\"")},
        {QStringLiteral("/opt/back\\slash"), QStringLiteral("\"/opt/back\\\\\\\\slash\"")},
        {QStringLiteral("/opt/100%/tavlin"), QStringLiteral("/opt/100%%/tavlin")},
        {QStringLiteral("/opt/line\nbreak"), QStringLiteral("\"/opt/line\\nbreak\"")},
    };
    for (const auto& [program, expected] : table)
        EXPECT_EQ(LoginItem::execValue(program), expected) << program.toStdString();
}

TEST(LoginItem, RegistersInTheAutostartFolderAndUnregisters) {
    EXPECT_EQ(LoginItem::defaultAutostartDir(), test::TestHome::root() + QStringLiteral("/config/autostart"));
    LoginItem item(LoginItem::defaultAutostartDir(), QStringLiteral("/opt/Tavlin Online/tavlin-online"));
    EXPECT_EQ(QFileInfo(item.entryPath()).fileName(), QStringLiteral("tavlin-online.desktop"));
    EXPECT_FALSE(item.isRegistered());
    EXPECT_TRUE(item.unregister().hasValue()); // nothing to remove is not a failure

    ASSERT_TRUE(item.registerAtLogin().hasValue());
    EXPECT_TRUE(item.isRegistered());
    QFile entry(item.entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray contents = entry.readAll();
    // The group header has to be the very first line; the line breaks around the keys below prove
    // that each stands on a line of its own.
    EXPECT_TRUE(contents.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(contents.contains("\nType=Application\n"));
    EXPECT_TRUE(contents.contains("\nExec=\"/opt/Tavlin Online/tavlin-online\"\n"));

    ASSERT_TRUE(item.unregister().hasValue());
    EXPECT_FALSE(item.isRegistered());
}

TEST(LoginItem, UnwritableFolderIsReportedNotHidden) {
    // A plain file where the parent folder should be makes creating the folder fail whatever the
    // user's permissions.
    const QString blocker = test::TestHome::root() + QStringLiteral("/not-a-folder");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    LoginItem item(blocker + QStringLiteral("/autostart"), QStringLiteral("/usr/bin/tavlin-online"));
    EXPECT_FALSE(item.registerAtLogin().hasValue());
    EXPECT_FALSE(item.isRegistered());
}
