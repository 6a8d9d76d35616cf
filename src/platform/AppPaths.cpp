#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlin::AppPaths {

namespace {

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
    return QDir().mkpath(path);
}

Expected<QString, QString> temporaryDir() {
    const QString path = QDir::tempPath() + QStringLiteral("/tavlin-online-") + QString::number(::getuid());
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return Unexpected{QStringLiteral("The temporary folder could not be created.")};
    struct stat info{};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return Unexpected{QStringLiteral("The temporary folder is not a folder.")};
    if (info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return Unexpected{
            QStringLiteral("The temporary folder belongs to another user or is open to others.")};
    return path;
}

} // namespace tavlin::AppPaths
