#pragma once

#include <QString>

namespace tavlin {

// "v1.0 (1)": the short version and the build number; an empty one reads "1.0" and "1".
QString appVersionText(const QString& shortVersion, const QString& buildNumber);
// The text for the version this program was built as.
QString appVersionText();

} // namespace tavlin
