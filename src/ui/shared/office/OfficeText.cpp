// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeText.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "graphics/Typography.h"
#include "language/Localized.h"

#include <cmath>
#include <limits>

namespace tavlin {

namespace {

// The roster's keys are English texts; listed here so the string tables carry them.
constexpr TextKey rosterTexts[] = {
    textKey("Global Scout"),
    textKey("Review Miner"),
    textKey("Product Strategist"),
    textKey("Monetization Analyst"),
    textKey("Lead"),
    textKey("Engineer"),
    textKey("Designer"),
    textKey("Sales"),
    textKey("CF Worker + 175-region RSS"),
    textKey("Apple NaturalLanguage NLP"),
    textKey("DeepSeek-R1 opportunity modeling"),
    textKey("Top Grossing + IAP model"),
    textKey("Shipped: 175-region snapshot digest complete"),
    textKey("Extracted: 4-quadrant pain points and wishlist terms"),
    textKey("Drafted: minimal expense tracker MVP"),
    textKey("Verified: subscription backlash alert"),
    textKey("175 regional charts synced"),
    textKey("Mined 2,400 raw reviews"),
    textKey("Found 3 arbitrage gaps"),
    textKey("Scoring price-point health"),
};

} // namespace

// Morning leaves the switch and shares the last return with any value outside the enumerators, so
// the function has a text for every input. shiftStaffingText is built the same way.
QString shiftClockText(OfficeShiftMode shift) {
    switch (shift) {
    case OfficeShiftMode::morning:
        break;
    case OfficeShiftMode::afternoon:
        return localized("2PM · SOME AWAY");
    case OfficeShiftMode::night:
        return localized("3AM · CLONES SHIP");
    }
    return localized("9AM · ALL IN");
}

QString shiftStaffingText(OfficeShiftMode shift) {
    switch (shift) {
    case OfficeShiftMode::morning:
        break;
    case OfficeShiftMode::afternoon:
        return localized("2/4 Humans · Clones assist");
    case OfficeShiftMode::night:
        return localized("0/4 Humans · Clones ship");
    }
    return localized("4/4 Humans · All in");
}

// Tries three sources in order: keys starting with "office." go to officeText, exact matches in
// the roster list are localized, and the rest is looked up in the shared language bundle. Matching
// is case-sensitive.
QString officeLookup(const QString& key) {
    if (key.startsWith(QLatin1String("office.")))
        return officeText(key);
    const QByteArray utf8 = key.toUtf8();
    for (const TextKey& text : rosterTexts)
        if (utf8 == text.key)
            return localized(text);
    return LanguageBundle::shared().lookupKey(key);
}

// Truncation makes 10 s turn 2 (10 / 4.5 = 2.22) and -4 s turn 0, so turn 0 covers both sides of
// the reference date. NaN also gives 0.
std::int64_t chatterEpisode(double secondsSinceReference) {
    const double episode = std::trunc(secondsSinceReference / 4.5);
    if (std::isnan(episode))
        return 0;
    // The largest 64-bit integer has no exact double and rounds up to 2^63, which no longer fits.
    // Hence >= below: converting a double outside the integer's range is undefined, so both ends
    // are clamped before the cast.
    constexpr auto limit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    if (episode >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (episode <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(episode);
}

double officeSecondsNow() {
    return secondsSinceReferenceDate(Clock::shared().now());
}

QFont officeMonoFont(qreal pixelSize, QFont::Weight weight) {
    return toQFont(Font::system(pixelSize, weight).digits());
}

} // namespace tavlin
