// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/CacheFolder.h"

#include "core/Numbers.h"
#include "core/Offload.h"
#include "platform/FileWriter.h"

#include <QDir>
#include <QFileInfo>

namespace tavlin::CacheFolder {

namespace {

// Measures, counts and deletes through one listing of a folder's direct items, hidden ones and
// broken links included.
QFileInfoList items(const QString& folder) {
    // QDir takes an empty path as the current directory, whose contents clear() would then delete.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

qint64 byteSize(const QString& folder) {
    qint64 total = 0;
    for (const QFileInfo& item : items(folder))
        total = saturatingAdd<qint64>(total, std::max<qint64>(item.size(), 0));
    return total;
}

int entryCount(const QString& folder) {
    return saturatingCast<int>(items(folder).size());
}

void clear(const QString& folder) {
    for (const QFileInfo& item : items(folder)) {
        // isDir() follows links, so a link to a folder is told apart and only the link goes.
        if (item.isDir() && !item.isSymLink())
            QDir(item.filePath()).removeRecursively();
        else
            QFile::remove(item.filePath());
    }
}

Task<void> clearAfterWrites(QString folder, FileWriter& writer) {
    // The empty token never requests a stop; `writer` is held by reference and must outlive the
    // job.
    co_await offload(std::stop_token(), [folder = std::move(folder), &writer] {
        writer.flush();
        clear(folder);
    });
}

} // namespace tavlin::CacheFolder
