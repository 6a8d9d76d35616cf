#include "app/AppVersion.h"

namespace tavlin {

QString appVersionText(const QString& shortVersion, const QString& buildNumber) {
    const QString version = shortVersion.trimmed().isEmpty() ? QStringLiteral("1.0") : shortVersion.trimmed();
    const QString build = buildNumber.trimmed().isEmpty() ? QStringLiteral("1") : buildNumber.trimmed();
    return QStringLiteral("v") + version + QStringLiteral(" (") + build + QLatin1Char(')');
}

QString appVersionText() {
    return appVersionText(QStringLiteral(TAVLIN_SHORT_VERSION), QStringLiteral(TAVLIN_BUILD_NUMBER));
}

} // namespace tavlin
