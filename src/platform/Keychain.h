// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Secrets (API keys, the device credential) as generic passwords in the desktop's keyring, reached over
// the Secret Service. A secret is never written anywhere else: with no keyring a write fails. Neither a
// secret nor anything derived from it appears in a log or an error text.

#include "core/Expected.h"
#include "core/Task.h"

#include <QString>
#include <stop_token>

namespace tavlin {

struct KeychainError {
    enum class Kind {
        notFound,    // nothing is stored for this service and account
        unavailable, // there is no keyring to ask (no Secret Service on the session bus)
        denied,      // the keyring refused, for instance while it stays locked
        failed,      // anything else: the secret could not be read, stored or deleted
    };
    Kind kind;
    QString message; // for people; names neither the secret nor the account
};

namespace Keychain {

// A stopped token ends the waiting with Cancelled; the keyring's own answer is then dropped.
Task<Expected<QString, KeychainError>> read(QString service, QString account, std::stop_token token = {});
Task<Expected<void, KeychainError>> write(QString service, QString account, QString secret,
                                          std::stop_token token = {});
// Deleting what is not there succeeds: afterwards nothing is stored either way.
Task<Expected<void, KeychainError>> remove(QString service, QString account, std::stop_token token = {});

// The requests sent to the keyring and not answered yet: an answer resumes the work that asked, which a
// caller tearing its services down lets end first.
int openRequests();

} // namespace Keychain

} // namespace tavlin
