// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "launches/ProductHuntFeedError.h"

#include "language/Localized.h"

namespace tavlin {

// Turns a failure kind into a sentence for the user, with one text shared by server and decoding,
// and into a fixed word for the log.
QString ProductHuntFeedError::description() const {
    switch (kind_) {
    case Kind::network:
        return localized("Network unavailable. Check your connection and try again.");
    case Kind::server:
    case Kind::decoding:
        return localized("Product Hunt returned an unexpected response.");
    }
    return {};
}

const char* ProductHuntFeedError::what() const noexcept {
    switch (kind_) {
    case Kind::network:
        return "network";
    case Kind::server:
        return "server";
    case Kind::decoding:
        return "decoding";
    }
    // Only a value outside the enum gets here, and the result is still a valid string.
    return "";
}

} // namespace tavlin
