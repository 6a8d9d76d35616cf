// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlin::AppPaths {

namespace {

// Derives the per-user folders from the standard locations and keeps them to their owner. Asking
// for the config, data or cache path creates nothing; ensureDir() does that. The temporary folder
// is instead made and checked on each call, so its path comes back only when it passed.
const QString folderName = QStringLiteral("TavlinOnline");

QString under(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + QLatin1Char('/') + folderName;
}

} // namespace

QString configDir() {
    return under(QStandardPaths::GenericConfigLocation);
}
QString dataDir() {
    return under(QStandardPaths::GenericDataLocation);
}
QString cacheDir() {
    return under(QStandardPaths::GenericCacheLocation);
}

bool ensureDir(const QString& path) {
    QStringList missing;
    // Walks up to the nearest existing folder; prepending puts the outermost missing one first,
    // since mkdir makes one level at a time.
    for (QFileInfo folder(QDir::cleanPath(QDir(path).absolutePath())); !folder.exists();
         folder = QFileInfo(folder.absolutePath())) {
        missing.prepend(folder.absoluteFilePath());
        if (folder.isRoot())
            break;
    }
    for (const QString& folder : missing)
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    // A plain file in the way also gives EEXIST, so success is judged by what is there now.
    return QFileInfo(path).isDir();
}

bool closeToOthers(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info{};
    if (::stat(native.constData(), &info) != 0)
        return false;
    // Keeps the owner's and the special bits: 0755 becomes 0700, while 0500 is unchanged and needs
    // no chmod.
    const mode_t closed = info.st_mode & 07700;
    return closed == (info.st_mode & 07777) || ::chmod(native.constData(), closed) == 0;
}

void closeOwnFolders() {
    for (const QString& folder : {configDir(), dataDir(), cacheDir()})
        if (QFileInfo(folder).isDir())
            closeToOthers(folder);
}

Expected<QString, QString> temporaryDir() {
    const QString path = QDir::tempPath() + QStringLiteral("/tavlin-online-") + QString::number(::getuid());
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return Unexpected{QStringLiteral("The temporary folder could not be created.")};
    struct stat info{};
    // lstat does not follow a link, so a link to a folder is refused too.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return Unexpected{QStringLiteral("The temporary folder is not a folder.")};
    if (info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return Unexpected{
            QStringLiteral("The temporary folder belongs to another user or is open to others.")};
    return path;
}

} // namespace tavlin::AppPaths
