// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What cache maintenance sees of a cache's folder: the items directly in it (hidden ones too), counted,
// measured and deleted. No recursion into subfolders, and a link is removed, never followed.

#include "core/Task.h"

#include <QString>
#include <QtGlobal>

namespace tavlin {
class FileWriter;
}

namespace tavlin::CacheFolder {

// The sum of the items' logical sizes; an item whose size cannot be read adds 0.
qint64 byteSize(const QString& folder);
int entryCount(const QString& folder);
// Deletes every item, ignoring each failure; the folder itself stays.
void clear(const QString& folder);
// Clears the folder off the GUI thread once the writes already asked of `writer` are done, so that none of
// them brings an item back.
Task<void> clearAfterWrites(QString folder, FileWriter& writer);

} // namespace tavlin::CacheFolder
