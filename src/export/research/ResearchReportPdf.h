// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The MVP opportunity report of a research mission as a PDF: a dark cover with the status and the prompt,
// then the product brief, the charts, the launch radar, the sections, assertions and audit, the diagnosis
// of a fallback report and the product charter, on body pages with a running header and footer.
//
//   const auto path = co_await ResearchReportPdf::write(scope.token(), prompt, regionCode, report);
//   if (path) share(path.value()); else showExportFailed();

#include "core/Expected.h"
#include "core/Task.h"
#include "research/model/MissionReport.h"

#include <QByteArray>
#include <QDateTime>
#include <stop_token>

namespace tavlin::ResearchReportPdf {

inline constexpr auto folderName = "MissionReports";

// The document's bytes; empty when it could not be drawn. Any thread; a stop ends it with Cancelled.
QByteArray render(const QString& prompt, const QString& regionCode, const MissionReport& report,
                  const QDateTime& now, std::stop_token stop = {});
// Draws on the worker pool and writes "MissionReports/Tavlin Online-<title>-<time>.pdf" in the temporary
// folder; the written path, or what went wrong.
Task<Expected<QString, QString>> write(std::stop_token token, QString prompt, QString regionCode,
                                       MissionReport report);

} // namespace tavlin::ResearchReportPdf
