// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One saved research mission: the request with when it was saved, how many rivals it locked and where,
// the rival landscape and store metadata saved with it, and its report, which can be exported again. It
// reads only the saved entry, never the running mission.
//
// A Markdown export is written at once; a PDF is drawn on the worker pool and finishes even when the page
// has closed meanwhile. Either ends in the share picker or, on any failure, in one "Export Failed" alert.

#include "core/Expected.h"
#include "core/ProgramText.h"
#include "export/MissionReportExportFormat.h"
#include "research/model/MissionHistoryEntry.h"
#include "ui/shared/DesktopServices.h"

#include <QPointer>
#include <QWidget>

namespace tavlin {

class TaskScope;

class MissionReportDetailView : public QWidget {
    Q_OBJECT
public:
    // Its exports run in `exports`, which outlives the page: they end even when it has gone.
    MissionReportDetailView(MissionHistoryEntry entry, DesktopServices desktop, TaskScope& exports,
                            QWidget* parent = nullptr);

    const MissionHistoryEntry& entry() const { return entry_; }
    // The storefront's flag (for a code of the catalogue, in any case), a space and the code in upper case.
    static ProgramText regionText(const QString& regionCode);

    void exportReport(MissionReportExportFormat format);

Q_SIGNALS:
    // A written export, just before it is handed to the share picker.
    void exported(const QString& path);

private:
    static void settle(const QPointer<MissionReportDetailView>& page, const kit::ShareService& share,
                       const Expected<QString, QString>& written);
    static void showExportFailed(QWidget* anchor);

    MissionHistoryEntry entry_;
    DesktopServices desktop_;
    TaskScope& exports_;
};

} // namespace tavlin
