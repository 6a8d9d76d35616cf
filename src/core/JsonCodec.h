// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// How each type is coded; include this in the .cpp files that code records (core/Json.h is the light
// face). A record is a plain struct described with BOOST_DESCRIBE_STRUCT: its members are coded in declared
// order under their own names, an empty std::optional is left out (and a missing or null key decodes as
// empty), any other missing member fails, unknown keys are ignored. A plain struct's description names
// every member but those it counts in `uncodedFields`, or the record does not compile here. Types are
// strict: an integer member takes only integral numbers in its range, a double takes any number, and no
// NaN or infinity is ever written (0 stands in). Dates are seconds since 2001-01-01T00:00:00Z; UUIDs are
// upper-case text without braces; maps with text keys are objects in key order; described enums are their raw
// values.
//
// A type codes itself by declaring `boost::json::value toJson() const` and/or
// `static T fromJson(const boost::json::value&)`; inside, `fail(...)`, `member<T>(...)` and
// `fromValue<T>(...)` report errors with their paths. TAVLIN_JSON_INSTANTIATE(Type) in a .cpp file lets code
// that includes only core/Json.h encode and decode that type.

#include "core/Json.h"
#include "core/RawValue.h"

#include <QDateTime>
#include <QUuid>
#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tavlin::json {

// Thrown while decoding and turned into an Error by decode() and tryFromValue(). Each level it passes
// through adds its own key or index to the front of the path.
class Failure {
public:
    explicit Failure(QString reason)
        : reason_(std::move(reason)) {}

    void prependKey(std::string_view key);
    void prependIndex(std::size_t index);
    Error error() const { return {path_, reason_}; }

private:
    QString path_;
    QString reason_;
};

[[noreturn]] void fail(const QString& reason);

// Strict JSON (UTF-8, no comments, depth at most 64) with doubles read exactly.
Expected<boost::json::value, Error> parse(QByteArrayView json);
// The object of a model's answer (see cutToObject), parsed; nothing when there is none or it is not JSON.
std::optional<boost::json::value> parseAnswer(QStringView answer);
// Compact JSON; doubles in their shortest exact form.
QByteArray serialize(const boost::json::value& value);

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class T, class C, class A>
struct IsTextMap<std::map<QString, T, C, A>> : std::true_type {};

// A document that is only ever read (a store answer) declares fromJson alone.
template <class T>
concept SelfEncoding = requires(const T& value) {
    { value.toJson() } -> std::same_as<boost::json::value>;
};
template <class T>
concept SelfDecoding = requires(const boost::json::value& json) {
    { T::fromJson(json) } -> std::same_as<T>;
};

template <class T>
concept DescribedRecord = std::is_class_v<T> && boost::describe::has_describe_members<T>::value;

// Stands in for any one initializer, to count how many an aggregate takes. It is only ever named in a
// requirement, never run; it has a body because a constexpr constructor it meets (std::optional's) is
// instantiated whole.
struct AnyField {
    template <class F>
    operator F&() const noexcept { // NOLINT(google-explicit-constructor)
        std::terminate();
    }
};

template <class T, class... Fields>
constexpr std::size_t aggregateFieldCount() {
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return aggregateFieldCount<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

// The fields a record leaves out of its description on purpose, which it states as
// `static constexpr std::size_t uncodedFields` beside them (state that is shown, never stored).
template <class T>
constexpr std::size_t uncodedFieldsOf() {
    if constexpr (requires { T::uncodedFields; })
        return T::uncodedFields;
    else
        return 0;
}

// An aggregate record's description names each of its fields (a base counts as one) but those it says it
// leaves out: any other member left out would vanish silently on every round trip through a file.
template <class T>
constexpr bool describesEveryField() {
    if constexpr (!std::is_aggregate_v<T>) {
        return true;
    } else {
        namespace describe = boost::describe;
        using Bases = describe::describe_bases<T, describe::mod_any_access>;
        using Own = describe::describe_members<T, describe::mod_any_access>;
        return aggregateFieldCount<T>() ==
               boost::mp11::mp_size<Bases>::value + boost::mp11::mp_size<Own>::value + uncodedFieldsOf<T>();
    }
}

template <class T>
struct DescribedMembers {
    static_assert(describesEveryField<T>(),
                  "a member of this record is missing from its BOOST_DESCRIBE_STRUCT, so it would not be "
                  "coded: describe it, or count it in the record's uncodedFields");
    using type =
        boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
};

template <class T>
using Members = typename DescribedMembers<T>::type;

qint64 readInt64(const boost::json::value& value);
quint64 readUInt64(const boost::json::value& value);
double readDouble(const boost::json::value& value);
bool readBool(const boost::json::value& value);
QString readString(const boost::json::value& value);
QDateTime readDate(const boost::json::value& value);
QUuid readUuid(const boost::json::value& value);
const boost::json::object& readObject(const boost::json::value& value);
const boost::json::array& readArray(const boost::json::value& value);
std::string_view readRawValue(const boost::json::value& value);
[[noreturn]] void failUnknownRawValue();
[[noreturn]] void failOutOfRange();

boost::json::value writeDouble(double value);
boost::json::value writeString(const QString& value);
boost::json::value writeDate(const QDateTime& value);
boost::json::value writeUuid(const QUuid& value);

template <std::integral T>
T readInteger(const boost::json::value& value) {
    if constexpr (std::is_signed_v<T>) {
        const qint64 number = readInt64(value);
        if (!std::in_range<T>(number))
            failOutOfRange();
        return static_cast<T>(number);
    } else {
        const quint64 number = readUInt64(value);
        if (!std::in_range<T>(number))
            failOutOfRange();
        return static_cast<T>(number);
    }
}

// Runs `decode` and, when it fails, puts `key` in front of the failure's path.
template <class Decode>
decltype(auto) underKey(std::string_view key, Decode&& decode) {
    try {
        return decode();
    } catch (Failure& failure) {
        failure.prependKey(key);
        throw;
    }
}

template <class Decode>
decltype(auto) underIndex(std::size_t index, Decode&& decode) {
    try {
        return decode();
    } catch (Failure& failure) {
        failure.prependIndex(index);
        throw;
    }
}

} // namespace detail

template <class T>
boost::json::value toValue(const T& value);
template <class T>
T fromValue(const boost::json::value& json);

template <class T>
boost::json::value toValue(const T& value) {
    if constexpr (detail::SelfEncoding<T>) {
        return value.toJson();
    } else if constexpr (std::is_same_v<T, bool>) {
        return boost::json::value(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return boost::json::value(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return boost::json::value(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::writeDouble(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, QString>) {
        return detail::writeString(value);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return detail::writeDate(value);
    } else if constexpr (std::is_same_v<T, QUuid>) {
        return detail::writeUuid(value);
    } else if constexpr (DescribedEnum<T>) {
        const std::string_view raw = rawValue(value);
        return boost::json::value(boost::json::string_view(raw.data(), raw.size()));
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? toValue(*value) : boost::json::value(nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
        boost::json::array array;
        array.reserve(value.size());
        for (const auto& element : value)
            array.push_back(toValue(element));
        return array;
    } else if constexpr (detail::IsTextMap<T>::value) {
        boost::json::object object;
        object.reserve(value.size());
        for (const auto& [key, element] : value) {
            const QByteArray utf8 = key.toUtf8();
            object.emplace(boost::json::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                           toValue(element));
        }
        return object;
    } else if constexpr (detail::DescribedRecord<T>) {
        boost::json::object object;
        [&]<template <class...> class List, class... D>(List<D...>*) {
            object.reserve(sizeof...(D));
            (
                [&] {
                    const auto& member = value.*D::pointer;
                    if constexpr (detail::IsOptional<std::remove_cvref_t<decltype(member)>>::value) {
                        if (!member)
                            return;
                    }
                    object.emplace(D::name, toValue(member));
                }(),
                ...);
        }(static_cast<detail::Members<T>*>(nullptr));
        return object;
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form: describe it or give it toJson/fromJson");
    }
}

// A member of an object: a missing key fails, except for an optional, which a missing key or null leaves
// empty.
template <class T>
T member(const boost::json::object& object, std::string_view key) {
    const boost::json::value* found = object.if_contains(boost::json::string_view(key.data(), key.size()));
    if constexpr (detail::IsOptional<T>::value) {
        if (!found || found->is_null())
            return std::nullopt;
    } else if (!found) {
        detail::underKey(key, [] { fail(QStringLiteral("missing value")); });
    }
    return detail::underKey(key, [&] { return fromValue<T>(*found); });
}

template <class T>
T member(const boost::json::value& object, std::string_view key) {
    return member<T>(detail::readObject(object), key);
}

template <class T>
T fromValue(const boost::json::value& json) {
    if constexpr (detail::SelfDecoding<T>) {
        return T::fromJson(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        return detail::readBool(json);
    } else if constexpr (std::is_integral_v<T>) {
        return detail::readInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(detail::readDouble(json));
    } else if constexpr (std::is_same_v<T, QString>) {
        return detail::readString(json);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return detail::readDate(json);
    } else if constexpr (std::is_same_v<T, QUuid>) {
        return detail::readUuid(json);
    } else if constexpr (DescribedEnum<T>) {
        if (const auto found = fromRawValue<T>(detail::readRawValue(json)))
            return *found;
        detail::failUnknownRawValue();
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null())
            return std::nullopt;
        return fromValue<typename T::value_type>(json);
    } else if constexpr (detail::IsVector<T>::value) {
        const boost::json::array& array = detail::readArray(json);
        T result;
        result.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i)
            result.push_back(
                detail::underIndex(i, [&] { return fromValue<typename T::value_type>(array[i]); }));
        return result;
    } else if constexpr (detail::IsTextMap<T>::value) {
        T result;
        for (const auto& entry : detail::readObject(json)) {
            const std::string_view key(entry.key().data(), entry.key().size());
            result.emplace(
                QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                detail::underKey(key, [&] { return fromValue<typename T::mapped_type>(entry.value()); }));
        }
        return result;
    } else if constexpr (detail::DescribedRecord<T>) {
        const boost::json::object& object = detail::readObject(json);
        T result{};
        [&]<template <class...> class List, class... D>(List<D...>*) {
            ((result.*D::pointer =
                  member<std::remove_cvref_t<decltype(result.*D::pointer)>>(object, D::name)),
             ...);
        }(static_cast<detail::Members<T>*>(nullptr));
        return result;
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form: describe it or give it toJson/fromJson");
    }
}

template <class T>
Expected<T, Error> tryFromValue(const boost::json::value& json) {
    try {
        return fromValue<T>(json);
    } catch (const Failure& failure) {
        return Unexpected(failure.error());
    }
}

// For lenient decoders: the member, or `fallback` when it is missing, null or does not decode.
template <class T>
T memberOr(const boost::json::object& object, std::string_view key, T fallback) {
    const boost::json::value* found = object.if_contains(boost::json::string_view(key.data(), key.size()));
    if (!found || found->is_null())
        return fallback;
    auto decoded = tryFromValue<T>(*found);
    return decoded ? std::move(decoded).value() : std::move(fallback);
}

template <class T>
QByteArray encode(const T& value) {
    return serialize(toValue(value));
}

template <class T>
Expected<T, Error> decode(QByteArrayView json) {
    auto parsed = parse(json);
    if (!parsed)
        return Unexpected(parsed.error());
    return tryFromValue<T>(*parsed);
}

} // namespace tavlin::json

// Lets code that includes only core/Json.h encode and decode `Type`; write it once, in the type's .cpp.
#define TAVLIN_JSON_INSTANTIATE(Type)                                                                        \
    template QByteArray tavlin::json::encode<Type>(const Type&);                                             \
    template tavlin::Expected<Type, tavlin::json::Error> tavlin::json::decode<Type>(QByteArrayView)
