// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The base addresses of the services the program talks to. hosts.ini in the config folder may replace
// any of them in its [hosts] section; the backend has no default and is unreachable until one is given.

#include "platform/UrlQuery.h"

#include <QUrl>
#include <array>
#include <optional>

namespace tavlin {

enum class Host { storeAPI, storeWeb, launchSite, newsSearch, newsSite, backend };

class Hosts {
public:
    // The real public services, and no backend.
    Hosts();

    // The defaults with the valid entries of an ini file laid over them. A missing file changes nothing;
    // an entry that is not an http(s) address with a host is ignored.
    static Hosts fromFile(const QString& path);

    std::optional<QUrl> base(Host host) const;
    // The base with `path` added to its own path ("/store" + "/us/rss" gives "/store/us/rss") and the query
    // items encoded. `path` is plain text; what would end the path ("?", "#") is encoded.
    std::optional<QUrl> url(Host host, const QString& path, const UrlQuery::Items& query = {}) const;

    static QString key(Host host);

private:
    std::array<std::optional<QUrl>, 6> bases_;
};

} // namespace tavlin
