// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "backend/SnapshotSyncError.h"

#include "language/Localized.h"

namespace tavlin {

namespace {

// Gives each failure of the backend link two texts: what_, an untranslated one fixed when the
// error is built, and description(), which is worded for the user's language except for HTTP
// errors. The http factory starts from the plain constructor and then fills in status, code and a
// fuller what_.
const char* caseName(SnapshotSyncError::Kind kind) {
    switch (kind) {
    case SnapshotSyncError::Kind::http:
        return "http";
    case SnapshotSyncError::Kind::notEnabled:
        return "notEnabled";
    case SnapshotSyncError::Kind::registerFailed:
        return "registerFailed";
    case SnapshotSyncError::Kind::network:
        return "network";
    case SnapshotSyncError::Kind::encoding:
        return "encoding";
    }
    return "";
}

} // namespace

SnapshotSyncError::SnapshotSyncError(Kind kind)
    : kind_(kind)
    , what_(caseName(kind)) {}

SnapshotSyncError SnapshotSyncError::http(int status, QString code) {
    SnapshotSyncError error(Kind::http);
    error.status_ = status;
    error.code_ = std::move(code);
    // Reads the member because the parameter was moved from just above. Status 429 with code
    // "busy" gives "http 429 busy".
    error.what_ = "http " + std::to_string(status) + " " + error.code_.toStdString();
    return error;
}

QString SnapshotSyncError::description() const {
    switch (kind_) {
    case Kind::http:
        // The backend's code stands alone here, without the status, and is empty when the error
        // was built with an empty code.
        return code_;
    case Kind::notEnabled:
        return localized("Crowdsourced uploads are turned off");
    case Kind::registerFailed:
        return localized("Failed to register this device");
    case Kind::network:
        return localized("Network unavailable");
    case Kind::encoding:
        return localized("Failed to encode payload");
    }
    return {};
}

} // namespace tavlin
