#pragma once
// The load state that list screens' view models publish: idle, loading, loaded, or failed with the
// message to show. Two failed states are equal only when their messages are.

#include <QString>

namespace tavlin {

struct LoadState {
    enum class Kind { idle, loading, loaded, failed };

    Kind kind = Kind::idle;
    QString message; // only for failed

    static LoadState idle() { return {}; }
    static LoadState loading() { return {Kind::loading, {}}; }
    static LoadState loaded() { return {Kind::loaded, {}}; }
    static LoadState failed(QString message) { return {Kind::failed, std::move(message)}; }

    bool isFailed() const { return kind == Kind::failed; }

    friend bool operator==(const LoadState&, const LoadState&) = default;
};

} // namespace tavlin
