// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Turns the report on screen into a PDF and hands the file to the share picker. One export at a time; each
// successful export removes the file of the one before (unless it wrote the same file), so at most one of
// this button's files stays behind. A failure says "Export Failed".

#include "core/TaskScope.h"
#include "treasure/TreasureReport.h"
#include "ui/shared/DesktopServices.h"

#include <QString>
#include <QWidget>
#include <optional>

namespace tavlin {

namespace kit {
class TileButtonView;
} // namespace kit

class TreasureExportButton : public QWidget {
    Q_OBJECT
public:
    TreasureExportButton(TreasureReport report, DesktopServices desktop, QWidget* parent = nullptr);

    bool isExporting() const { return isExporting_; }
    const std::optional<QString>& exportPath() const { return exportPath_; }
    void exportReport();

Q_SIGNALS:
    void exported(const QString& path);

private:
    void setExporting(bool exporting);
    void discardPreviousFile();

    TreasureReport report_;
    DesktopServices desktop_;
    kit::TileButtonView* button_;
    bool isExporting_ = false;
    std::optional<QString> exportPath_;
    TaskScope work_;
};

} // namespace tavlin
