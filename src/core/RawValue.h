// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Enumerations as text. An enum declared with BOOST_DESCRIBE_ENUM has raw values equal to its case names;
// one whose stored or wire texts differ declares `std::string_view enumRawValue(E)` next to it, giving the
// raw value of every case. Answers of a language model are read leniently: the exact raw value first, then
// substring rules in order, then a default case.

#include <QString>
#include <array>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string_view>
#include <utility>

namespace tavlin {

template <class E>
concept DescribedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

template <class E>
concept HasCustomRawValues = requires(E value) {
    { enumRawValue(value) } -> std::convertible_to<std::string_view>;
};

namespace detail {

template <class E, template <class...> class List, class... D>
constexpr auto rawValueTable(List<D...>*) {
    if constexpr (HasCustomRawValues<E>)
        return std::array<std::pair<E, std::string_view>, sizeof...(D)>{
            {{D::value, std::string_view(enumRawValue(D::value))}...}};
    else
        return std::array<std::pair<E, std::string_view>, sizeof...(D)>{
            {{D::value, std::string_view(D::name)}...}};
}

template <DescribedEnum E>
inline constexpr auto rawValues =
    rawValueTable<E>(static_cast<boost::describe::describe_enumerators<E>*>(nullptr));

} // namespace detail

// Every case with its raw value, in declared order.
template <DescribedEnum E>
constexpr const auto& allRawValues() {
    return detail::rawValues<E>;
}

// The raw value of a declared case; an undeclared value gives "".
template <DescribedEnum E>
constexpr std::string_view rawValue(E value) {
    for (const auto& [candidate, text] : detail::rawValues<E>)
        if (candidate == value)
            return text;
    return {};
}

template <DescribedEnum E>
constexpr std::optional<E> fromRawValue(std::string_view text) {
    for (const auto& [candidate, raw] : detail::rawValues<E>)
        if (raw == text)
            return candidate;
    return std::nullopt;
}

template <DescribedEnum E>
std::optional<E> fromRawValue(QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    return fromRawValue<E>(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

template <DescribedEnum E>
struct SubstringRule {
    QStringView needle; // matched case-sensitively, anywhere in the text
    E value;
};

template <DescribedEnum E>
E lenientEnum(QStringView text, std::initializer_list<SubstringRule<E>> rules, E fallback) {
    if (const auto exact = fromRawValue<E>(text))
        return *exact;
    for (const SubstringRule<E>& rule : rules)
        if (text.contains(rule.needle))
            return rule.value;
    return fallback;
}

} // namespace tavlin
