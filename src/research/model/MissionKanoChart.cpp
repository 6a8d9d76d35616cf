#include "research/model/MissionKanoChart.h"

#include "core/JsonCodec.h"
#include "language/Localized.h"

namespace tavlin {
namespace {

struct KanoTexts {
    TextKey title;
    TextKey detail;
};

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

} // namespace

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

TAVLIN_JSON_INSTANTIATE(MissionKanoChart);

} // namespace tavlin
