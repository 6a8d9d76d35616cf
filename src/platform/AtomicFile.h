#pragma once
// Whole-file reads and writes that never leave a half-written file behind: a write goes to a temporary
// file beside the target and is renamed over it, so readers see either the old or the new contents.
// These run on the calling thread; FileWriter puts them on a worker in order.

#include "core/Expected.h"

#include <QByteArray>
#include <QString>

namespace tavlin::AtomicFile {

// The temporary file is the target's name with "." and six random characters after it, so only a target
// whose name leaves room for them on a 255-byte file system can be written a second time.
inline constexpr qsizetype longestNameBytes = 255 - 7;

enum class ReadFailure {
    missing,    // there is no such file: a first start, or a cache that was cleared
    unreadable, // it exists but could not be read
};

// Creates the missing folders on the way. The error text names the file and the reason.
Expected<void, QString> write(const QString& path, const QByteArray& bytes);
Expected<QByteArray, ReadFailure> read(const QString& path);

} // namespace tavlin::AtomicFile
