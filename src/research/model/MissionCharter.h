// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The closing go-to-market charter of a report: the one product to build, its naming, pricing and demand
// tiers, roadmap, audience segments, launch plays and store listing text. Stored with the report, so a
// damaged part decodes to its empty value on its own: the parts themselves are strict, so one bad tier
// empties the revenue and one bad stage the roadmap.

#include <QString>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

struct MissionCharter {
    struct Naming {
        QString productName;
        std::vector<QString> alternates;
        QString genre;
        QString pitch;
        QString timeline; // of version 1.0 for a solo developer
        QString techStack;

        friend bool operator==(const Naming&, const Naming&) = default;
    };

    struct Tier {
        enum class Level { conservative, baseline, optimistic };
        BOOST_DESCRIBE_NESTED_ENUM(Level, conservative, baseline, optimistic)

        Level level = Level::baseline;
        std::int64_t monthlyDownloads = 0;
        double conversionPercent = 0; // 9 means 9 %

        QString id() const;

        friend bool operator==(const Tier&, const Tier&) = default;
    };

    struct Revenue {
        QString pricingModel;
        double unitPriceUSD = 0;
        double netUnitRevenueUSD = 0; // kept per sale after the platform's commission
        std::vector<Tier> tiers;
        QString basis;

        friend bool operator==(const Revenue&, const Revenue&) = default;
    };

    struct Stage {
        QString version; // "v1.0"
        QString title;
        QString badge;
        std::vector<QString> items;

        // The version, or the title when the version is empty.
        const QString& id() const { return version.isEmpty() ? title : version; }

        friend bool operator==(const Stage&, const Stage&) = default;
    };

    struct Segment {
        QString name;
        double share = 0; // percent of the audience
        QString detail;

        const QString& id() const { return name; }

        friend bool operator==(const Segment&, const Segment&) = default;
    };

    struct Play {
        QString channel;
        QString tactic; // one action in that channel for the first 30 days

        const QString& id() const { return channel; }

        friend bool operator==(const Play&, const Play&) = default;
    };

    struct ASO {
        QString title;
        QString subtitle;
        QString hook;

        // All three texts blank.
        bool isEmpty() const;

        friend bool operator==(const ASO&, const ASO&) = default;
    };

    Naming naming;
    Revenue revenue;
    std::vector<Stage> roadmap; // first stage first
    std::vector<Segment> segments;
    std::vector<Play> plays;
    std::optional<ASO> aso;

    // No product name, no tiers and no roadmap: nothing worth showing.
    bool isEmpty() const;

    static MissionCharter fromJson(const boost::json::value& json);

    friend bool operator==(const MissionCharter&, const MissionCharter&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionCharter::Naming, (),
                      (productName, alternates, genre, pitch, timeline, techStack))
BOOST_DESCRIBE_STRUCT(MissionCharter::Tier, (), (level, monthlyDownloads, conversionPercent))
BOOST_DESCRIBE_STRUCT(MissionCharter::Revenue, (),
                      (pricingModel, unitPriceUSD, netUnitRevenueUSD, tiers, basis))
BOOST_DESCRIBE_STRUCT(MissionCharter::Stage, (), (version, title, badge, items))
BOOST_DESCRIBE_STRUCT(MissionCharter::Segment, (), (name, share, detail))
BOOST_DESCRIBE_STRUCT(MissionCharter::Play, (), (channel, tactic))
BOOST_DESCRIBE_STRUCT(MissionCharter::ASO, (), (title, subtitle, hook))
BOOST_DESCRIBE_STRUCT(MissionCharter, (), (naming, revenue, roadmap, segments, plays, aso))

} // namespace tavlin
