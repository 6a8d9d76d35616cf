// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/Keychain.h"

#include "core/Completion.h"
#include "core/Log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <atomic>
#include <qt6keychain/keychain.h>

namespace tavlin::Keychain {

namespace {

enum class Operation { read, write, remove };

struct Outcome {
    QKeychain::Error code = QKeychain::NoError;
    QString secret;
};

// Whether the session bus has a Secret Service running or one it can start.
bool secretServiceReachable() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    if (!names)
        return false;
    const QString service = QStringLiteral("org.freedesktop.secrets");
    if (names->isServiceRegistered(service))
        return true;
    const QDBusReply<QStringList> startable = names->activatableServiceNames();
    return startable.isValid() && startable.value().contains(service);
}

KeychainError errorFor(QKeychain::Error code, Operation operation) {
    using Kind = KeychainError::Kind;
    // The keyring library reports a missing session bus, or a bus without a Secret Service, as an error of
    // its own; either way there is no keyring to reach.
    if (code == QKeychain::OtherError && !secretServiceReachable())
        code = QKeychain::NoBackendAvailable;
    switch (code) {
    case QKeychain::EntryNotFound:
        return {Kind::notFound, QStringLiteral("No secret is stored for this account.")};
    case QKeychain::NoBackendAvailable:
        return {Kind::unavailable,
                QStringLiteral("No keyring is available: the Secret Service is not running, so the secret "
                               "cannot be kept safely.")};
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return {Kind::denied, QStringLiteral("The keyring refused access. It may be locked.")};
    default:
        break;
    }
    switch (operation) {
    case Operation::read:
        return {Kind::failed, QStringLiteral("The keyring could not read the secret.")};
    case Operation::write:
        return {Kind::failed, QStringLiteral("The keyring could not store the secret.")};
    case Operation::remove:
        return {Kind::failed, QStringLiteral("The keyring could not delete the secret.")};
    }
    return {Kind::failed, QString()};
}

const char* operationName(Operation operation) {
    switch (operation) {
    case Operation::read:
        return "reading";
    case Operation::write:
        return "storing";
    case Operation::remove:
        return "deleting";
    }
    return "";
}

// Every keyring is reached over the session bus. Without one the job would only find that out, trying on
// the GUI thread to start a bus each time.
bool sessionBusConnected() {
    return QDBusConnection::sessionBus().isConnected();
}

std::atomic<int> unanswered{0};

// Starts the job and waits for its answer. The job deletes itself once it has finished, also when the
// waiting was cancelled.
Task<Outcome> run(QKeychain::Job* job, Operation operation, std::stop_token token) {
    if (!sessionBusConnected()) {
        delete job;
        co_return Outcome{QKeychain::NoBackendAvailable, {}};
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // never a plaintext file in place of the keyring
    Completion<Outcome> completion(std::move(token));
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [resolver = completion.resolver(), operation](QKeychain::Job* finished) {
                         --unanswered;
                         Outcome outcome{finished->error(), {}};
                         if (outcome.code == QKeychain::NoError) {
                             if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
                                 outcome.secret = reader->textData();
                         } else if (outcome.code != QKeychain::EntryNotFound) {
                             // The keyring's own text names the item at most, never its secret.
                             qCWarning(logKeychain, "✕ %s a secret failed (%d): %s", operationName(operation),
                                       int(outcome.code), qPrintable(finished->errorString()));
                         }
                         resolver.resolve(std::move(outcome));
                     });
    ++unanswered;
    job->start();
    co_return co_await completion;
}

} // namespace

int openRequests() {
    return unanswered;
}

Task<Expected<QString, KeychainError>> read(QString service, QString account, std::stop_token token) {
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(account);
    Outcome outcome = co_await run(job, Operation::read, std::move(token));
    if (outcome.code != QKeychain::NoError)
        co_return Unexpected{errorFor(outcome.code, Operation::read)};
    co_return std::move(outcome.secret);
}

Task<Expected<void, KeychainError>> write(QString service, QString account, QString secret,
                                          std::stop_token token) {
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setKey(account);
    job->setTextData(secret);
    Outcome outcome = co_await run(job, Operation::write, std::move(token));
    if (outcome.code != QKeychain::NoError)
        co_return Unexpected{errorFor(outcome.code, Operation::write)};
    co_return {};
}

Task<Expected<void, KeychainError>> remove(QString service, QString account, std::stop_token token) {
    auto* job = new QKeychain::DeletePasswordJob(service);
    job->setKey(account);
    Outcome outcome = co_await run(job, Operation::remove, std::move(token));
    if (outcome.code != QKeychain::NoError && outcome.code != QKeychain::EntryNotFound)
        co_return Unexpected{errorFor(outcome.code, Operation::remove)};
    co_return {};
}

} // namespace tavlin::Keychain
