// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/ProgramVersion.h"

namespace tavlin::ProgramVersion {

// Returns two build-time macros as strings; QStringLiteral needs each to expand to a string
// literal.
QString shortVersion() {
    return QStringLiteral(TAVLIN_SHORT_VERSION);
}

QString buildNumber() {
    return QStringLiteral(TAVLIN_BUILD_NUMBER);
}

} // namespace tavlin::ProgramVersion
