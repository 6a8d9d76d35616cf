// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where the program keeps its files: folders named TavlinOnline under the XDG folders, and a private
// temporary folder for exports.

#include "core/Expected.h"

#include <QString>

namespace tavlin::AppPaths {

QString configDir(); // settings files such as hosts.ini
QString dataDir();   // defaults, favourites and long-lived caches (application support)
QString cacheDir();  // caches that may be thrown away
// The per-user temporary folder, created 0700. Fails when it exists but belongs to someone else or is
// open to others, since exports written there would be readable or replaceable by them.
Expected<QString, QString> temporaryDir();

// Creates `path` and its missing parents, each open to its owner only (0700); returns whether it exists
// afterwards.
bool ensureDir(const QString& path);
// Takes the group's and others' permissions from a file or folder, also when an earlier release left it
// open to them; the owner's stay as the user set them, so a folder made read-only stays read-only. Whether
// it is closed afterwards.
bool closeToOthers(const QString& path);
// Closes the program's own folders (config, data, cache) to others; called once at start.
void closeOwnFolders();

} // namespace tavlin::AppPaths
