// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The one error of the backend link: what the signed transport, the registration and the snapshot upload
// throw, and what the background scanner and the radar's summary upload read.

#include <QString>
#include <exception>
#include <string>

namespace tavlin {

class SnapshotSyncError : public std::exception {
public:
    enum class Kind {
        http,           // the backend answered with a status outside 2xx
        notEnabled,     // crowd sharing is off
        registerFailed, // a registration is in flight, its answer did not decode, or it could not be stored
        network,        // no address, or the request failed in transport
        encoding,       // the signature or the body could not be made
    };

    explicit SnapshotSyncError(Kind kind);
    // `code` is the backend's own error text, else a fallback of the caller's.
    static SnapshotSyncError http(int status, QString code);

    Kind kind() const { return kind_; }
    int status() const { return status_; }
    const QString& code() const { return code_; }
    // In the interface language; for http the code itself.
    QString description() const;
    const char* what() const noexcept override { return what_.c_str(); }

    friend bool operator==(const SnapshotSyncError& a, const SnapshotSyncError& b) {
        return a.kind_ == b.kind_ && a.status_ == b.status_ && a.code_ == b.code_;
    }

private:
    Kind kind_;
    int status_ = 0;
    QString code_;
    std::string what_;
};

} // namespace tavlin
