#include "export/ExportFile.h"

#include "core/FileName.h"
#include "core/Text.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"

#include <QDir>

namespace tavlin::ExportFile {

QString sanitized(QStringView name) {
    static constexpr QStringView separators = u"/\\:*?\"<>|\n\t";
    QString text = name.toString();
    for (QChar& character : text) {
        if (separators.contains(character))
            character = QLatin1Char(' ');
    }
    text = text.trimmed();
    return text.isEmpty() ? QStringLiteral("Report") : graphemePrefix(text, 48);
}

Expected<QString, QString> destination(const QString& folder, QStringView name, const QDateTime& now) {
    const auto temporary = AppPaths::temporaryDir();
    if (!temporary)
        return Unexpected(temporary.error());
    const QString directory = QDir(temporary.value()).filePath(folder);
    if (!AppPaths::ensureDir(directory))
        return Unexpected(QStringLiteral("Could not create the folder %1").arg(directory));
    const QString stem = QStringLiteral("Tavlin Online-") + sanitized(name) + QLatin1Char('-') +
                         now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmm"));
    return QDir(directory).filePath(safeFileName(stem, u"pdf", u"Report"));
}

Expected<QString, QString> write(const QString& folder, QStringView name, const QByteArray& bytes,
                                 const QDateTime& now) {
    auto path = destination(folder, name, now);
    if (!path)
        return path;
    if (auto written = AtomicFile::write(path.value(), bytes); !written)
        return Unexpected(written.error());
    return path;
}

} // namespace tavlin::ExportFile
