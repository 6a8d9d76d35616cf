// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/TavlinOnlineLinks.h"

#include <mutex>

namespace tavlin::TavlinOnlineLinks {

namespace {

// An address that is not a whole web address counts as unset.
QUrl usable(const char* text) {
    // A bare host name without a scheme can still parse as a valid relative path, so validity
    // alone would let it through.
    const QUrl address(QString::fromUtf8(text), QUrl::StrictMode);
    return address.isValid() && !address.scheme().isEmpty() && !address.host().isEmpty() ? address : QUrl();
}

const Addresses& built() {
    // Built on the first call; the language runs this initialisation once even when threads race
    // to it.
    static const Addresses addresses{usable(TAVLIN_APP_STORE_URL), usable(TAVLIN_WEBSITE_URL)};
    return addresses;
}

std::mutex replacedLock;
std::optional<Addresses> replaced;

// Returns a copy made under the lock, so a replace() on another thread cannot change the addresses
// while the caller reads them.
Addresses current() {
    const std::scoped_lock lock(replacedLock);
    return replaced.value_or(built());
}

} // namespace

QUrl appStore() {
    return current().appStore;
}

QUrl website() {
    return current().website;
}

void replace(std::optional<Addresses> addresses) {
    const std::scoped_lock lock(replacedLock);
    replaced = std::move(addresses);
}

} // namespace tavlin::TavlinOnlineLinks
