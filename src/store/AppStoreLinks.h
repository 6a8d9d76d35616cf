// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Addresses of the store: an app's web page, the storefront itself, and the app id in text a user typed
// or pasted.

#include "platform/Hosts.h"

#include <QUrl>
#include <cstdint>
#include <optional>

namespace tavlin {

class LinkOpener;
class StoreRegion;

namespace AppStoreLinks {

// "https://<store web host>/<region code>/app/id<app id>"; none when the address cannot be formed.
std::optional<QUrl> app(std::int64_t appId, const StoreRegion& region, const Hosts& hosts);

// Opens the region's storefront. The store application's own scheme has no handler on this desktop, so
// the storefront's web page is what opens. The outcome is not reported.
void openStorefront(const StoreRegion& region, const LinkOpener& opener, const Hosts& hosts);

// A whole decimal number, or the digits after the first "id" followed by six or more digits (any case).
std::optional<std::int64_t> extractAppId(const QString& text);

} // namespace AppStoreLinks

} // namespace tavlin
