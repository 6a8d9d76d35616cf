// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where exported reports go: "Tavlin Online-<name>-<yyyyMMdd-HHmm>.pdf" in a folder of the per-user 0700
// temporary directory ("MissionReports", "TreasureReports"). Two exports of one name in the same minute
// share a path; the later replaces the earlier.

#include "core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tavlin::ExportFile {

// The name part: the eleven characters / \ : * ? " < > | line feed and tab become spaces, the ends are
// trimmed, at most 48 characters; "Report" when nothing is left. A name heavy in bytes (emoji, flags) is
// cut further in the file name, so that the whole name with its time stamp can be written again.
QString sanitized(QStringView name);
Expected<QString, QString> destination(const QString& folder, QStringView name, const QDateTime& now);
// Written atomically; returns the path.
Expected<QString, QString> write(const QString& folder, QStringView name, const QByteArray& bytes,
                                 const QDateTime& now);

} // namespace tavlin::ExportFile
