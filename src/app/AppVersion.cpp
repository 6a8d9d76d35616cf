// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/AppVersion.h"

#include "core/ProgramVersion.h"

namespace tavlin {

QString versionAndBuild(const QString& shortVersion, const QString& buildNumber) {
    const QString version = shortVersion.trimmed().isEmpty() ? QStringLiteral("1.0") : shortVersion.trimmed();
    const QString build = buildNumber.trimmed().isEmpty() ? QStringLiteral("1") : buildNumber.trimmed();
    return version + QStringLiteral(" (") + build + QLatin1Char(')');
}

QString versionAndBuild() {
    return versionAndBuild(ProgramVersion::shortVersion(), ProgramVersion::buildNumber());
}

QString appVersionText(const QString& shortVersion, const QString& buildNumber) {
    return QStringLiteral("v") + versionAndBuild(shortVersion, buildNumber);
}

// Goes through the two-part versionAndBuild() in the end, so the same fallbacks hold for this
// build's own numbers.
QString appVersionText() {
    return QStringLiteral("v") + versionAndBuild();
}

} // namespace tavlin
