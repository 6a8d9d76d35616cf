// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A record kept as JSON under one key of the user defaults. A stored value that does not decode, or is
// not a record at all, reads as nothing; it is copied aside as "<key>.corrupt" before a write replaces
// it, so nothing the user had is lost without a trace, and the window says once that something could not
// be read. GUI thread; only decodeStored may run elsewhere.

#include "core/Json.h"
#include "core/Task.h"
#include "platform/Defaults.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <stop_token>

namespace tavlin {

template <class T>
class StoredRecord {
public:
    // What was stored, as read: `undecodable` when something is stored that gives no value, and why.
    struct Read {
        std::optional<T> value;
        bool undecodable = false;
        QString reason;
    };

    StoredRecord(Defaults& defaults, QString key)
        : defaults_(&defaults)
        , key_(std::move(key)) {}

    const QString& key() const { return key_; }
    bool exists() const { return defaults_->contains(key_); }
    // What is stored, undecoded, for decoding on the worker pool with decodeStored.
    std::optional<QByteArray> bytes() const { return defaults_->bytes(key_); }

    std::optional<T> read() { return adopt(decodeStored(exists(), bytes())); }

    static Read decodeStored(bool exists, const std::optional<QByteArray>& bytes) {
        if (!bytes)
            return {std::nullopt, exists, exists ? QStringLiteral("not a record") : QString()};
        auto decoded = json::decode<T>(*bytes);
        if (!decoded)
            return {std::nullopt, true, decoded.error().description()};
        return {std::move(decoded).value(), false, {}};
    }

    // Takes in what decodeStored read, as read() does.
    std::optional<T> adopt(Read read) {
        undecodable_ = read.undecodable;
        if (undecodable_)
            defaults_->reportUnreadable(key_);
        return std::move(read.value);
    }

    // Copies an undecodable value aside now instead of before the next write.
    void setAsideUndecodable() {
        if (undecodable_)
            defaults_->preserveCorrupt(key_);
        undecodable_ = false;
    }

    void write(const T& value) { writeEncoded(json::encode(value)); }
    // As write, with the value already encoded.
    void writeEncoded(const QByteArray& bytes) {
        setAsideUndecodable();
        defaults_->setBytes(key_, bytes);
    }

    // Writes and waits for the database: true once the value is saved.
    Task<bool> writeWhenSaved(const T& value) {
        setAsideUndecodable();
        return defaults_->setBytesWhenSaved(key_, json::encode(value));
    }

    // Waits for the writes asked for so far: true when the last of them was saved.
    Task<bool> saved(std::stop_token token) const { return defaults_->saved(key_, std::move(token)); }

private:
    Defaults* defaults_;
    QString key_;
    bool undecodable_ = false;
};

} // namespace tavlin
