// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Links and image addresses from outside (feeds, model answers, the backend) are opened or loaded only
// when they are web addresses: http or https with a host.

#include <QUrl>
#include <optional>

namespace tavlin {

bool isWebAddress(const QUrl& url);
// The text read strictly as a URL, when it is a web address.
std::optional<QUrl> webAddress(const QString& text);

} // namespace tavlin
