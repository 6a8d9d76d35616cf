// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The first three blocks of a report's product charter: what to build and what to call it, what it may
// earn a month in three scenarios, and the release stages side by side. Read-only; each draws whatever
// part of the charter it is given, entries in their order, repeated ones included.

#include "research/model/MissionCharter.h"

#include <optional>

class QWidget;

namespace tavlin {

struct MissionCharterNamingPanel {
    MissionCharter::Naming naming;
    QWidget* build() const;
};

struct MissionCharterRevenuePanel {
    MissionCharter::Revenue revenue;

    // Per month, in US dollars: 0 unless there is at least one download, some conversion and a positive
    // net revenue per sale.
    static double monthlyRevenue(const MissionCharter::Tier& tier, double netUnitRevenueUSD);
    // "$1,260 / mo"; "—" for an amount too large to be a number.
    static QString amountText(double monthlyRevenue);
    // The tier drawn dark: the first baseline tier, if any.
    static std::optional<std::size_t> highlightedTier(const std::vector<MissionCharter::Tier>& tiers);
    static QString levelText(MissionCharter::Tier::Level level);
    QWidget* build() const;
};

struct MissionCharterRoadmapPanel {
    std::vector<MissionCharter::Stage> stages; // the first is the lead stage
    QWidget* build() const;
};

} // namespace tavlin
