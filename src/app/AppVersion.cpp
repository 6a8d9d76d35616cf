#include "app/AppVersion.h"

namespace tavlin {

QString versionAndBuild(const QString& shortVersion, const QString& buildNumber) {
    const QString version = shortVersion.trimmed().isEmpty() ? QStringLiteral("1.0") : shortVersion.trimmed();
    const QString build = buildNumber.trimmed().isEmpty() ? QStringLiteral("1") : buildNumber.trimmed();
    return version + QStringLiteral(" (") + build + QLatin1Char(')');
}

QString versionAndBuild() {
    return versionAndBuild(QStringLiteral(TAVLIN_SHORT_VERSION), QStringLiteral(TAVLIN_BUILD_NUMBER));
}

QString appVersionText(const QString& shortVersion, const QString& buildNumber) {
    return QStringLiteral("v") + versionAndBuild(shortVersion, buildNumber);
}

QString appVersionText() {
    return QStringLiteral("v") + versionAndBuild();
}

} // namespace tavlin
