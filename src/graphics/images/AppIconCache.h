// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// App icons downloaded once, kept in memory and as one PNG file per name in a folder, so lists show them
// at once, also after a restart. The name is the caller's ("<app id>.png") and must be a plain file name;
// any other name is not cached. Memory is bounded: the least recently used icons go first. Every operation
// may run on any thread.

#include "core/Task.h"

#include <QCache>
#include <QImage>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>

namespace tavlin {

class FileWriter;

class AppIconCache {
public:
    static constexpr qint64 memoryLimitBytes = 64LL * 1024 * 1024;

    // The name every screen keeps an app's icon under: the app id in decimal followed by ".png".
    static QString iconName(std::int64_t appId);
    // The same for an id held as text, read as a whole decimal number (an optional sign, nothing around
    // the digits, within 64 bits), so "0042" is kept as "42.png"; nothing for any other text, whose icon is
    // then loaded from its address alone.
    static std::optional<QString> iconName(QStringView appId);

    // The folder "AppIcons" in the application data folder, created on the way.
    static QString defaultFolder();

    // Keeps its files in `folder` (created on the way), written through `writer`, which outlives the cache.
    AppIconCache(QString folder, FileWriter& writer);
    AppIconCache(const AppIconCache&) = delete;
    AppIconCache& operator=(const AppIconCache&) = delete;

    const QString& folder() const { return folder_; }

    // The icon if it is in memory; never touches the disk.
    std::optional<QImage> memoryImage(const QString& name) const;
    // From memory, else from its file (which then fills the memory); nothing for a missing or broken file.
    Task<std::optional<QImage>> image(QString name, std::stop_token token);
    // Into memory at once; the PNG file is encoded and written in the background, replacing an earlier one.
    void store(const QImage& image, const QString& name);

    qint64 byteSize() const;
    int entryCount() const;
    // Empties the memory and deletes every file in the folder, after the writes already asked for.
    void clear();

private:
    std::optional<QImage> remembered(const QString& name) const;
    void remember(const QString& name, const QImage& image);

    QString folder_;
    FileWriter& writer_;
    mutable std::mutex mutex_;
    QCache<QString, QImage> memory_;
};

} // namespace tavlin
