// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The file formats a research report can be exported in, in the order the export menu offers them. The
// report card only names the chosen format; the page that shows the card writes the file.

#include <boost/describe/enum.hpp>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(MissionReportExportFormat, markdown, pdf)

inline constexpr MissionReportExportFormat allMissionReportExportFormats[] = {
    MissionReportExportFormat::markdown, MissionReportExportFormat::pdf};

} // namespace tavlin
