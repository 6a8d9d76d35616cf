// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarSignalStyle.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Format.h"
#include "language/Localized.h"

#include <QStringList>

namespace tavlin::DailyRadarSignalStyle {

namespace {

// Turns a radar signal's source, freshness, publish time and points into the words, symbols and
// colours that the feed shows. The functions keep no state. The two text lines are built alike:
// pieces go into a list, empty ones are dropped and the rest are joined with this separator, while
// a list left empty becomes nullopt so that the caller can leave the line out.
const QString separator = QStringLiteral(" \u00B7 ");

QString pointsText(std::int64_t points) {
    return localizedCount("%lld point", "%lld points", points);
}

std::optional<QString> joined(const QStringList& parts) {
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(separator);
}

QString clockTime(const QDateTime& at) {
    return dateText(at, DateStyle::time);
}

} // namespace

QString badgeLabel(DailyRadarSignalSource source) {
    // Two sources have no badge text of their own and leave the switch for sourceName. With no
    // default branch, a compiler can warn here when a new source is added.
    switch (source) {
    case DailyRadarSignalSource::chart:
        return localized("Chart Cache Changes");
    case DailyRadarSignalSource::review:
        return localized("Review Pain Alerts");
    case DailyRadarSignalSource::hackerNews:
    case DailyRadarSignalSource::productHunt:
        break;
    }
    return sourceName(source);
}

Symbol symbol(DailyRadarSignalSource source) {
    switch (source) {
    case DailyRadarSignalSource::chart:
        return "chart.bar.xaxis";
    case DailyRadarSignalSource::review:
        return "text.bubble";
    case DailyRadarSignalSource::hackerNews:
        return "flame";
    case DailyRadarSignalSource::productHunt:
        break;
    }
    return "shippingbox";
}

Color tint(DailyRadarSignalSource source) {
    switch (source) {
    case DailyRadarSignalSource::chart:
        return Color::accent;
    case DailyRadarSignalSource::review:
        return Color::rose;
    case DailyRadarSignalSource::hackerNews:
        return Color::cobalt;
    case DailyRadarSignalSource::productHunt:
        break;
    }
    return Color::amber;
}

QString freshnessLabel(DataFreshness freshness) {
    switch (freshness) {
    case DataFreshness::fresh:
        return localized("Online fetch");
    case DataFreshness::cached:
        return localized("Cached compare");
    case DataFreshness::stale:
        break;
    }
    return localized("Stale cache");
}

std::optional<QString> provenance(const DailyRadarSignal& signal, const QDateTime& now) {
    QStringList parts;
    switch (signal.source) {
    // A chart signal shows a clock time and its freshness; its points, if set, are left out here.
    case DailyRadarSignalSource::chart:
        if (signal.publishedAt)
            parts << clockTime(*signal.publishedAt);
        if (signal.freshness)
            parts << freshnessLabel(*signal.freshness);
        break;
    case DailyRadarSignalSource::review:
        // Returns before the list is used, so a review signal has a line even without a date.
        return localized("Local aggregation");
    case DailyRadarSignalSource::hackerNews:
        if (signal.publishedAt)
            parts << relativeAgeText(*signal.publishedAt, now);
        if (signal.points)
            parts << pointsText(*signal.points);
        break;
    case DailyRadarSignalSource::productHunt:
        if (signal.publishedAt)
            parts << relativeAgeText(*signal.publishedAt, now);
        break;
    }
    // Comparing with a null QString also matches empty strings, so a formatter that yields no text
    // leaves no stray separator behind.
    parts.removeAll(QString());
    return joined(parts);
}

std::optional<QString> capturedText(const DailyRadarSignal& signal) {
    QStringList parts;
    if (signal.publishedAt)
        parts << dateText(*signal.publishedAt, DateStyle::abbreviatedWithTime);
    if (signal.points)
        parts << pointsText(*signal.points);
    if (signal.freshness)
        parts << freshnessLabel(*signal.freshness);
    parts.removeAll(QString());
    return joined(parts);
}

bool showsSummary(const DailyRadarSignal& signal) {
    const QString trimmed = signal.summary.trimmed();
    // A summary of "  Foo " under the title "Foo" is trimmed, found equal and not shown. Only the
    // summary is trimmed, so the title and the cue are compared as they stand.
    return !trimmed.isEmpty() && trimmed != signal.title && trimmed != signal.opportunityCue();
}

} // namespace tavlin::DailyRadarSignalStyle
