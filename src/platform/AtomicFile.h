// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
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

enum class Access {
    ownerOnly,   // the program's own files: 0600, in folders it creates 0700
    userDefault, // a copy saved where the user chose: the modes their desktop gives new files
};

// Creates the missing folders on the way. Succeeds only once every byte has reached the file and it has
// replaced the old one; otherwise the old file stays as it was. The error text names the file and the
// reason.
Expected<void, QString> write(const QString& path, const QByteArray& bytes,
                              Access access = Access::ownerOnly);
Expected<QByteArray, ReadFailure> read(const QString& path);

} // namespace tavlin::AtomicFile
