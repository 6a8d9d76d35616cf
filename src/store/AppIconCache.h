#pragma once
// App icons downloaded once, kept in memory and as one PNG file per name under the application data, so
// lists show them at once, also after a restart. The name is the caller's ("<app id>.png") and must be a
// plain file name; any other name is not cached. Memory is bounded: the least recently used icons go
// first. Every operation may run on any thread.

#include "core/Task.h"

#include <QImage>
#include <QString>
#include <optional>

namespace tavlin::AppIconCache {

inline constexpr qint64 memoryLimitBytes = 64LL * 1024 * 1024;

// The folder "AppIcons" in the application data folder, created on the way.
QString folder();

// The icon if it is in memory; never touches the disk.
std::optional<QImage> memoryImage(const QString& name);
// From memory, else from its file (which then fills the memory); nothing for a missing or broken file.
Task<std::optional<QImage>> image(QString name, std::stop_token token);
// Into memory at once; the PNG file is written in the background, replacing an earlier one.
void store(const QImage& image, const QString& name);

qint64 byteSize();
int entryCount();
// Empties the memory and deletes every file in the folder, after the writes already asked for.
void clear();

} // namespace tavlin::AppIconCache
