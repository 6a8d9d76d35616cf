#include "platform/DesktopColorScheme.h"

#include "tests/support/RunTask.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Stands in for the desktop's settings portal. The older kind only knows Read, which wraps the value twice.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 0;

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key) {
        return QDBusVariant(QVariant::fromValue(ReadOne(group, key)));
    }
    QDBusVariant ReadOne(const QString& group, const QString& key) {
        return QDBusVariant(group == QStringLiteral("org.freedesktop.appearance") &&
                                    key == QStringLiteral("color-scheme")
                                ? QVariant(scheme)
                                : QVariant(QStringLiteral("other")));
    }
};

class OlderSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 0;

public Q_SLOTS:
    QDBusVariant Read(const QString&, const QString&) {
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(scheme))));
    }
};

const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");

// A private session bus for this test program alone, so the real desktop is never asked.
class DesktopColorSchemeTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        daemon = new QProcess;
        daemon->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                      QStringLiteral("--print-address")});
        if (daemon->waitForStarted(5000) && daemon->waitForReadyRead(5000))
            address = QString::fromUtf8(daemon->readLine()).trimmed();
    }
    static void TearDownTestSuite() {
        for (const auto* name : {"scheme-client", "scheme-portal"})
            QDBusConnection::disconnectFromBus(QString::fromLatin1(name));
        daemon->terminate();
        daemon->waitForFinished(5000);
        delete daemon;
    }
    void SetUp() override { ASSERT_FALSE(address.isEmpty()) << "dbus-daemon did not start"; }
    void TearDown() override {
        portalBus().unregisterService(service);
        portalBus().unregisterObject(path);
        test::drainEvents();
    }

    static QDBusConnection portalBus() {
        return QDBusConnection::connectToBus(address, QStringLiteral("scheme-portal"));
    }
    static QDBusConnection clientBus() {
        return QDBusConnection::connectToBus(address, QStringLiteral("scheme-client"));
    }

    void serve(QObject* portal) {
        ASSERT_TRUE(portalBus().registerObject(path, portal, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portalBus().registerService(service));
    }
    void announce(const QString& group, uint scheme) {
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        signal << group << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(QVariant(scheme)));
        portalBus().send(signal);
    }

    static inline QProcess* daemon = nullptr;
    static inline QString address;
};

} // namespace

TEST_F(DesktopColorSchemeTest, ReadsTheDesktopChoiceAndFollowsItsChanges) {
    FakeSettingsPortal portal;
    portal.scheme = 1;
    serve(&portal);
    DesktopColorScheme scheme(clientBus());
    QSignalSpy changes(&scheme, &DesktopColorScheme::prefersDarkChanged);
    ASSERT_TRUE(test::spinUntil([&] { return scheme.prefersDark(); }, 10000));

    announce(QStringLiteral("org.freedesktop.other"), 2);      // another namespace's key of the same name
    announce(QStringLiteral("org.freedesktop.appearance"), 1); // no change
    announce(QStringLiteral("org.freedesktop.appearance"), 2);
    ASSERT_TRUE(test::spinUntil([&] { return !scheme.prefersDark(); }, 10000));
    EXPECT_EQ(changes.count(), 2); // the first answer, then the switch to light
}

TEST_F(DesktopColorSchemeTest, AnOlderPortalIsReadTooAndNoPortalMeansLight) {
    OlderSettingsPortal portal;
    portal.scheme = 1;
    serve(&portal);
    DesktopColorScheme scheme(clientBus());
    EXPECT_TRUE(test::spinUntil([&] { return scheme.prefersDark(); }, 10000));
    TearDown();

    DesktopColorScheme withoutPortal(clientBus());
    DesktopColorScheme withoutBus(QDBusConnection(QStringLiteral("never-connected")));
    test::spinUntil([] { return false; }, 300);
    EXPECT_FALSE(withoutPortal.prefersDark());
    EXPECT_FALSE(withoutBus.prefersDark());
}

#include "DesktopColorSchemeTest.moc"
