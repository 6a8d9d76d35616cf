// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A few days of the device's own rank history for the stand-in store's top free charts, so that a fresh
// home already has a snapshot to compare today's chart with: in it some of today's apps stood far lower,
// some far higher, and a few were not in the chart at all.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tavlin::standins {

// Writes the history file the program keeps its chart snapshots in, with one batch a day for each
// storefront of `codes` over the three days before `now`. Returns whether the file was written.
bool writeRankHistory(const QString& path, const QStringList& codes, const QDateTime& now);

// The storefronts a demo home is likely to start in.
QStringList demoStorefronts();

} // namespace tavlin::standins
