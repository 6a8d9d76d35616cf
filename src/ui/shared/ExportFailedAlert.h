// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The alert of an export whose file was not written. It says why, as the folder for exports shows it
// now: a full disk, a folder that can't be written, or, for anything else, to try again later.

#include <QString>

class QWidget;

namespace tavlin {

namespace kit {
class Sheet;
}

QString exportFailedMessage();
kit::Sheet* presentExportFailed(QWidget* anchor);

} // namespace tavlin
