// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/DesktopNotifier.h"

#include "tests/platform/SessionBusFixture.h"
#include "tests/support/RunTask.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Stands in for the desktop's notification server and records what it was asked to show.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString appName, summary, body;
        QVariantMap hints;
    };
    std::vector<Shown> shown;

public Q_SLOTS:
    // Qt D-Bus matches an incoming call to a slot by name and argument types, so the unused
    // parameters have to stay in this order. The id is the count after the push: the first call
    // answers 1, and 0 is not given out.
    uint Notify(const QString& appName, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int) {
        shown.push_back({appName, summary, body, hints});
        return static_cast<uint>(shown.size());
    }
};

// Kept at namespace scope because a Qt message handler is a plain function pointer and cannot
// capture anything. SetUp empties it so that no test counts an earlier one's warnings.
std::vector<QString> desktopWarnings;

void recordDesktopWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Warnings of other categories are dropped, since a stray one from Qt itself would upset the
    // exact count checked below.
    if (type == QtWarningMsg && QByteArrayView(context.category) == "tavlin.desktop")
        desktopWarnings.push_back(message);
}

// On a private session bus, so no real desktop is ever notified.
class DesktopNotifierTest : public test::SessionBusFixture {
protected:
    void SetUp() override {
        SessionBusFixture::SetUp();
        desktopWarnings.clear();
    }
};

} // namespace

TEST_F(DesktopNotifierTest, ShowsTitleAndBodyAsPlainText) {
    QDBusConnection serverBus = connection(QStringLiteral("notifier-server"));
    FakeNotificationServer server;
    // The object goes on the bus before the name is claimed, so whoever finds the name also finds
    // something to call.
    ASSERT_TRUE(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                         QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    DesktopNotifier notifier(connection(QStringLiteral("notifier-client")));
    notifier.notify(QStringLiteral("Radar <ready>"), QStringLiteral("Score <b>9</b> & more"));
    // The slot runs from this thread's event loop, so events must be processed before anything is
    // recorded. ASSERT stops the test here, as the lines below index the first entry.
    ASSERT_TRUE(test::spinUntil([&] { return !server.shown.empty(); }, 10000));
    EXPECT_EQ(server.shown[0].appName, QStringLiteral("Tavlin Online"));
    EXPECT_EQ(server.shown[0].summary, QStringLiteral("Radar <ready>"));
    // Only the body is escaped, because notification servers may read markup there: <b> arrives as
    // &lt;b&gt; and & as &amp;, while the summary above keeps its angle brackets.
    EXPECT_EQ(server.shown[0].body, QStringLiteral("Score &lt;b&gt;9&lt;/b&gt; &amp; more"));
    EXPECT_EQ(server.shown[0].hints.value(QStringLiteral("sound-name")).toString(),
              QStringLiteral("message-new-instant"));

    serverBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    serverBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    test::drainEvents();
}

TEST_F(DesktopNotifierTest, MissingServiceOrBusIsLoggedAndOtherwiseSilent) {
    // The previous handler is put back on the last line. The checks in between are EXPECT, as a
    // failing ASSERT would return early and leave this handler installed.
    const QtMessageHandler previous = qInstallMessageHandler(recordDesktopWarnings);
    DesktopNotifier withoutServer(connection(QStringLiteral("notifier-client")));
    withoutServer.notify(QStringLiteral("Treasure report ready"), QStringLiteral("Open it"));
    EXPECT_TRUE(test::spinUntil([] { return !desktopWarnings.empty(); }, 10000));

    desktopWarnings.clear();
    // A connection name that was never opened gives a disconnected QDBusConnection, which stands
    // for having no bus at all.
    DesktopNotifier withoutBus(QDBusConnection(QStringLiteral("never-connected")));
    withoutBus.notify(QStringLiteral("Title"), QStringLiteral("Body"));
    // Checked without spinning: with no bus the warning has to be logged before notify returns,
    // and exactly once.
    EXPECT_EQ(desktopWarnings.size(), 1u);
    qInstallMessageHandler(previous);
}

#include "DesktopNotifierTest.moc"
