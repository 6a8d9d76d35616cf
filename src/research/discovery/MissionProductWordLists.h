// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The fixed word lists of product forms, product types and direction verdicts, kept as data apart from
// the rules that read them.

#include <array>
#include <initializer_list>
#include <string_view>

namespace tavlin::MissionProductWordLists {

struct ConstraintSignals {
    std::u16string_view rawValue;
    std::initializer_list<std::u16string_view> signalWords;
};

struct ConstraintAlias {
    std::u16string_view alias; // lower case, hyphens for blanks and underscores
    std::u16string_view rawValue;
};

// In the order of the constraints.
extern const std::array<ConstraintSignals, 8> constraintSignals;
extern const std::array<ConstraintAlias, 27> constraintAliases;

// Words that never make a term distinctive.
extern const std::array<std::u16string_view, 19> genericEnglishWords;
// Words of a name or description that mark an AI product, in the order tested.
extern const std::array<std::u16string_view, 10> aiSignalWords;
extern const std::array<std::u16string_view, 5> aiPeerTerms;
extern const std::u16string_view aiProductType;

// Themes that make a product heavy: accounts, cloud, subscriptions, community.
extern const std::array<std::u16string_view, 23> heavyweightSignals;

} // namespace tavlin::MissionProductWordLists
