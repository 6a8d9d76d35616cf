// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionKanoChart.h"

#include "core/Format.h"
#include "core/JsonCodec.h"
#include "core/Numbers.h"
#include "language/Localized.h"

namespace tavlin {
namespace {

// Supplies the interface texts and the curve for the Kano categories, and words the figures of a
// signal. Titles and explanations come from one table looked up by category, while the signal's
// texts are computed from its fields on each call. Both texts that show a percentage go through
// the same clamping helper, so they agree for one signal.
struct KanoTexts {
    TextKey title;
    TextKey detail;
};

// Indexed by the enum's numeric value, so the rows must keep the order of MissionKanoCategory; a
// category added without a row would make the lookups read past the end.
constexpr KanoTexts kanoTexts[] = {
    {textKey("Reverse"),
     textKey(
         "Backfire risk: users punish forced subscriptions and billing surprises with one-star reviews.")},
    {textKey("Performance"),
     textKey("The contested arena: matching the best is table stakes, beating it wins switchers.")},
    {textKey("Delighter"),
     textKey("Unexpected upside that sparks word of mouth — bundle it and show it off.")},
    {textKey("Must-be"),
     textKey("Expected by default: missing it churns users, delivering it earns no praise.")},
    {textKey("Indifferent"), textKey("Barely noticed by users; do not spend engineering effort here.")},
};

// Limits the share before scaling: 0.123 gives 12.3 and 1.2 gives 100.
double percentOf(double share) {
    return clampTo(share, 0.0, 1.0) * 100;
}

} // namespace

KanoCurve kanoCurve(MissionKanoCategory category) {
    switch (category) {
    case MissionKanoCategory::reverse:
        return KanoCurve::reverse;
    case MissionKanoCategory::performance:
        return KanoCurve::performance;
    case MissionKanoCategory::delighter:
        return KanoCurve::delighter;
    case MissionKanoCategory::mustBe:
        return KanoCurve::mustBe;
    // Leaves the switch to share the final return, which also answers for a value outside the
    // enumerators.
    case MissionKanoCategory::indifferent:
        break;
    }
    return KanoCurve::indifferent;
}

QString titleText(MissionKanoCategory category) {
    return localized(kanoTexts[static_cast<std::size_t>(category)].title);
}

QString detailText(MissionKanoCategory category) {
    return localized(kanoTexts[static_cast<std::size_t>(category)].detail);
}

QString MissionKanoSignal::id() const {
    const std::string_view raw = rawValue(category);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size())) + u'-' + term;
}

QString MissionKanoSignal::shareText() const {
    return formatLocalized(u"%.1f%%", percentOf(share));
}

QString MissionKanoSignal::volumeText() const {
    return formatLocalized(localizedPlural("%lld review (%.1f%%)", "%lld reviews (%.1f%%)", reviewCount),
                           reviewCount, percentOf(share));
}

QString MissionKanoSignal::coverageText() const {
    // The plural follows the total, not the matched count: in English 1 of 5 reads "1/5 rivals"
    // and 1 of 1 reads "1/1 rival".
    QString text = formatLocalized(localizedPlural("%lld/%lld rival", "%lld/%lld rivals", totalCompetitors),
                                   competitorCount, totalCompetitors);
    if (isStrong)
        text += QStringLiteral(" · ") + localized("STRONG");
    return text;
}

TAVLIN_JSON_INSTANTIATE(MissionKanoChart);

} // namespace tavlin
