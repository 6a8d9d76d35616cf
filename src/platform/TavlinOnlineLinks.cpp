#include "platform/TavlinOnlineLinks.h"

namespace tavlin::TavlinOnlineLinks {

QUrl appStore() {
    static const QUrl address(QStringLiteral(TAVLIN_APP_STORE_URL), QUrl::StrictMode);
    return address;
}

QUrl website() {
    static const QUrl address(QStringLiteral(TAVLIN_WEBSITE_URL), QUrl::StrictMode);
    return address;
}

} // namespace tavlin::TavlinOnlineLinks
