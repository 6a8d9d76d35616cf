// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Review Treasure report as a PDF: a dark cover with the app and a word cloud of its tags, an
// overview with the quadrant chart and the top signals, then one section per tag with its reviews.
//
// A screen exports like this (the icon is the report's artwork at 200 pixels; a null image draws the
// placeholder):
//
//   const auto path = co_await TreasurePdf::write(scope.token(), report, icon);
//   if (path) share(path.value()); else showExportFailed();

#include "core/Expected.h"
#include "core/Task.h"
#include "treasure/TreasureReport.h"

#include <QByteArray>
#include <QImage>
#include <stop_token>

namespace tavlin::TreasurePdf {

inline constexpr auto folderName = "TreasureReports";

// The document's bytes; empty when it could not be drawn. Any thread; a stop ends it with Cancelled.
QByteArray render(const TreasureReport& report, const QImage& icon, std::stop_token stop = {});
// Draws on the worker pool and writes "TreasureReports/Tavlin Online-<app>-<time>.pdf" in the temporary
// folder; the written path, or what went wrong.
Task<Expected<QString, QString>> write(std::stop_token token, TreasureReport report, QImage icon);

} // namespace tavlin::TreasurePdf
