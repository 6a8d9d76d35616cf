// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/SingleInstance.h"

#include "core/Clock.h"
#include "core/Completion.h"
#include "core/Log.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace tavlin {

namespace {

// A claim first tries the lock file: whoever gets it listens on the socket, and whoever does not
// sends one line to that socket and waits for one line back. An acknowledged claim ends as
// secondary. Without an answer the claim pauses, tries the lock again and repeats until the time
// limit. The lock alone decides who is primary; the socket only carries the request.
const QByteArray activateRequest = QByteArrayLiteral("activate\n");
const QByteArray acknowledgement = QByteArrayLiteral("ok\n");
constexpr qint64 longestRequest = 64;
constexpr auto pauseBetweenAttempts = std::chrono::milliseconds(200);
constexpr auto answerDeadline = std::chrono::seconds(2);

// One attempt to reach the instance that holds the lock: true once it has acknowledged the request.
Task<bool> askToActivate(QString socketPath, std::stop_token token) {
    Completion<bool> completion(token);
    QPointer<QLocalSocket> socket = new QLocalSocket;
    // A child of the socket, so deleting the socket also ends the timer.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    const auto finish = [resolver = completion.resolver(), socket](bool acknowledged) {
        resolver.resolve(acknowledged);
        if (socket)
            socket->deleteLater();
    };
    QObject::connect(socket, &QLocalSocket::connected, socket, [socket] { socket->write(activateRequest); });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, finish] {
        // A reply can arrive in pieces: "o" alone stays buffered until the rest of the line is
        // there. A complete line other than the acknowledgement counts as no answer.
        if (socket->canReadLine())
            finish(socket->readLine(longestRequest) == acknowledgement);
    });
    QObject::connect(socket, &QLocalSocket::errorOccurred, socket, [finish] { finish(false); });
    QObject::connect(deadline, &QTimer::timeout, socket, [finish] { finish(false); });
    completion.onCancel([socket] {
        if (socket)
            socket->deleteLater();
    });
    // One deadline covers both connecting and waiting for the reply.
    deadline->start(answerDeadline);
    socket->connectToServer(socketPath);
    co_return co_await completion;
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent)
    , socketPath_(std::move(socketPath)) {}

// Defined here, where QLockFile is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultSocketPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/tavlin-online.socket");
}

bool SingleInstance::takeLock() {
    lock_ = std::make_unique<QLockFile>(socketPath_ + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0); // stale only when its process is gone, never by age
    if (lock_->tryLock(0))
        return true;
    // LockFailedError means that another process holds the lock. Any other error, such as a folder
    // that cannot be written, says nothing about another instance, so the claim goes on as
    // primary.
    if (lock_->error() != QLockFile::LockFailedError) {
        qCWarning(logApp, "✕ the instance lock could not be taken; running without it");
        return true;
    }
    lock_.reset();
    return false;
}

Task<SingleInstance::Role> SingleInstance::claim(std::stop_token token) {
    throwIfStopped(token);
    if (takeLock()) {
        listen();
        co_return Role::primary;
    }
    const QString socketPath = socketPath_;
    // The holder may be starting up and not listen yet, or quitting and listening no more while it closes
    // its files, which a slow disk can draw out for seconds: it is asked again and again, and the place is
    // taken once it has ended.
    const QDateTime startedAt = Clock::shared().now();
    const auto after = [&startedAt](std::chrono::seconds wait) {
        return startedAt.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count());
    };
    const QDateTime giveUpAt = after(longestWait);
    const QDateTime sayItAt = after(quietWait);
    bool toldOfTheWait = false;
    bool saidItIsLong = false;
    // The limit is checked only between attempts, so a round begun at 19.9 seconds may still run
    // its 2 second attempt and 200 ms pause.
    while (Clock::shared().now() < giveUpAt) {
        if (co_await askToActivate(socketPath, token)) {
            qCInfo(logApp, "· another instance is running; it was asked to come forward");
            co_return Role::secondary;
        }
        // A refused connection fails at once; without the pause the loop would spin.
        co_await sleepFor(pauseBetweenAttempts, token);
        if (takeLock()) {
            qCInfo(logApp, "· the instance that held the lock has ended; this one takes its place");
            listen();
            co_return Role::primary;
        }
        if (!std::exchange(toldOfTheWait, true))
            qCInfo(logApp, "· another instance holds the lock and does not answer; waiting for it to end");
        if (Clock::shared().now() >= sayItAt && !std::exchange(saidItIsLong, true))
            Q_EMIT waitingLong();
    }
    qCWarning(logApp, "✕ another instance holds the lock but neither answers nor ends");
    co_return Role::unanswered;
}

void SingleInstance::stopAnswering() {
    // The lock is left alone, so later launches still cannot become primary. Clearing the pointer
    // makes a second call harmless.
    delete std::exchange(server_, nullptr);
}

void SingleInstance::listen() {
    // Listening fails while a socket file still exists at the path, so it is removed first.
    QLocalServer::removeServer(socketPath_); // a socket left behind by a crashed run
    server_ = new QLocalServer(this);
    // Has to be set before listen, which creates the socket with these access rights.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all of them are taken.
        while (QLocalSocket* socket = server_->nextPendingConnection())
            serve(socket);
    });
    if (!server_->listen(socketPath_))
        qCWarning(logApp, "✕ later launches cannot reach this instance: %s",
                  qUtf8Printable(server_->errorString()));
}

void SingleInstance::serve(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        // Waits for a full line or 64 bytes. The 9 bytes of "activate\n" pass as soon as the
        // newline arrives, while a sender that never ends its line is cut off at 64 and
        // disconnected without an answer.
        if (!socket->canReadLine() && socket->bytesAvailable() < longestRequest)
            return;
        const QByteArray request = socket->readLine(longestRequest);
        if (request == activateRequest) {
            socket->write(acknowledgement);
            Q_EMIT activationRequested();
        }
        // Data still to be written goes out before the socket closes, so the acknowledgement is
        // not lost.
        socket->disconnectFromServer();
    });
}

} // namespace tavlin
