// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A choice the user makes, kept under one key of the user defaults with its default and its rule: a value
// that is missing, of another type or against the rule reads as the default, and stays stored as it was
// until a new value is set. `changed` is signalled only when the value read changes, whoever wrote the
// key. A setting is declared once, as a small class that names its key, default and rule, and is one
// member of the program's services, handed to every page and service that reads it. GUI thread only.

#include "platform/Defaults.h"

#include <QObject>
#include <QString>
#include <optional>
#include <type_traits>

namespace tavlin {

class SettingSignals : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void changed();

protected:
    using QObject::QObject;
};

template <class T>
class Setting : public SettingSignals {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, qint64> ||
                      std::is_same_v<T, QString>,
                  "a setting holds what the user defaults store: bool, double, qint64 or QString");

public:
    using Rule = bool (*)(const T&);

    // `valid`, when given, is the rule a stored value must keep to count.
    Setting(Defaults& defaults, QString key, T fallback, Rule valid = nullptr)
        : defaults_(defaults)
        , key_(std::move(key))
        , fallback_(std::move(fallback))
        , valid_(valid)
        , shown_(value()) {
        connect(&defaults_, &Defaults::changed, this, [this](const QString& key) {
            if (key == key_)
                refresh();
        });
    }

    const QString& key() const { return key_; }
    const T& fallback() const { return fallback_; }

    T value() const {
        std::optional<T> stored = read();
        if (!stored || (valid_ && !valid_(*stored)))
            return fallback_;
        return std::move(*stored);
    }

    // Stores `value` when it keeps to the rule; storing what is stored already changes nothing.
    void set(const T& value) {
        if (valid_ && !valid_(value))
            return;
        if constexpr (std::is_same_v<T, bool>)
            defaults_.setBoolean(key_, value);
        else if constexpr (std::is_same_v<T, double>)
            defaults_.setNumber(key_, value);
        else if constexpr (std::is_same_v<T, qint64>)
            defaults_.setInteger(key_, value);
        else
            defaults_.setText(key_, value);
    }

private:
    std::optional<T> read() const {
        if constexpr (std::is_same_v<T, bool>)
            return defaults_.boolean(key_);
        else if constexpr (std::is_same_v<T, double>)
            return defaults_.number(key_);
        else if constexpr (std::is_same_v<T, qint64>)
            return defaults_.integer(key_);
        else
            return defaults_.text(key_);
    }

    void refresh() {
        T now = value();
        if (now == shown_)
            return;
        shown_ = std::move(now);
        Q_EMIT changed();
    }

    Defaults& defaults_;
    QString key_;
    T fallback_;
    Rule valid_;
    T shown_; // the value last signalled
};

} // namespace tavlin
