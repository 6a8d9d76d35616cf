// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/ExportFailedAlert.h"

#include "language/Localized.h"
#include "platform/AppPaths.h"
#include "platform/StorageStatus.h"
#include "ui/kit/Sheet.h"

#include <QDir>

namespace tavlin {

// Turns the present state of the temporary folder into a message, which presentExportFailed()
// shows in an alert with a single OK button. The error of the failed write is not passed in: the
// cause is looked up at the moment of the call, so ask soon after the failure.
QString exportFailedMessage() {
    const auto folder = AppPaths::temporaryDir();
    // Without a temporary folder there is no path to diagnose, and the general message is used.
    switch (folder ? StorageStatus::diagnose(QDir(*folder).filePath(QStringLiteral("export")))
                   : SaveFailure::other) {
    case SaveFailure::diskFull:
        return localized(
            "The disk is full, so the file could not be written. Make room on it and try again.");
    case SaveFailure::readOnly:
    case SaveFailure::readOnlyFile:
        return localized("The folder for exports can't be written, so the file could not be saved.");
    case SaveFailure::other:
        break;
    }
    return localized("Please try again later.");
}

kit::Sheet* presentExportFailed(QWidget* anchor) {
    return kit::Alert::present(anchor, localized("Export Failed"), exportFailedMessage(),
                               {{localized("OK"), kit::AlertRole::cancel}});
}

} // namespace tavlin
