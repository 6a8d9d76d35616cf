/*
 * Accepts a URL only when it is valid, has a host and uses http or https, in either letter case.
 */
#include "platform/WebAddress.h"

namespace tavlin {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace tavlin
