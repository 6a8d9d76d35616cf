// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/DesktopColorScheme.h"

#include "tests/platform/SessionBusFixture.h"
#include "tests/support/RunTask.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Stands in for the desktop's settings portal. The older kind only knows Read, which wraps the value twice.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Read at the time of each call. In these tests 1 stands for dark and 2 for light.
    uint scheme = 0;

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key) {
        return QDBusVariant(QVariant::fromValue(ReadOne(group, key)));
    }
    QDBusVariant ReadOne(const QString& group, const QString& key) {
        // Any other group or key gets a text instead of a number, so asking for the wrong setting
        // never yields a scheme.
        return QDBusVariant(group == QStringLiteral("org.freedesktop.appearance") &&
                                    key == QStringLiteral("color-scheme")
                                ? QVariant(scheme)
                                : QVariant(QStringLiteral("other")));
    }
};

// Has no ReadOne, so a call to it comes back as an error and the value can only be had through
// Read.
class OlderSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 0;

public Q_SLOTS:
    QDBusVariant Read(const QString&, const QString&) {
        // The reply is a variant that holds a variant that holds the number, so a reader has to
        // unwrap it twice.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(scheme))));
    }
};

const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");

class DesktopColorSchemeTest : public test::SessionBusFixture {
protected:
    // The bus name would otherwise stay taken after the test, as the portal connection is not
    // closed here. Doing this twice is harmless, which a test below relies on.
    void TearDown() override {
        portalBus().unregisterService(service);
        portalBus().unregisterObject(path);
        test::drainEvents();
    }

    // Portal and client use separate connections, as two programs would.
    static QDBusConnection portalBus() { return connection(QStringLiteral("scheme-portal")); }
    static QDBusConnection clientBus() { return connection(QStringLiteral("scheme-client")); }

    // The object is registered before the name, so whoever sees the name appear can call the
    // object at once.
    void serve(QObject* portal) {
        ASSERT_TRUE(portalBus().registerObject(path, portal, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portalBus().registerService(service));
    }
    void announce(const QString& group, uint scheme) {
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        // The changed value is wrapped only once here, unlike the answer of Read.
        signal << group << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(QVariant(scheme)));
        portalBus().send(signal);
    }
};

} // namespace

TEST_F(DesktopColorSchemeTest, ReadsTheDesktopChoiceAndFollowsItsChanges) {
    FakeSettingsPortal portal;
    portal.scheme = 1;
    serve(&portal);
    DesktopColorScheme scheme(clientBus());
    // Attached in time for the first answer, since that arrives only once the event loop runs.
    QSignalSpy changes(&scheme, &DesktopColorScheme::prefersDarkChanged);
    ASSERT_TRUE(test::spinUntil([&] { return scheme.prefersDark(); }, 10000));

    // Signals sent on one connection arrive in order, so by the time the last one has switched the
    // scheme, the two before it have been handled.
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
    // Called by hand to take the portal off the bus for the second half; it runs again when the
    // test ends.
    TearDown();

    DesktopColorScheme withoutPortal(clientBus());
    // A connection name that was never opened gives a connection that is not connected.
    DesktopColorScheme withoutBus(QDBusConnection(QStringLiteral("never-connected")));
    // Neither has anything to answer, so there is no condition to wait on: a portal's answer would have
    // arrived within this pause, and a light scheme after it means none came.
    test::spinUntil([] { return false; }, 300);
    EXPECT_FALSE(withoutPortal.prefersDark());
    EXPECT_FALSE(withoutBus.prefersDark());
}

#include "DesktopColorSchemeTest.moc"
