#include "platform/DesktopNotifier.h"

#include "tests/support/RunTask.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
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
    uint Notify(const QString& appName, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int) {
        shown.push_back({appName, summary, body, hints});
        return static_cast<uint>(shown.size());
    }
};

std::vector<QString> desktopWarnings;

void recordDesktopWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && QByteArrayView(context.category) == "tavlin.desktop")
        desktopWarnings.push_back(message);
}

// A private session bus for this test program alone, so no real desktop is ever notified.
class DesktopNotifierTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        daemon = new QProcess;
        daemon->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                      QStringLiteral("--print-address")});
        if (daemon->waitForStarted(5000) && daemon->waitForReadyRead(5000))
            address = QString::fromUtf8(daemon->readLine()).trimmed();
    }
    static void TearDownTestSuite() {
        QDBusConnection::disconnectFromBus(QStringLiteral("notifier-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("notifier-server"));
        daemon->terminate();
        daemon->waitForFinished(5000);
        delete daemon;
    }
    void SetUp() override {
        ASSERT_FALSE(address.isEmpty()) << "dbus-daemon did not start";
        desktopWarnings.clear();
    }

    static QDBusConnection connection(const QString& name) {
        return QDBusConnection::connectToBus(address, name);
    }

    static inline QProcess* daemon = nullptr;
    static inline QString address;
};

} // namespace

TEST_F(DesktopNotifierTest, ShowsTitleAndBodyAsPlainText) {
    QDBusConnection serverBus = connection(QStringLiteral("notifier-server"));
    FakeNotificationServer server;
    ASSERT_TRUE(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                         QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    DesktopNotifier notifier(connection(QStringLiteral("notifier-client")));
    notifier.notify(QStringLiteral("Radar <ready>"), QStringLiteral("Score <b>9</b> & more"));
    ASSERT_TRUE(test::spinUntil([&] { return !server.shown.empty(); }, 10000));
    EXPECT_EQ(server.shown[0].appName, QStringLiteral("Tavlin Online"));
    EXPECT_EQ(server.shown[0].summary, QStringLiteral("Radar <ready>"));
    EXPECT_EQ(server.shown[0].body, QStringLiteral("Score &lt;b&gt;9&lt;/b&gt; &amp; more"));
    EXPECT_EQ(server.shown[0].hints.value(QStringLiteral("sound-name")).toString(),
              QStringLiteral("message-new-instant"));

    serverBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    serverBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    test::drainEvents();
}

TEST_F(DesktopNotifierTest, MissingServiceOrBusIsLoggedAndOtherwiseSilent) {
    const QtMessageHandler previous = qInstallMessageHandler(recordDesktopWarnings);
    DesktopNotifier withoutServer(connection(QStringLiteral("notifier-client")));
    withoutServer.notify(QStringLiteral("Treasure report ready"), QStringLiteral("Open it"));
    EXPECT_TRUE(test::spinUntil([] { return !desktopWarnings.empty(); }, 10000));

    desktopWarnings.clear();
    DesktopNotifier withoutBus(QDBusConnection(QStringLiteral("never-connected")));
    withoutBus.notify(QStringLiteral("Title"), QStringLiteral("Body"));
    EXPECT_EQ(desktopWarnings.size(), 1u);
    qInstallMessageHandler(previous);
}

#include "DesktopNotifierTest.moc"
