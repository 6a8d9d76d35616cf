// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasureExportButton.h"

#include "export/treasure/TreasurePdf.h"
#include "graphics/images/ImageMemoryCache.h"
#include "language/Localized.h"
#include "ui/kit/ShareService.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/TileButton.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/ExportFailedAlert.h"

#include <QFile>
#include <QHBoxLayout>
#include <QStackedLayout>

namespace tavlin {

using namespace kit;

TreasureExportButton::TreasureExportButton(TreasureReport report, DesktopServices desktop, QWidget* parent)
    : QWidget(parent)
    , report_(std::move(report))
    , desktop_(desktop)
    , button_(new TileButtonView("square.and.arrow.up", localized("Export Report"), true, this)) {
    setObjectName(QStringLiteral("treasureExport"));
    button_->setObjectName(QStringLiteral("treasureExportButton"));
    // The spinner takes the button's place while it exports, so the button never moves and the file's menu
    // opens under it.
    auto* waiting = new QWidget(this);
    auto* centred = new QHBoxLayout(waiting);
    centred->setContentsMargins({});
    centred->addWidget(new Spinner(14), 0, Qt::AlignCenter);
    auto* layout = new QStackedLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(button_);
    layout->addWidget(waiting);
    connect(button_, &QAbstractButton::clicked, this, &TreasureExportButton::exportReport);
}

void TreasureExportButton::exportReport() {
    if (isExporting_)
        return;
    setExporting(true);
    work_.spawn([this](std::stop_token token) -> Task<void> {
        // The cover's icon at 200 pixels from the report's artwork; without one it shows its placeholder.
        QImage icon;
        if (const auto url = artworkUrl(report_.app.artworkURLString))
            icon = (co_await desktop_.images.image(*url, 200, token)).value_or(QImage());
        const Expected<QString, QString> written = co_await TreasurePdf::write(token, report_, icon);
        throwIfStopped(token);
        setExporting(false);
        if (!written) {
            presentExportFailed(this);
            co_return;
        }
        if (exportPath_ != *written)
            discardPreviousFile();
        exportPath_ = *written;
        Q_EMIT exported(*written);
        desktop_.share.present({ShareItem::file(*written)}, button_);
    });
}

// The stack hands the focus from the button to the spinner and back, so a press never sends it on down
// the page (whose scroll area would follow it) while the button stands aside.
void TreasureExportButton::setExporting(bool exporting) {
    isExporting_ = exporting;
    if (!exporting)
        button_->setEnabled(true);
    static_cast<QStackedLayout*>(layout())->setCurrentIndex(exporting ? 1 : 0);
    if (exporting)
        button_->setEnabled(false);
}

void TreasureExportButton::discardPreviousFile() {
    if (exportPath_)
        QFile::remove(*exportPath_);
    exportPath_.reset();
}

} // namespace tavlin
