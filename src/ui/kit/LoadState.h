// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The load state a screen's view model publishes.

#include <QString>

namespace tavlin::kit {

class LoadState {
public:
    enum class Kind { idle, loading, loaded, failed };

    static LoadState idle() { return LoadState(Kind::idle); }
    static LoadState loading() { return LoadState(Kind::loading); }
    static LoadState loaded() { return LoadState(Kind::loaded); }
    static LoadState failed(QString message) { return LoadState(Kind::failed, std::move(message)); }

    Kind kind() const { return kind_; }
    // The failure's text; empty for the other states.
    const QString& message() const { return message_; }

    friend bool operator==(const LoadState&, const LoadState&) = default;

private:
    explicit LoadState(Kind kind, QString message = {})
        : kind_(kind)
        , message_(std::move(message)) {}
    Kind kind_;
    QString message_;
};

} // namespace tavlin::kit
