// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The official store-metadata evidence of a mission: one profile per rival (title, features, updates, age,
// price, purchases, rating) and a digest that sums the profiles up across the rival set.

#include <QString>
#include <QStringList>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(MetadataPriceModel, free, paid, unknown)

namespace json {
template <class T>
T fromValue(const boost::json::value& json);
// Read leniently: any text other than "free" and "paid" is unknown; a value that is not text fails.
template <>
MetadataPriceModel fromValue<MetadataPriceModel>(const boost::json::value& json);
} // namespace json

struct MetadataPurchase {
    QString name;
    QString price; // as the store shows it, currency included

    friend bool operator==(const MetadataPurchase&, const MetadataPurchase&) = default;
};

struct MissionMetadataProfile {
    QString appId; // decimal store id; also the record's identity
    QString name;
    QString titleCore;   // the name before its first subtitle separator
    QString titleSuffix; // after it, "" when there is none
    QString category;
    std::vector<QString> featureThemes;
    std::vector<QString> updateThemes;
    QString version;
    std::optional<std::int64_t> daysSinceUpdate;
    std::optional<std::int64_t> ageDays;
    bool isDormant = false; // more than 365 days without an update
    QString priceText;
    MetadataPriceModel priceModel = MetadataPriceModel::unknown;
    std::vector<MetadataPurchase> purchases; // in store order
    QString ratingText;                      // "4.6", "" without a rating
    std::optional<std::int64_t> ratingCount;

    const QString& id() const { return appId; }

    // The trimmed price text, else "Free", "Paid" or "Unknown" in the interface language.
    QString priceLabel() const;
    // "Updated today" or "Updated 3 days ago" in the interface language; none without an update date.
    std::optional<QString> updateLabel() const;

    friend bool operator==(const MissionMetadataProfile&, const MissionMetadataProfile&) = default;
};

struct MissionMetadataDigest {
    std::vector<MissionMetadataProfile> profiles;
    std::vector<QString> sharedFeatures;      // table stakes: themes of two or more rivals
    std::vector<QString> uniqueFeatures;      // positioning: themes of single rivals
    std::vector<QString> sharedTitleKeywords; // store-search traffic terms
    std::vector<QString> updateThemes;        // market direction
    std::int64_t dormantCount = 0;

    static const MissionMetadataDigest& empty();

    // The English prompt lines: one per rival with its sub-lines, then the aggregate lines.
    QStringList evidenceLines() const;

    friend bool operator==(const MissionMetadataDigest&, const MissionMetadataDigest&) = default;
};

BOOST_DESCRIBE_STRUCT(MetadataPurchase, (), (name, price))
BOOST_DESCRIBE_STRUCT(MissionMetadataProfile, (),
                      (appId, name, titleCore, titleSuffix, category, featureThemes, updateThemes, version,
                       daysSinceUpdate, ageDays, isDormant, priceText, priceModel, purchases, ratingText,
                       ratingCount))
BOOST_DESCRIBE_STRUCT(MissionMetadataDigest, (),
                      (profiles, sharedFeatures, uniqueFeatures, sharedTitleKeywords, updateThemes,
                       dormantCount))

} // namespace tavlin
