// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/AtomicFile.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace tavlin::AtomicFile {

namespace {

Unexpected<QString> failure(const QString& path, const QString& reason) {
    return Unexpected{QStringLiteral("Could not write %1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

// Gives up the temporary file and says why, so the file it would have replaced stays as it was.
Unexpected<QString> abandon(QSaveFile& file, const QString& path) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return failure(path, reason);
}

} // namespace

Expected<void, QString> write(const QString& path, const QByteArray& bytes, Access access) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!(access == Access::ownerOnly ? AppPaths::ensureDir(folder) : QDir().mkpath(folder)))
        return failure(path, QStringLiteral("its folder could not be created"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    if (access == Access::ownerOnly && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return failure(path, reason);
    }
    if (file.write(bytes) != bytes.size())
        return abandon(file, path);
    // A small write sits in the buffer until commit(), which renames the file even when that last flush
    // fails (a full disk): an empty or cut file would then replace the good one.
    if (!file.flush())
        return abandon(file, path);
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}

Expected<QByteArray, ReadFailure> read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected{file.exists() ? ReadFailure::unreadable : ReadFailure::missing};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Unexpected{ReadFailure::unreadable};
    return bytes;
}

} // namespace tavlin::AtomicFile
