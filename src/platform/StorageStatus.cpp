// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/StorageStatus.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tavlin {

namespace {

// Room below which a write of a few kilobytes may already fail.
constexpr unsigned long long nearlyFullBytes = 256 * 1024;

// Climbs until a folder exists or the root is reached: for /a/b/c.txt with /a/b missing, the
// result is /a. This gives the checks below a folder to ask about even when the target's own
// folder was never created.
QString nearestFolder(const QString& path) {
    QFileInfo folder(QFileInfo(path).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    return folder.absoluteFilePath();
}

} // namespace

StorageStatus::StorageStatus() = default;

// The order of the checks decides the answer: a read-only file system or folder comes before a
// read-only file, and lack of space is considered only once permissions allow the write. The disk
// is examined now, after the failure, so a cause that has since passed ends as other.
SaveFailure StorageStatus::diagnose(const QString& path) {
    const QByteArray folder = QFile::encodeName(nearestFolder(path));
    struct statvfs disk{};
    if (::statvfs(folder.constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0)
        return SaveFailure::readOnly;
    // Asked with the program's own permissions, as a write would be.
    const auto writable = [](const QByteArray& name) {
        // AT_EACCESS checks the effective user and group, where plain access() would use the real
        // ones.
        return ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0;
    };
    if (!writable(folder))
        return SaveFailure::readOnly;
    // A file that does not exist yet has no permissions of its own; the folder's, checked above,
    // decide.
    if (QFileInfo::exists(path) && !writable(QFile::encodeName(path)))
        return SaveFailure::readOnlyFile;
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize: 50 blocks of
    // 4096 bytes are 204,800, below the limit of 262,144.
    if (::statvfs(folder.constData(), &disk) == 0 &&
        static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < nearlyFullBytes)
        return SaveFailure::diskFull;
    return SaveFailure::other;
}

// Where the user would look: the file when only it may not be written, else its nearest folder.
QString StorageStatus::failedPlace(const QString& path, SaveFailure why) {
    return why == SaveFailure::readOnlyFile ? path : nearestFolder(path);
}

// A database is a place of its own; a file is one with the other files of its folder.
QString StorageStatus::placeOf(const QString& path) {
    // So /d/a.json and /d/b.json share the place /d, and a save of either clears a failure of the
    // other, while /d/x.sqlite fails and recovers by itself.
    return path.endsWith(QStringLiteral(".sqlite")) ? path : QFileInfo(path).absolutePath();
}

void StorageStatus::reportFailure(const QString& path, FailureShown shown) {
    const SaveFailure why = diagnose(path);
    // Set before the call is queued, so that a save reported right afterwards is not dropped by
    // the early return in reportSaved.
    anyFailing_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, place = placeOf(path), where = failedPlace(path, why), why, shown] {
            failedOnGuiThread(place, where, why, shown);
        },
        Qt::QueuedConnection);
}

void StorageStatus::reportOpenedReadOnly(const QString& path) {
    // The database is known to have opened read-only, so any other diagnosis, such as a full disk,
    // is turned into readOnlyFile, and the place shown is then the file itself.
    const SaveFailure why =
        diagnose(path) == SaveFailure::readOnly ? SaveFailure::readOnly : SaveFailure::readOnlyFile;
    const QString where = failedPlace(path, why);
    {
        // Stored at once rather than in the queued call, so openedReadOnly can answer before the
        // event loop has run.
        const std::scoped_lock locked(openedReadOnlyLock_);
        openedReadOnly_ = Unwritable{why, where};
    }
    anyFailing_ = true;
    // No save has failed yet: the place is failing from now on, and the window reads why as it is built.
    QMetaObject::invokeMethod(
        this, [this, place = placeOf(path), where, why] { markFailing(place, where, why); },
        Qt::QueuedConnection);
}

std::optional<StorageStatus::Unwritable> StorageStatus::openedReadOnly() const {
    const std::scoped_lock locked(openedReadOnlyLock_);
    return openedReadOnly_;
}

void StorageStatus::reportSaved(const QString& path) {
    // Spares the usual successful save a queued call.
    if (!anyFailing_)
        return;
    QMetaObject::invokeMethod(
        this, [this, place = placeOf(path)] { savedOnGuiThread(place); }, Qt::QueuedConnection);
}

void StorageStatus::reportDatabaseSetAside(const DatabaseSetAside& setAside) {
    QMetaObject::invokeMethod(
        this,
        [this, setAside] {
            pendingNotice_ = setAside;
            Q_EMIT databaseSetAside();
        },
        Qt::QueuedConnection);
}

void StorageStatus::reportUnreadable(const QString& what) {
    qCWarning(logStorage, "✕ %s could not be read; kept aside", qUtf8Printable(what));
    // Each call is logged, but only the first one raises the notice.
    if (unreadableReported_.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            unreadableNotice_ = true;
            Q_EMIT storedDataUnreadable();
        },
        Qt::QueuedConnection);
}

void StorageStatus::reportHistoryNotKept() {
    if (historyNotKeptReported_.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            historyNotice_ = true;
            Q_EMIT historyNotKept();
        },
        Qt::QueuedConnection);
}

bool StorageStatus::takeHistoryNotice() {
    // Runs the calls still queued for this object first, so that a notice reported just before is
    // found here. Its signal goes out during this call too.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Reading clears the flag, so a notice is handed out once.
    return std::exchange(historyNotice_, false);
}

bool StorageStatus::takeUnreadableNotice() {
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return std::exchange(unreadableNotice_, false);
}

std::optional<DatabaseSetAside> StorageStatus::takeDatabaseNotice() {
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return std::exchange(pendingNotice_, std::nullopt);
}

bool StorageStatus::isFailing() const {
    return !failing_.isEmpty();
}

void StorageStatus::failedOnGuiThread(const QString& place, const QString& where, SaveFailure why,
                                      FailureShown shown) {
    markFailing(place, where, why);
    // Counts failed saves over all places together, and goes back to zero only when the last
    // failing place has recovered.
    ++inARow_;
    Q_EMIT saveFailed(why, inARow_, shown);
}

void StorageStatus::markFailing(const QString& place, const QString& where, SaveFailure why) {
    // Logged when a place starts to fail, not at each further failure; the insert below then
    // replaces the reason.
    if (!failing_.contains(place))
        qCWarning(logStorage, "✕ saving fails in %s", qPrintable(QDir::toNativeSeparators(place)));
    failing_.insert(place, why);
    anyFailing_ = true;
    lastFailure_ = why;
    lastFailedPlace_ = where;
}

void StorageStatus::savedOnGuiThread(const QString& place) {
    // Nothing to do when this place was not failing, or while another still is: with two failing
    // places, only the second recovery sends the signal.
    if (!failing_.remove(place) || !failing_.isEmpty())
        return;
    anyFailing_ = false;
    inARow_ = 0;
    qCInfo(logStorage, "✓ saving works again");
    Q_EMIT savingWorksAgain();
}

} // namespace tavlin
