// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A candidate product direction shown after decomposition, one per store genre the request could belong
// to: its genre, fit score, worded verdict and a small matrix of the genre's incumbents. Decoding is
// strict.

#include <QString>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(MissionDirectionRole, leader, challenger, niche)

struct MissionDirectionRival {
    QString appId; // decimal store id; the row's identity
    QString name;
    MissionDirectionRole role = MissionDirectionRole::leader;
    std::int64_t rank = 0;
    std::optional<double> averageRating;
    std::optional<std::int64_t> ratingCount;
    std::optional<QString> priceText;
    std::optional<QString> updateText;
    bool isDormant = false;

    const QString& id() const { return appId; }

    friend bool operator==(const MissionDirectionRival&, const MissionDirectionRival&) = default;
};

struct MissionDirectionVerdict {
    QString headlineKey; // English headline, looked up when shown
    QString summary;
    std::vector<QString> mustHave;
    std::vector<QString> mustDrop;
    QString wedge;

    friend bool operator==(const MissionDirectionVerdict&, const MissionDirectionVerdict&) = default;
};

struct MissionDirection {
    QString id; // "direction-" and the genre id, unique within one decomposition
    QString title;
    std::int64_t genreID = 0;        // 0 when the direction has no genre
    QString categoryName;            // English store genre name
    std::int64_t fitScore = 0;       // 0 to 100
    std::vector<QString> benchmarks; // short names of the leaders, in matrix order
    MissionDirectionVerdict verdict;
    std::vector<MissionDirectionRival> matrix;

    // "6014 Games" in the interface language; the genre is found by id, else by the English category name,
    // else the category name is shown as it is. Genre 0 gives "All Categories" without a number.
    QString genreLabel() const;

    friend bool operator==(const MissionDirection&, const MissionDirection&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionDirectionRival, (),
                      (appId, name, role, rank, averageRating, ratingCount, priceText, updateText, isDormant))
BOOST_DESCRIBE_STRUCT(MissionDirectionVerdict, (), (headlineKey, summary, mustHave, mustDrop, wedge))
BOOST_DESCRIBE_STRUCT(MissionDirection, (),
                      (id, title, genreID, categoryName, fitScore, benchmarks, verdict, matrix))

} // namespace tavlin
