// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Query strings whose every reserved character is percent-encoded. QUrlQuery leaves "+" as it is, which
// servers read as a space, so "C++ ide" would arrive as "C   ide".

#include <QString>
#include <QUrl>
#include <utility>
#include <vector>

namespace tavlin::UrlQuery {

using Items = std::vector<std::pair<QString, QString>>;

// "key=value&key=value" in UTF-8, with everything but letters, digits and "-._~" percent-encoded.
QByteArray encode(const Items& items);

// `url` with the items appended to whatever query it has already.
QUrl withItems(QUrl url, const Items& items);

} // namespace tavlin::UrlQuery
