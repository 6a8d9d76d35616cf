// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "llm/LLMKeychainStore.h"

namespace tavlin {

Task<std::optional<QString>> LLMKeychainStore::read(QString account) const {
    const auto read = backend_.read;
    auto stored = co_await read(service, std::move(account), {});
    if (!stored || stored->isEmpty())
        co_return std::nullopt;
    co_return std::move(stored).value();
}

Task<Expected<std::optional<QString>, KeychainError>> LLMKeychainStore::readStored(QString account) const {
    const auto read = backend_.read;
    auto stored = co_await read(service, std::move(account), {});
    if (stored)
        co_return stored->isEmpty() ? std::nullopt : std::optional<QString>(*stored);
    if (stored.error().kind == KeychainError::Kind::notFound)
        co_return std::optional<QString>();
    co_return Unexpected{stored.error()};
}

Task<Expected<void, KeychainError>> LLMKeychainStore::write(QString key, QString account) const {
    const Backend backend = backend_;
    const QString trimmed = key.trimmed();
    // The keyring replaces an item in one step, so nothing is deleted ahead of the write: a write that
    // fails leaves the key that was there.
    if (trimmed.isEmpty())
        co_return co_await backend.remove(service, std::move(account), {});
    co_return co_await backend.write(service, std::move(account), trimmed, {});
}

Task<Expected<void, KeychainError>> LLMKeychainStore::remove(QString account) const {
    const auto remove = backend_.remove;
    co_return co_await remove(service, std::move(account), {});
}

} // namespace tavlin
