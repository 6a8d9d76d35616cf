// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once

#include <QString>

namespace tavlin {

// "1.0 (1)", as the settings show it, for the given parts and for this build.
QString versionAndBuild(const QString& shortVersion, const QString& buildNumber);
QString versionAndBuild();
// "v1.0 (1)": the short version and the build number; an empty one reads "1.0" and "1".
QString appVersionText(const QString& shortVersion, const QString& buildNumber);
// The text for the version this program was built as.
QString appVersionText();

} // namespace tavlin
