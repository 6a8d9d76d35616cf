// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Launches from two public feeds, condensed into a short list: directional context for a mission, not
// evidence of demand.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

struct MissionLaunchSignal {
    enum class Source { productHunt, hackerNews };
    BOOST_DESCRIBE_NESTED_ENUM(Source, productHunt, hackerNews)

    QString id; // unique within the digest
    QString title;
    QString urlString;
    Source source = Source::productHunt;
    std::optional<std::int64_t> points;
    std::optional<std::int64_t> commentCount;
    std::optional<QDateTime> publishedAt;
    QString summary; // plain text, possibly empty

    // "Product Hunt" or "Hacker News", as prompt lines name the feed.
    static QString sourceLabel(Source source);
    // "Hacker News could not be read right now.", in the interface language.
    static QString unreadNote(Source source);

    friend bool operator==(const MissionLaunchSignal&, const MissionLaunchSignal&) = default;
};

struct MissionLaunchDigest {
    std::vector<MissionLaunchSignal> signals;
    // The sources that could not be read this time, so their signals are missing rather than none. Said
    // on screen, never stored.
    std::vector<MissionLaunchSignal::Source> unreadSources = {};
    static constexpr std::size_t uncodedFields = 1;

    static const MissionLaunchDigest& empty();

    // The signals whose title and summary mention one of the terms (trimmed, lower-cased, at least two
    // characters); no signals when no term is long enough. The unread sources stay.
    MissionLaunchDigest filtered(const std::vector<QString>& terms) const;
    // "- [Hacker News] Show: X — 120 points — 45 comments", one per signal, at most `limit`.
    QStringList evidenceLines(std::size_t limit) const;

    friend bool operator==(const MissionLaunchDigest&, const MissionLaunchDigest&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionLaunchSignal, (),
                      (id, title, urlString, source, points, commentCount, publishedAt, summary))
BOOST_DESCRIBE_STRUCT(MissionLaunchDigest, (), (signals))

} // namespace tavlin
