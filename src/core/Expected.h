// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A value or the error that stands in its place (std::expected is not in this standard library yet).

#include <cassert>
#include <utility>
#include <variant>

namespace tavlin {

// Holds either a value or an error, so a function can return both outcomes through one type. A
// failing function returns Unexpected, which converts to an Expected whose error type can be built
// from it; the caller tests hasValue before it reads value or error. The void specialization keeps
// only a flag and an error.
template <class E>
struct Unexpected {
    E error;
};

template <class E>
Unexpected(E) -> Unexpected<E>;

template <class T, class E>
class [[nodiscard]] Expected {
public:
    // Implicit, so a function can simply return its T. Building by index keeps value and error
    // apart even where T and E are the same type.
    Expected(T value)
        : storage_(std::in_place_index<0>, std::move(value)) {}
    template <class G>
    Expected(Unexpected<G> failure)
        : storage_(std::in_place_index<1>, std::move(failure.error)) {}

    bool hasValue() const { return storage_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    T& value() & {
        assert(hasValue());
        return std::get<0>(storage_);
    }
    const T& value() const& {
        assert(hasValue());
        return std::get<0>(storage_);
    }
    // On a temporary the value can be moved out; the reference is valid only while that temporary
    // lives.
    T&& value() && {
        assert(hasValue());
        return std::get<0>(std::move(storage_));
    }
    const E& error() const {
        assert(!hasValue());
        return std::get<1>(storage_);
    }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    template <class U>
    T valueOr(U&& fallback) const& {
        return hasValue() ? value() : T(std::forward<U>(fallback));
    }

private:
    std::variant<T, E> storage_;
};

// For operations that produce nothing but may fail.
template <class E>
class [[nodiscard]] Expected<void, E> {
public:
    Expected() = default;
    template <class G>
    Expected(Unexpected<G> failure)
        : error_(std::move(failure.error))
        , failed_(true) {}

    bool hasValue() const { return !failed_; }
    explicit operator bool() const { return hasValue(); }
    const E& error() const {
        assert(failed_);
        return error_;
    }

private:
    // Made by default even on success, so E needs a default constructor here.
    E error_{};
    bool failed_ = false;
};

} // namespace tavlin
