// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One running program for each user. The first launch holds a lock and listens on a local socket in the
// user's runtime folder; a later launch finds the lock taken, asks the first one to come forward and
// then ends. A lock and a socket left behind by a crashed run are taken over; so is the lock of an instance
// that ends while a later launch waits for its answer, however long its files take to close, up to a
// limit.

#include "core/Task.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace tavlin {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `unanswered`: another instance holds the place, has not answered and has not ended within
    // `longestWait` (a quit that hangs on a slow disk, or a program that hangs).
    enum class Role { primary, secondary, unanswered };
    static constexpr std::chrono::seconds longestWait{20};
    // How long a claim waits for the instance before without a word: past it, `waitingLong` says so.
    static constexpr std::chrono::seconds quietWait{2};

    explicit SingleInstance(QString socketPath = defaultSocketPath(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString defaultSocketPath();

    // Becomes the one instance, or, when another one runs, asks it to come forward (secondary: the caller
    // should quit). The object stays until the claim has ended or is stopped. The wait is measured on the
    // shared clock.
    Task<Role> claim(std::stop_token token);
    // Later launches are answered no more, while the place stays taken until this object goes: for a
    // program that is quitting and has yet to close its files.
    void stopAnswering();

Q_SIGNALS:
    // Another launch asked this instance to show its window.
    void activationRequested();
    // Once a claim, when the instance before has neither answered nor ended within `quietWait`; the
    // claim goes on.
    void waitingLong();

private:
    bool takeLock();
    void listen();
    void serve(QLocalSocket* socket);

    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

} // namespace tavlin
