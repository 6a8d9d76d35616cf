#include "platform/Keychain.h"

#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

bool anyFileContains(const QString& root, const QByteArray& needle) {
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            return true;
    }
    return false;
}

} // namespace

TEST(Keychain, WithoutASecretServiceAWriteFailsAndNothingLandsOnDisk) {
    // A session bus that is not there: no Secret Service, and no way to start one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavlin-no-bus");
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
    EXPECT_FALSE(anyFileContains(test::TestHome::root(), secret.toUtf8()));
}
