// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionMetadataDigest.h"

#include "core/Format.h"
#include "core/JsonCodec.h"
#include "language/Localized.h"
#include "store/AppNameFormatter.h"

#include <algorithm>

namespace tavlin {
namespace {

// Turns the store metadata of a rival set into prompt lines, and reads price models from JSON.
// evidenceLines goes through the profiles in their stored order: rivalLine packs one rival's facts
// into a single line, theme sub-lines follow, and the aggregates of the whole set close the list.
// firstJoined caps the theme and keyword lists, keeping the leading entries, so the order of the
// stored lists decides what reaches the prompt. priceLabel and updateLabel supply the wording for
// price and update age.
QString firstJoined(const std::vector<QString>& texts, std::size_t count) {
    QStringList first;
    for (std::size_t index = 0; index < std::min(count, texts.size()); ++index)
        first.append(texts[index]);
    return first.join(u", ");
}

QString rivalLine(const MissionMetadataProfile& profile) {
    QStringList facts;
    if (!profile.titleSuffix.isEmpty())
        facts.append(format(u"title suffix \"%@\"", profile.titleSuffix));
    facts.append(QStringLiteral("price ") + profile.priceLabel());
    // The dormant mark hangs on the update fact: without an update age neither appears. In an
    // English interface 400 days and isDormant give "updated 400 days ago (DORMANT)".
    if (const auto update = profile.updateLabel())
        facts.append(update->toLower() + (profile.isDormant ? QStringLiteral(" (DORMANT)") : QString()));
    if (profile.ageDays)
        facts.append(format(u"%lld days since launch", *profile.ageDays));
    if (!profile.purchases.empty()) {
        QStringList purchases;
        // Six purchases yield the first four, with no sign that more exist. The explicit
        // std::size_t is needed because the literal 4 is an int and std::min could not deduce one
        // type.
        for (std::size_t index = 0; index < std::min<std::size_t>(4, profile.purchases.size()); ++index)
            purchases.append(profile.purchases[index].name + u' ' + profile.purchases[index].price);
        facts.append(QStringLiteral("in-app: ") + purchases.join(u", "));
    }
    return QStringLiteral("- ") + AppNameFormatter::displayName(profile.name) + QStringLiteral(" — ") +
           facts.join(u" · ");
}

} // namespace

template <>
MetadataPriceModel json::fromValue<MetadataPriceModel>(const boost::json::value& value) {
    const QString text = detail::readString(value);
    // The comparison is case-sensitive: "free" matches, "Free" ends up as unknown.
    if (text == u"free")
        return MetadataPriceModel::free;
    if (text == u"paid")
        return MetadataPriceModel::paid;
    return MetadataPriceModel::unknown;
}

QString MissionMetadataProfile::priceLabel() const {
    // A price text wins over the model, so "$4.99" shows even when the model is unknown. Text made
    // of spaces only counts as missing and falls through to the model.
    if (const QString trimmed = priceText.trimmed(); !trimmed.isEmpty())
        return trimmed;
    switch (priceModel) {
    case MetadataPriceModel::free:
        return localized("Free");
    case MetadataPriceModel::paid:
        return localized("Paid");
    case MetadataPriceModel::unknown:
        break;
    }
    return localized("Unknown");
}

std::optional<QString> MissionMetadataProfile::updateLabel() const {
    if (!daysSinceUpdate)
        return std::nullopt;
    // Zero and negative ages both read as today, so -1 cannot produce a negative day count. The
    // plural form below sees only 1 and up.
    if (*daysSinceUpdate <= 0)
        return localized("Updated today");
    return localizedCount("Updated %d day ago", "Updated %d days ago", *daysSinceUpdate);
}

const MissionMetadataDigest& MissionMetadataDigest::empty() {
    static const MissionMetadataDigest digest;
    return digest;
}

QStringList MissionMetadataDigest::evidenceLines() const {
    QStringList lines;
    for (const MissionMetadataProfile& profile : profiles) {
        // The rival line has to come directly before its sub-lines: they don't repeat the name, so
        // only position and indent tie them to it.
        lines.append(rivalLine(profile));
        if (!profile.featureThemes.empty())
            lines.append(QStringLiteral("  - feature themes: ") + firstJoined(profile.featureThemes, 8));
        if (!profile.updateThemes.empty())
            lines.append(QStringLiteral("  - recent update themes: ") + firstJoined(profile.updateThemes, 6));
    }
    // Appends to the captured list, so the order of the calls below is the order of the output. An
    // empty list adds no line, which avoids a heading with nothing after it.
    const auto aggregate = [&](const std::vector<QString>& list, const char16_t* prefix, std::size_t count) {
        if (!list.empty())
            lines.append(QString::fromUtf16(prefix) + firstJoined(list, count));
    };
    aggregate(sharedFeatures, u"- shared feature themes (table stakes, 2+ rivals): ", 10);
    aggregate(uniqueFeatures, u"- rival-specific themes (positioning, not market standard): ", 10);
    aggregate(sharedTitleKeywords, u"- shared title keywords (ASO traffic terms): ", 8);
    aggregate(updateThemes, u"- cross-rival update themes (market direction): ", 8);
    // The dormant count is used as stored, not recounted from the isDormant flags, while the total
    // comes from the profiles: 2 among five rivals ends in "2/5". Whoever changes the profiles has
    // to keep the count in step.
    if (dormantCount >= 1)
        lines.append(format(u"- dormant rivals (no update for over a year): %lld/%lld", dormantCount,
                            static_cast<std::int64_t>(profiles.size())));
    return lines;
}

TAVLIN_JSON_INSTANTIATE(MissionMetadataDigest);
TAVLIN_JSON_INSTANTIATE(MissionMetadataProfile);

} // namespace tavlin
