// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A private session bus for the tests of one suite, so the real desktop is never asked: a dbus-daemon of
// the suite's own, and connections to it by name that end with the suite.

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>

namespace tavlin::test {

class SessionBusFixture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        daemon = new QProcess;
        daemon->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                      QStringLiteral("--print-address")});
        if (daemon->waitForStarted(5000) && daemon->waitForReadyRead(5000))
            address = QString::fromUtf8(daemon->readLine()).trimmed();
    }
    static void TearDownTestSuite() {
        for (const QString& name : std::as_const(names))
            QDBusConnection::disconnectFromBus(name);
        names.clear();
        address.clear();
        daemon->terminate();
        daemon->waitForFinished(5000);
        delete daemon;
        daemon = nullptr;
    }
    void SetUp() override { ASSERT_FALSE(address.isEmpty()) << "dbus-daemon did not start"; }

    static QDBusConnection connection(const QString& name) {
        if (!names.contains(name))
            names.append(name);
        return QDBusConnection::connectToBus(address, name);
    }

private:
    static inline QProcess* daemon = nullptr;
    static inline QString address;
    static inline QStringList names;
};

} // namespace tavlin::test
