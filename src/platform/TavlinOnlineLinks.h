// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The program's own addresses, set when it is built (the CMake settings TAVLIN_APP_STORE_URL and
// TAVLIN_WEBSITE_URL). Either may be unset, and then is empty: without a store page the reports print no
// QR code and Settings offers no "Share with Friends" and no "Rate App"; without a web site it offers no
// "Privacy Policy".

#include <QUrl>
#include <optional>

namespace tavlin::TavlinOnlineLinks {

struct Addresses {
    QUrl appStore;
    QUrl website;
};

// The program's store page, printed as a QR code on reports and offered in Settings.
QUrl appStore();
QUrl website();

// Puts other addresses in place of the built ones for the whole process; nullopt restores the built ones.
void replace(std::optional<Addresses> addresses);

} // namespace tavlin::TavlinOnlineLinks
