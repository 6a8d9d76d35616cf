// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/ExportFile.h"

#include "core/FileName.h"
#include "core/Text.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"

#include <QDir>

namespace tavlin::ExportFile {

// Turns a report name into a file path and writes the bytes there. The name is first cleaned for
// use in a file name, then cut to the bytes left over beside the fixed parts, and the folder is
// created before the path is returned. A failure at one step is passed on as its error text and
// stops the later ones.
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
    const QString prefix = QStringLiteral("Tavlin Online-");
    const QString stamp = QLatin1Char('-') + now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmm"));
    // Only the name part gives way, by whole characters, so that the time stamp always stays.
    const qsizetype room =
        AtomicFile::longestNameBytes - (prefix + stamp + QStringLiteral(".pdf")).toUtf8().size();
    // Trimmed again, because the cut can fall just after a space.
    QString part = utf8Prefix(sanitized(name), room).trimmed();
    if (part.isEmpty())
        part = QStringLiteral("Report");
    return QDir(directory).filePath(
        safeFileName(prefix + part + stamp, u"pdf", u"Report", AtomicFile::longestNameBytes));
}

Expected<QString, QString> write(const QString& folder, QStringView name, const QByteArray& bytes,
                                 const QDateTime& now) {
    auto path = destination(folder, name, now);
    // Without a folder nothing is written, and the caller gets the error of destination.
    if (!path)
        return path;
    if (auto written = AtomicFile::write(path.value(), bytes); !written)
        return Unexpected(written.error());
    return path;
}

} // namespace tavlin::ExportFile
