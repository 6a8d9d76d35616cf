// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The closed vocabulary of product forms a founder may ask for (light, offline, no account, no
// subscription, bought once, single purpose, private, free): loose constraint words turned into the eight
// canonical names, and the test whether a text carries a constraint's signals. A signal counts only as
// the whole phrase (or its plural), never through one of its words: "requires a subscription" says
// nothing about "no subscription". Pure; safe on any thread.

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tavlin {

enum class MissionProductConstraint {
    lightweight,
    offline,
    standalone,
    noSubscription,
    oneTimePurchase,
    singlePurpose,
    privacyFirst,
    free,
};

inline constexpr std::array<MissionProductConstraint, 8> allMissionProductConstraints{
    MissionProductConstraint::lightweight,     MissionProductConstraint::offline,
    MissionProductConstraint::standalone,      MissionProductConstraint::noSubscription,
    MissionProductConstraint::oneTimePurchase, MissionProductConstraint::singlePurpose,
    MissionProductConstraint::privacyFirst,    MissionProductConstraint::free};

// "lightweight", "no-subscription" and so on.
QString rawValue(MissionProductConstraint constraint);
// The constraint whose raw value is exactly `raw`.
std::optional<MissionProductConstraint> productConstraintFromRaw(const QString& raw);
// The words and phrases that show the constraint in a text, in table order.
std::vector<QString> signalWords(MissionProductConstraint constraint);

namespace MissionProductConstraints {

// The canonical names among loose constraint words ("Light Weight", "offline_first", "輕量化"), in
// first-seen order without repeats; words that name no constraint are dropped.
std::vector<QString> normalized(const std::vector<QString>& names);
// The canonical names among `constraints` whose signals occur in a text in search form, in the order of
// the normalized names.
std::vector<QString> matched(const QString& searchText, const std::vector<QString>& constraints);
// The eight raw values in order, joined by ", ".
QString vocabulary();

} // namespace MissionProductConstraints

} // namespace tavlin
