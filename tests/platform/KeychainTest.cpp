// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/Keychain.h"

#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// A write and a read without a keyring fail as "unavailable", and the secret is nowhere on disk.
void expectNoKeyring() {
    const QString secret = QStringLiteral("sk-test-0123456789-never-on-disk");
    const QString account = QStringLiteral("account-name-7f3a");
    auto written = test::runTask(Keychain::write(QStringLiteral("TavlinOnline"), account, secret));
    ASSERT_FALSE(written.hasValue());
    EXPECT_EQ(written.error().kind, KeychainError::Kind::unavailable);
    EXPECT_FALSE(written.error().message.isEmpty());
    EXPECT_FALSE(written.error().message.contains(secret));
    EXPECT_FALSE(written.error().message.contains(account));

    auto read = test::runTask(Keychain::read(QStringLiteral("TavlinOnline"), account));
    ASSERT_FALSE(read.hasValue());
    EXPECT_EQ(read.error().kind, KeychainError::Kind::unavailable); // could not ask is not "nothing there"
    EXPECT_FALSE(test::TestHome::anyFileContains(secret.toUtf8()));
}

} // namespace

TEST(Keychain, WithoutASecretServiceAWriteFailsAndNothingLandsOnDisk) {
    // A session bus that is not there: no Secret Service, and no way to start one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavlin-no-bus");
    expectNoKeyring();
}

TEST(Keychain, ABusWithoutASecretServiceIsNoKeyringEither) {
    // A bus of its own that knows no services, so none can be started on it.
    const QString config = QDir(test::TestHome::root()).filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
               "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">"
               "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow "
               "eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
               "</busconfig>");
    file.close();
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config,
                                              QStringLiteral("--print-address"), QStringLiteral("--nofork")});
    ASSERT_TRUE(bus.waitForReadyRead(10000)) << "dbus-daemon did not start";
    const QByteArray address = bus.readLine().trimmed();
    ASSERT_FALSE(address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    expectNoKeyring();
    bus.terminate();
    bus.waitForFinished(5000);
}
