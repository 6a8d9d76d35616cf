#pragma once

#include <QUrl>

namespace tavlin {

// An http or https address with a host: the only kind taken from outside to load or open.
bool isWebAddress(const QUrl& url);

} // namespace tavlin
