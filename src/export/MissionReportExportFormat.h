#pragma once
// The forms a research report can be exported in, in the order the export menus offer them.

#include <QString>
#include <array>

namespace tavlin {

enum class MissionReportExportFormat { markdown, pdf };

inline constexpr std::array<MissionReportExportFormat, 2> allMissionReportExportFormats{
    MissionReportExportFormat::markdown, MissionReportExportFormat::pdf};

// "markdown" or "pdf".
inline QString rawValue(MissionReportExportFormat format) {
    return format == MissionReportExportFormat::markdown ? QStringLiteral("markdown") : QStringLiteral("pdf");
}

} // namespace tavlin
