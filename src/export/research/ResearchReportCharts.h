// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The research report's charts in the running flow of its pages: the capability radar, the opportunity
// quadrant and the Kano signals, each under its eyebrow and caption. With the small pieces of text that
// every part of the report opens with.

#include "export/pdf/PdfPageFlow.h"
#include "language/Localized.h"
#include "research/model/MissionChartData.h"

namespace tavlin::ResearchReportPdf {

// A need never asks for more than a page, so a page break always makes room.
qreal pageNeed(qreal need);
// The small capitals over a part of the report.
void eyebrow(PdfPageFlow& flow, TextKey text);
// The grey line under an eyebrow.
void caption(PdfPageFlow& flow, const char* text);

// The charts that have something to show, in that order.
void drawCharts(PdfCanvas& canvas, PdfPageFlow& flow, const MissionChartData& charts);

} // namespace tavlin::ResearchReportPdf
