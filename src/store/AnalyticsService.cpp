// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AnalyticsService.h"

#include "core/JsonCodec.h"
#include "core/Numbers.h"
#include "core/ProgramVersion.h"
#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tavlin::AnalyticsService {

QString appVersion() {
    const QString version = QCoreApplication::applicationVersion();
    // Version 2.3 with build 45 gives `2.3(45)`; without a version, `1.0(45)`.
    return (version.isEmpty() ? QStringLiteral("1.0") : version) + u'(' + ProgramVersion::buildNumber() +
           u')';
}

// The checks go from special to general: `id123456` is a link, `123456` an app_id, and `id12345`,
// one digit short, a name.
QString queryType(const QString& text, bool isRegionSearch, const Hosts& hosts) {
    if (isRegionSearch)
        return QStringLiteral("region");
    static const QRegularExpression appIdInLink(QStringLiteral("id\\d{6,}"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = text.trimmed();
    const QString webHost = hosts.base(Host::storeWeb).value_or(QUrl()).host();
    // The host is tested for emptiness first because every string contains the empty one, which
    // would turn all text into a link.
    if ((!webHost.isEmpty() && trimmed.contains(webHost)) || appIdInLink.match(trimmed).hasMatch())
        return QStringLiteral("link");
    if (parseInteger(trimmed))
        return QStringLiteral("app_id");
    return QStringLiteral("name");
}

QString errorKind(std::exception_ptr error) {
    try {
        // Rethrowing a null pointer is undefined, so a null error falls through to `unknown`.
        if (error)
            std::rethrow_exception(error);
    } catch (const HttpError& failure) {
        // The kind `network` is reported as offline; the label network covers the four kinds that
        // share a result below. A kind with no case leaves the switch and ends as unknown.
        switch (failure.kind()) {
        case HttpError::Kind::network:
            return QStringLiteral("offline");
        case HttpError::Kind::timeout:
            return QStringLiteral("timeout");
        case HttpError::Kind::insecure:
        case HttpError::Kind::invalidRequest:
        case HttpError::Kind::redirectRefused:
        case HttpError::Kind::tooLarge:
            return QStringLiteral("network");
        }
    } catch (const json::Failure&) {
        return QStringLiteral("decoding");
    } catch (...) {
    }
    return QStringLiteral("unknown");
}

} // namespace tavlin::AnalyticsService
