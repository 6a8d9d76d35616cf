#pragma once
// The program's own addresses, set when it is built.

#include <QUrl>

namespace tavlin::TavlinOnlineLinks {

// The program's store page, printed as a QR code on reports and offered in Settings.
QUrl appStore();
QUrl website();

} // namespace tavlin::TavlinOnlineLinks
