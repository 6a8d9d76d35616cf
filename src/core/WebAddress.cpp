// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/WebAddress.h"

namespace tavlin {

// Parses outside text strictly after trimming it, and applies one shared test to text and to
// ready-made URLs.
bool isWebAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return scheme == u"http" || scheme == u"https";
}

std::optional<QUrl> webAddress(const QString& text) {
    QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!isWebAddress(url))
        return std::nullopt;
    return url;
}

} // namespace tavlin
