// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "favorites/FavoriteApp.h"

#include "store/AppLookup.h"

namespace tavlin {

// Copies a store lookup into a record that is not yet saved, so its record id stays 0, and builds
// the text key that tells one app's favourites in different storefronts apart.
FavoriteApp FavoriteApp::fromLookup(const AppLookup& lookup, QString regionCode,
                                    std::optional<std::int64_t> savedRank, QDateTime addedAt) {
    FavoriteApp favorite;
    favorite.appId = lookup.appId;
    favorite.name = lookup.name;
    favorite.developer = lookup.developer;
    favorite.artworkURLString = lookup.artworkURLString;
    favorite.genreName = lookup.genreName;
    favorite.addedAt = std::move(addedAt);
    favorite.regionCode = std::move(regionCode);
    favorite.savedRank = savedRank;
    return favorite;
}

// QString::number ignores the system's locale, so the digits are the same under every language; an
// empty region leaves "1234-".
QString identityKey(std::int64_t appId, const QString& regionCode) {
    return QString::number(appId) + QLatin1Char('-') + regionCode;
}

QString FavoriteApp::identityKey() const {
    return tavlin::identityKey(appId, regionCode);
}

} // namespace tavlin
