// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/LinkOpener.h"

#include "platform/Clipboard.h"
#include "tests/support/TestHome.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {
// Records addresses instead of launching anything, and answers true so that the opener reports
// success. The callback holds this object's address, so a copied or moved recorder would still
// write to the old one.
struct RecordingOpener {
    std::vector<QUrl> opened;
    LinkOpener opener{[this](const QUrl& url) {
        opened.push_back(url);
        return true;
    }};
};
} // namespace

TEST(LinkOpener, OpensOnlyWebAddressesWithAHost) {
    RecordingOpener recorder;
    // The last address shows that surrounding spaces and an upper-case scheme are accepted.
    for (const char* address :
         {"https://apps.apple.com/us/app/id1", "http://127.0.0.1:8080/x", " HTTPS://Example.com "})
        EXPECT_TRUE(recorder.opener.openWebAddress(QString::fromLatin1(address))) << address;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "itms-apps://apps.apple.com/x",
                                "https://", "mailto:a@b.c", "/tmp/x", "", "smb://host/share"})
        EXPECT_FALSE(recorder.opener.openWebAddress(QString::fromLatin1(address))) << address;
    // Three entries for three accepted addresses: a refused one must not reach the callback at
    // all.
    EXPECT_EQ(recorder.opened.size(), 3u);
}

TEST(LinkOpener, OpensOwnFilesAndTheirFolder) {
    RecordingOpener recorder;
    const QString folder = test::TestHome::root() + QStringLiteral("/exports");
    QDir().mkpath(folder);
    const QString report = folder + QStringLiteral("/Tavlin Online-Report.pdf");
    QFile file(report);
    // An empty file is enough, but it has to exist, since a missing path is refused below.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_TRUE(recorder.opener.openLocalPath(report));
    EXPECT_TRUE(recorder.opener.showInFolder(report));
    EXPECT_FALSE(recorder.opener.openLocalPath(folder + QStringLiteral("/missing.pdf")));
    ASSERT_EQ(recorder.opened.size(), 2u);
    EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(report));
    // Showing a file in its folder opens the folder itself, not the file.
    EXPECT_EQ(recorder.opened[1], QUrl::fromLocalFile(folder));
}

TEST(Clipboard, CopiesPlainTextOnly) {
    Clipboard::copyText(QStringLiteral("Title\nHook <b>not bold</b>"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("Title\nHook <b>not bold</b>"));
    // Without an HTML form on the clipboard, a paste keeps the tags as literal characters.
    EXPECT_FALSE(data->hasHtml());
}
