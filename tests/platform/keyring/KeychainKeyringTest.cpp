// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Runs under tests/support/with-keyring: a private session bus with an unlocked gnome-keyring.
#include "platform/Keychain.h"
#include "tests/support/RunTask.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {
// Takes secrets through a real keyring: write, replace, read, delete, and a read that is
// cancelled. The Keychain calls return tasks, which runTask drives to their end. Both tests share
// this service name and differ in their accounts, and the entries "other" and "a" are left in the
// keyring when they finish.
const QString service = QStringLiteral("TavlinOnline.test");
}

TEST(KeychainKeyring, StoresReadsReplacesAndDeletes) {
    const QString account = QStringLiteral("openai-1");
    auto before = test::runTask(Keychain::read(service, account));
    // This needs a keyring without the account; the removal further down leaves it that way for
    // another run.
    ASSERT_FALSE(before.hasValue());
    EXPECT_EQ(before.error().kind, KeychainError::Kind::notFound);

    ASSERT_TRUE(
        test::runTask(Keychain::write(service, account, QStringLiteral("sk-first ключ 🔑"))).hasValue());
    // A neighbour under the same service, read at the end to show that replacing and deleting
    // touch just the one account.
    ASSERT_TRUE(
        test::runTask(Keychain::write(service, QStringLiteral("other"), QStringLiteral("other"))).hasValue());
    ASSERT_TRUE(test::runTask(Keychain::write(service, account, QStringLiteral("sk-second"))).hasValue());
    auto read = test::runTask(Keychain::read(service, account));
    ASSERT_TRUE(read.hasValue()) << qPrintable(read.error().message);
    EXPECT_EQ(*read, QStringLiteral("sk-second"));

    EXPECT_TRUE(test::runTask(Keychain::remove(service, account)).hasValue());
    EXPECT_TRUE(test::runTask(Keychain::remove(service, account)).hasValue()); // already gone
    auto after = test::runTask(Keychain::read(service, account));
    ASSERT_FALSE(after.hasValue());
    EXPECT_EQ(after.error().kind, KeychainError::Kind::notFound);
    EXPECT_EQ(*test::runTask(Keychain::read(service, QStringLiteral("other"))), QStringLiteral("other"));
}

TEST(KeychainKeyring, ACancelledReadEndsQuietly) {
    ASSERT_TRUE(test::runTask(Keychain::write(service, QStringLiteral("a"), QStringLiteral("s"))).hasValue());
    std::stop_source stop;
    auto task = Keychain::read(service, QStringLiteral("a"), stop.get_token());
    // The stop is requested before runTask drives the task. Cancellation then comes out as a
    // Cancelled exception, not as a KeychainError in the result.
    stop.request_stop();
    EXPECT_THROW((void)test::runTask(std::move(task)), Cancelled);
    // The job still finishes and deletes itself; nothing may resume into the finished coroutine.
    test::spinUntil([] { return false; }, 300);
}
