// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A keyring kept in memory for the life of the test program, with the three operations of the platform
// keychain, for tests that need a key stored and read back without a Secret Service.

#include "core/Expected.h"
#include "core/Task.h"
#include "platform/Keychain.h"

#include <QString>
#include <map>
#include <stop_token>

namespace tavlin::test::memoryKeyring {

inline std::map<QString, QString>& items() {
    static std::map<QString, QString> stored;
    return stored;
}

inline void clear() {
    items().clear();
}

inline Task<Expected<QString, KeychainError>> read(QString service, QString account, std::stop_token) {
    const auto found = items().find(service + u'/' + account);
    if (found == items().end())
        co_return Unexpected{KeychainError{KeychainError::Kind::notFound, QStringLiteral("No such item.")}};
    co_return QString(found->second); // a copy: co_return moves from what it is given
}

inline Task<Expected<void, KeychainError>> write(QString service, QString account, QString secret,
                                                 std::stop_token) {
    items()[service + u'/' + account] = secret;
    co_return Expected<void, KeychainError>{};
}

inline Task<Expected<void, KeychainError>> remove(QString service, QString account, std::stop_token) {
    items().erase(service + u'/' + account);
    co_return Expected<void, KeychainError>{};
}

} // namespace tavlin::test::memoryKeyring
