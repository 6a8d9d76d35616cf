// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The signed link to the backend: the signature, registration, the retry after a rejected key, and
// silence while crowd sharing is off.
#include "backend/SnapshotSyncError.h"
#include "core/Json.h"
#include "tests/backend/BackendFixture.h"

using namespace tavlin;

namespace {

std::optional<SnapshotSyncError> failureOf(Task<void> task) {
    try {
        // Other exception types are not caught and fail the test by themselves.
        test::runTask(std::move(task));
    } catch (const SnapshotSyncError& error) {
        return error;
    }
    return std::nullopt;
}

class DeviceSignedTransportTest : public test::BackendFixture {
protected:
    Task<void> sendSnapshot() {
        return transport.send(QStringLiteral("/api/snapshot"), QByteArrayLiteral("{\"v\":1}"),
                              QStringLiteral("us/free"), {});
    }
    std::size_t requestsTo(const char* path) const {
        return server.requests(QString::fromLatin1(path)).size();
    }
};

} // namespace

// Fixed time and nonce make the signed text, and with it the digest, the same in every run. The
// body takes part through its SHA-256 rather than as plain text.
TEST(RequestSignature, MatchesTheWorkedExample) {
    const QString text = DeviceSignedTransport::textToSign(
        QStringLiteral("/api/snapshot"), QStringLiteral("1700000000"), QStringLiteral("0123456789ABCDEF"),
        DeviceSignedTransport::sha256Hex("{}"));
    // Checked apart from the digest, so a changed layout shows up as such and not merely as a
    // different hash.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 4);
    EXPECT_EQ(DeviceSignedTransport::hmacHex(QStringLiteral("00ff"), text),
              QStringLiteral("a91e0c4c0bea3a777c2b93c18b04facd1c8a3f6787fcb8dc1df6d00a9f92b300"));
}

TEST_F(DeviceSignedTransportTest, RegistersOnceThenSignsWhatTheBackendVerifies) {
    test::runTask(sendSnapshot());
    EXPECT_EQ(requestsTo("/backend/api/device/register"), 1u);
    EXPECT_EQ(backend().uploads().size(), 1u); // the stand-in accepted the signature
    const auto registration = server.requests(QStringLiteral("/backend/api/device/register")).front();
    EXPECT_EQ(registration.body, QByteArrayLiteral("{\"v\":1,\"platform\":\"macos\"}"));
    // No key exists before the registration is answered, so this request has to go out without
    // one.
    EXPECT_TRUE(registration.header("X-Tavlin-Key").isEmpty());

    // The second send finds the credential of the first: one more upload, still one registration.
    test::runTask(sendSnapshot());
    EXPECT_EQ(requestsTo("/backend/api/device/register"), 1u);
    EXPECT_EQ(backend().uploads().size(), 2u);
    const auto posted = server.requests(QStringLiteral("/backend/api/snapshot")).back();
    EXPECT_EQ(posted.header("X-Tavlin-Nonce").size(), 16);
    // A map's count is 0 or 1, so this tests presence under the credential's account.
    EXPECT_EQ(secrets.items.count(KeychainStore::credentialAccount), 1u);
}

TEST_F(DeviceSignedTransportTest, ARejectedKeyRegistersAgainAndRetriesOnce) {
    test::runTask(sendSnapshot());
    // The client is not told; it learns of the revocation when its next post is rejected.
    backend().revokeKeys();
    test::runTask(sendSnapshot());
    EXPECT_EQ(backend().registrations(), 2);
    // One post from the first send and two from the second: the rejected one and its repeat with
    // the new key.
    EXPECT_EQ(requestsTo("/backend/api/snapshot"), 3u);
    EXPECT_EQ(backend().uploads().back().keyId, QStringLiteral("key-2"));

    // Rejected again after the new registration: no third attempt, and the new key stays.
    server.script(QStringLiteral("/backend/api/snapshot"), standins::Script::answering(401));
    backend().revokeKeys();
    const auto failure = failureOf(sendSnapshot());
    // Dereferencing an empty optional is undefined, hence the fatal check before the comparison.
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, SnapshotSyncError::http(401, QStringLiteral("http_401")));
    EXPECT_EQ(backend().registrations(), 2); // an empty 401 is not "invalid_key": no retry
}

TEST_F(DeviceSignedTransportTest, FailedStatusesCarryTheBackendsCode) {
    server.script(QStringLiteral("/backend/api/device/register"), standins::Script::answering(503));
    const auto failure = failureOf(sendSnapshot());
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, SnapshotSyncError::http(503, QStringLiteral("register_failed")));
    // The flag has to fall on the failure path as well, not just after a successful registration.
    EXPECT_FALSE(transport.isRegistering());
    // The whole map is checked, so a failed registration may not leave a device id behind either.
    EXPECT_TRUE(secrets.items.empty());
}

TEST_F(DeviceSignedTransportTest, AKeyIdThatCannotTravelInAHeaderIsRefused) {
    // A carriage return and line feed would end the header line and start another, so the
    // registration has to fail even though the backend answered it.
    backend().issueKeyIdOnce(QStringLiteral("key\r\nX-Injected: 1"));
    const auto failure = failureOf(sendSnapshot());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), SnapshotSyncError::Kind::registerFailed);
    EXPECT_FALSE(secrets.items.count(KeychainStore::credentialAccount));
    // The refusal ends the send before the snapshot is posted.
    EXPECT_EQ(requestsTo("/backend/api/snapshot"), 0u);

    // Such a credential already stored counts as absent: the device registers anew.
    secrets.items[KeychainStore::credentialAccount] =
        QStringLiteral("{\"keyId\":\"a\\u0007b\",\"secret\":\"s\"}");
    test::runTask(sendSnapshot());
    // The refused registration counts as the first, the one that replaces the damaged credential
    // as the second.
    EXPECT_EQ(backend().registrations(), 2);
    EXPECT_EQ(backend().uploads().size(), 1u);
}

TEST_F(DeviceSignedTransportTest, AStoreThatRefusesTheCredentialFailsTheRegistration) {
    // The backend does register the device here; the send fails because the key could not be kept.
    secrets.refuseSaves = true;
    const auto failure = failureOf(sendSnapshot());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), SnapshotSyncError::Kind::registerFailed);
    EXPECT_EQ(failure->description(), QStringLiteral("Failed to register this device"));
}

TEST_F(DeviceSignedTransportTest, WithSharingOffNothingIsRegisteredOrSent) {
    sharing.set(false);
    const auto failure = failureOf(sendSnapshot());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), SnapshotSyncError::Kind::notEnabled);
    // Asked without a path, the server returns requests to every address, so this covers
    // registration and snapshot alike.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(secrets.items.empty());
}

TEST(KeychainStoreItems, DeviceIdAndDamagedCredentials) {
    test::MemorySecretItems secrets;
    KeychainStore store(secrets);
    const QString first = test::runTask(store.deviceId());
    // The length of a UUID without braces: 32 hex digits and four hyphens.
    EXPECT_EQ(first.size(), 36);
    EXPECT_EQ(first, first.toLower());
    EXPECT_EQ(test::runTask(store.deviceId()), first);
    // A stored id is returned as it is, even in another shape or letter case, so the device keeps
    // its identity.
    secrets.items[KeychainStore::deviceIdAccount] = QStringLiteral("ODD-Shape");
    EXPECT_EQ(test::runTask(store.deviceId()), QStringLiteral("ODD-Shape"));

    // The second text is valid JSON but spells the key "key_id" where "keyId" is expected, so it
    // counts as no credential.
    for (const char* stored : {"not json", "{\"key_id\":\"a\",\"secret\":\"b\"}"}) {
        secrets.items[KeychainStore::credentialAccount] = QString::fromLatin1(stored);
        EXPECT_FALSE(test::runTask(store.loadCredential())) << stored;
    }
    EXPECT_TRUE(test::runTask(store.saveCredential({QStringLiteral("k"), QStringLiteral("s")})));
    EXPECT_EQ(test::runTask(store.loadCredential()),
              (DeviceCredential{QStringLiteral("k"), QStringLiteral("s")}));
}
