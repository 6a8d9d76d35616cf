// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/UrlQuery.h"

namespace tavlin::UrlQuery {

namespace {
QByteArray encodeComponent(const QString& text) {
    // Encoding works on the UTF-8 bytes, so one non-ASCII letter becomes several percent escapes.
    return text.toUtf8().toPercentEncoding();
}
} // namespace

QByteArray encode(const Items& items) {
    QByteArray query;
    for (const auto& [key, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += encodeComponent(key) + '=' + encodeComponent(value);
    }
    return query;
}

QUrl withItems(QUrl url, const Items& items) {
    if (items.empty())
        return url;
    // Fully encoded, an escaped "%26" inside an existing value stays escaped and cannot turn into
    // a separator. With "a=1" present, the item ("q", "C++") gives "a=1&q=C%2B%2B".
    QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    if (!query.isEmpty())
        query += '&';
    query += encode(items);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace tavlin::UrlQuery
