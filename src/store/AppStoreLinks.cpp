// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AppStoreLinks.h"

#include "core/Numbers.h"
#include "platform/LinkOpener.h"
#include "store/StoreRegion.h"

#include <QRegularExpression>

namespace tavlin::AppStoreLinks {

namespace {

// Builds store web addresses from the configured host and a region code, and goes the other way by
// pulling an app id out of free text. The link pattern is compiled once and shared by later calls.
const QRegularExpression& appIdInLink() {
    // The six-digit minimum keeps short runs such as "id12345" from being taken for an app id.
    static const QRegularExpression pattern(QStringLiteral("id(\\d{6,})"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

std::optional<QUrl> storefrontPage(const StoreRegion& region, const Hosts& hosts) {
    return hosts.url(Host::storeWeb, u'/' + region.code() + u'/');
}

} // namespace

std::optional<QUrl> app(std::int64_t appId, const StoreRegion& region, const Hosts& hosts) {
    auto url =
        hosts.url(Host::storeWeb, u'/' + region.code() + QStringLiteral("/app/id") + QString::number(appId));
    if (!url || !url->isValid())
        return std::nullopt;
    return url;
}

void openStorefront(const StoreRegion& region, const LinkOpener& opener, const Hosts& hosts) {
    // Nothing is opened when the hosts give no address.
    if (const auto page = storefrontPage(region, hosts))
        opener.openWebAddress(*page);
}

std::optional<std::int64_t> extractAppId(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // A bare number is tried before the pattern, so "12345" is accepted here although it is too
    // short for a link.
    if (const auto number = parseInteger(trimmed))
        return number;
    const QRegularExpressionMatch match = appIdInLink().match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    // For "app/id123456789?l=en" the captured digits give 123456789.
    return parseInteger(match.capturedView(1));
}

} // namespace tavlin::AppStoreLinks
