#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavlin::AtomicFile {

namespace {

Unexpected<QString> failure(const QString& path, const QString& reason) {
    return Unexpected{QStringLiteral("Could not write %1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

} // namespace

Expected<void, QString> write(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return failure(path, QStringLiteral("its folder could not be created"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(path, reason);
    }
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
