// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/evidence/MissionLaunchRadarService.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/JsonCodec.h"
#include "core/Text.h"
#include "launches/AtomReader.h"
#include "platform/Hosts.h"
#include "store/TavlinOnlineAPIService.h"

#include <QRegularExpression>
#include <algorithm>

namespace tavlin {

namespace {

// Reads recent launches from an Atom feed and a JSON news search and merges them into one digest,
// newest first. digest() calls raw(), which takes a source from its cache while that is fresh and
// otherwise reads it through fetchLaunches() or fetchNews(). launchSignals() and readNews() turn
// the bodies into signals, with summaries cleaned by missionLaunchPlainText(). A source that could
// not be read is listed as such, and the other still counts. The caches hold the signals before
// they are sorted, cut and filtered, so one read serves calls with different terms.
struct NewsHit {
    QString objectID;
    std::optional<QString> title;
    std::optional<QString> url;
    std::optional<std::int64_t> points;
    std::optional<std::int64_t> num_comments;
    std::optional<QString> created_at;
    std::optional<QString> story_text;
};

struct NewsResponse {
    std::vector<NewsHit> hits;
};

// Described by name for the JSON decoder, which is why members such as num_comments keep the
// spelling of the answer's keys.
BOOST_DESCRIBE_STRUCT(NewsHit, (), (objectID, title, url, points, num_comments, created_at, story_text))
BOOST_DESCRIBE_STRUCT(NewsResponse, (), (hits))

struct AtomItem {
    QString id;
    QString title;
    std::optional<QString> link;
    QString summary;
    std::optional<QDateTime> publishedAt;
};

// The radar's own reading of the feed: entries with their id, title, last non-self link, cleaned content
// and published date.
class AtomFeedParser : public AtomHandler {
public:
    std::vector<AtomItem> items;

    void elementStarted(QStringView name, const QXmlStreamAttributes& attributes) override {
        currentElement_ = name.toString();
        // Text is gathered per element, so a start tag discards what came before it.
        buffer_.clear();
        if (name == u"entry") {
            // Until an entry opens, the id, title and link of the feed itself are ignored.
            inEntry_ = true;
            current_ = AtomItem{};
        } else if (name == u"link" && inEntry_ && current_) {
            if (AtomReader::attribute(attributes, u"rel") == QStringLiteral("self"))
                return;
            if (auto href = AtomReader::attribute(attributes, u"href"))
                current_->link = std::move(*href);
        }
    }
    void characters(QStringView text) override { buffer_.append(text); }
    void cdata(QStringView text) override {
        if (currentElement_ == u"content")
            buffer_.append(text);
    }
    void elementEnded(QStringView name) override {
        if (inEntry_ && current_)
            finishElement(name, buffer_.trimmed());
        currentElement_.clear();
    }

private:
    void finishElement(QStringView name, const QString& text) {
        if (name == u"id") {
            current_->id = text;
        } else if (name == u"title") {
            current_->title = text;
        } else if (name == u"content") {
            current_->summary = missionLaunchPlainText(text);
        } else if (name == u"published") {
            current_->publishedAt = parseInternetDateTime(text, FractionalSeconds::forbidden);
        } else if (name == u"entry") {
            // The end tag of the entry is where the item is complete; one without a title is
            // dropped.
            if (!current_->title.isEmpty())
                items.push_back(std::move(*current_));
            // Reset for a dropped entry too, so that elements between entries find no item to
            // write to.
            current_.reset();
            inEntry_ = false;
        }
    }

    std::optional<AtomItem> current_;
    bool inEntry_ = false;
    QString currentElement_;
    QString buffer_;
};

QString replaceNamedEntities(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // The ampersand goes last: "&amp;lt;" becomes the text "&lt;", while an earlier turn would
    // have led on to "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

QString withoutTags(const QString& text) {
    QString result;
    bool inTag = false;
    for (const QChar character : text) {
        if (character == u'<') {
            inTag = true;
        } else if (character == u'>') {
            // The space keeps neighbours apart, so "one<br>two" gives "one two";
            // missionLaunchPlainText() collapses any surplus.
            result.append(u' ');
            inTag = false;
        } else if (!inTag) {
            result.append(character);
        }
    }
    return result;
}

// Takes what stands between "&#" and ";": both "x27" and "39" give the apostrophe. Digits A to F
// without the leading x fail the decimal reading.
std::optional<char32_t> scalarOf(QStringView reference) {
    bool ok = false;
    uint value = 0;
    if (reference.startsWith(u'x') || reference.startsWith(u'X'))
        value = reference.mid(1).toUInt(&ok, 16);
    else
        value = reference.toUInt(&ok, 10);
    // Unicode ends at 0x10FFFF, and the surrogates 0xD800 to 0xDFFF are no characters on their
    // own.
    if (!ok || value >= 0x110000 || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return static_cast<char32_t>(value);
}

// Dated signals come first, newest on top, and undated ones last, so the cut drops the undated
// first. The sort is stable: signals that tie keep the order in which raw() joined them, launches
// before news.
std::vector<MissionLaunchSignal> sortedAndCut(std::vector<MissionLaunchSignal> signals) {
    std::ranges::stable_sort(signals, [](const MissionLaunchSignal& a, const MissionLaunchSignal& b) {
        if (!b.publishedAt)
            return a.publishedAt.has_value();
        return a.publishedAt && *a.publishedAt > *b.publishedAt;
    });
    if (signals.size() > MissionLaunchRadarService::digestLimit)
        signals.resize(MissionLaunchRadarService::digestLimit);
    return signals;
}

} // namespace

QString decodeNumericEntities(const QString& text) {
    if (!text.contains(u"&#"))
        return text;
    static const QRegularExpression reference(QStringLiteral("&#([xX]?[0-9A-Fa-f]+);"));
    QString result;
    // End of the text already taken over. In "a&#33;b" the match spans 1 to 6: "a" is copied, then
    // "!", and the "b" from 6 on follows after the loop.
    qsizetype copied = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        result.append(QStringView(text).mid(copied, match.capturedStart() - copied));
        // A reference to no valid character stays in the text as written.
        if (const auto scalar = scalarOf(match.capturedView(1)))
            result.append(QString::fromUcs4(&*scalar, 1));
        else
            result.append(match.capturedView());
        copied = match.capturedEnd();
    }
    result.append(QStringView(text).mid(copied));
    return result;
}

QString missionLaunchPlainText(const QString& text) {
    // Entities are decoded before the tags are cut, since markup may arrive escaped:
    // "&lt;b&gt;New&lt;/b&gt;" becomes "<b>New</b>" and then "New". In the opposite order the tags
    // would remain in the summary.
    const QString plain = withoutTags(decodeNumericEntities(replaceNamedEntities(text)));
    QString line = plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).join(u' ');
    // Strips the link labels a feed puts at the end of its text: "Fast notes Discussion | Link"
    // becomes "Fast notes". The pattern is anchored at the end, so the same words further in stay.
    static const QRegularExpression trailingLabels(
        QStringLiteral(
            "(?i)(?:\\s*[|·]\\s*)?\\b(?:discussion|comments?|link|read more|upvote)\\b(?:\\s*[|·]\\s*(?:"
            "discussion|comments?|link|read more|upvote)\\b)*\\s*$"),
        QRegularExpression::UseUnicodePropertiesOption);
    line.remove(trailingLabels);
    line = line.trimmed();
    // Text that opens with an address gives an empty summary, even if words follow it.
    if (line.startsWith(u"http://") || line.startsWith(u"https://"))
        return {};
    // Cut last, so that tags and labels do not use up any of the 160.
    return graphemePrefix(line, 160);
}

std::vector<MissionLaunchSignal> MissionLaunchRadarService::launchSignals(QByteArrayView atom) {
    AtomFeedParser parser;
    AtomReader::read(atom, parser);
    std::vector<MissionLaunchSignal> signals;
    // The limit counts the entries looked at, so a skipped one uses up a place and is not replaced
    // by a later one.
    for (std::size_t position = 0; position < parser.items.size() && position < perSourceLimit; ++position) {
        const AtomItem& item = parser.items[position];
        const QString title = item.title.trimmed();
        if (title.isEmpty() || !item.link)
            continue;
        // An entry without an id gets one from its position and title, such as "ph-2-Name" for the
        // third; the position tells entries with equal titles apart.
        signals.push_back({
            .id = item.id.isEmpty() ? QStringLiteral("ph-%1-").arg(position) + title : item.id,
            .title = title,
            .urlString = *item.link,
            .source = MissionLaunchSignal::Source::productHunt,
            .points = std::nullopt,
            .commentCount = std::nullopt,
            .publishedAt = item.publishedAt,
            .summary = item.summary,
        });
    }
    return signals;
}

std::vector<MissionLaunchSignal> MissionLaunchRadarService::newsSignals(QByteArrayView json,
                                                                        const QString& newsSiteBase) {
    // An unreadable answer looks like an empty one here; fetchNews() calls readNews() directly to
    // keep them apart.
    return readNews(json, newsSiteBase).value_or(std::vector<MissionLaunchSignal>{});
}

std::optional<std::vector<MissionLaunchSignal>>
MissionLaunchRadarService::readNews(QByteArrayView json, const QString& newsSiteBase) {
    const auto response = json::decode<NewsResponse>(json);
    // Empty means the answer could not be decoded, whereas an answer without hits gives an empty
    // list. raw() reports the first as an unread source and may cache the second.
    if (!response)
        return std::nullopt;
    std::vector<MissionLaunchSignal> signals;
    for (std::size_t position = 0; position < response->hits.size() && position < perSourceLimit;
         ++position) {
        const NewsHit& hit = response->hits[position];
        const QString title = hit.title.value_or(QString()).trimmed();
        if (title.isEmpty())
            continue;
        // Without a creation time the signal stays undated and sorts behind the dated ones.
        std::optional<QDateTime> published;
        if (hit.created_at && !hit.created_at->isEmpty())
            published = parseInternetDateTime(*hit.created_at, FractionalSeconds::forbidden);
        // A hit without an address of its own links to its item page, built from the site base and
        // the object id.
        signals.push_back({
            .id = hit.objectID.isEmpty() ? QStringLiteral("hn-%1-").arg(position) + title : hit.objectID,
            .title = title,
            .urlString = hit.url ? *hit.url : newsSiteBase + QStringLiteral("/item?id=") + hit.objectID,
            .source = MissionLaunchSignal::Source::hackerNews,
            .points = hit.points,
            .commentCount = hit.num_comments,
            .publishedAt = published,
            .summary = missionLaunchPlainText(hit.story_text.value_or(QString())),
        });
    }
    return signals;
}

MissionLaunchRadarService::MissionLaunchRadarService(TavlinOnlineAPIService& store, Clock& clock)
    : store_(store)
    , clock_(clock) {}

Task<std::optional<MissionLaunchRadarService::Signals>>
MissionLaunchRadarService::fetchLaunches(std::stop_token token) const {
    const auto url = store_.hosts().url(Host::launchSite, QStringLiteral("/feed"));
    if (!url)
        co_return std::nullopt;
    // Every failure becomes an empty result, a cancellation included, which is why raw() looks at
    // the token itself.
    try {
        const QByteArray body = co_await store_.load(*url, requestTimeout, {}, token);
        co_return launchSignals(body);
    } catch (...) {
        co_return std::nullopt;
    }
}

Task<std::optional<MissionLaunchRadarService::Signals>>
MissionLaunchRadarService::fetchNews(std::stop_token token) const {
    const auto url = store_.hosts().url(Host::newsSearch, QStringLiteral("/api/v1/search"),
                                        {{QStringLiteral("tags"), QStringLiteral("front_page")},
                                         {QStringLiteral("hitsPerPage"), QStringLiteral("8")}});
    // Needed only for the links of hits without an address, so the search runs without it too.
    const auto site = store_.hosts().base(Host::newsSite);
    if (!url)
        co_return std::nullopt;
    try {
        const QByteArray body = co_await store_.load(*url, requestTimeout, {}, token);
        // readNews() appends "/item?id=", so a slash left at the end would be doubled.
        QString siteBase = site ? site->toString(QUrl::StripTrailingSlash) : QString();
        co_return readNews(body, siteBase);
    } catch (...) {
        co_return std::nullopt;
    }
}

// A stored instant that lies in the future, after the clock was set back, counts as fresh.
bool MissionLaunchRadarService::isFresh(const std::optional<Cached>& cached) const {
    return cached && cached->storedAt.secsTo(clock_.now()) < cacheLifetime.count();
}

Task<MissionLaunchDigest> MissionLaunchRadarService::raw(std::stop_token token) {
    // Decided once for the whole call, because whether a source is read and where its signals come
    // from have to agree even if the clock moves on meanwhile.
    const bool launchesFresh = isFresh(launches_);
    const bool newsFresh = isFresh(news_);
    std::optional<Task<std::optional<Signals>>> launchRead;
    std::optional<Task<std::optional<Signals>>> newsRead;
    if (!launchesFresh)
        launchRead = fetchLaunches(token);
    if (!newsFresh)
        newsRead = fetchNews(token);
    // Copied, so the cache keeps its list, and copied before the first wait, during which another
    // call could replace it.
    std::optional<Signals> launches = launchesFresh ? std::optional(launches_->signals) : std::nullopt;
    std::optional<Signals> news = newsFresh ? std::optional(news_->signals) : std::nullopt;
    if (launchRead)
        launches = co_await std::move(*launchRead);
    if (newsRead)
        news = co_await std::move(*newsRead);
    const bool stopped = token.stop_requested();
    MissionLaunchDigest digest;
    if (launches) {
        // launchRead still holds a value after its task was moved from, and so marks a source read
        // in this call. Only such a read gets a new time stamp; stamping a cached copy again would
        // keep it fresh for as long as calls keep coming. After a stop nothing is stored.
        if (launchRead && !stopped)
            launches_ = Cached{clock_.now(), *launches};
        digest.signals = std::move(*launches);
    } else {
        digest.unreadSources.push_back(MissionLaunchSignal::Source::productHunt);
    }
    if (news) {
        if (newsRead && !stopped)
            news_ = Cached{clock_.now(), *news};
        digest.signals.insert(digest.signals.end(), std::make_move_iterator(news->begin()),
                              std::make_move_iterator(news->end()));
    } else {
        digest.unreadSources.push_back(MissionLaunchSignal::Source::hackerNews);
    }
    // Sorted only now that both sources are joined, so they compete for the same places by date.
    digest.signals = sortedAndCut(std::move(digest.signals));
    co_return digest;
}

Task<MissionLaunchDigest> MissionLaunchRadarService::digest(std::vector<QString> terms,
                                                            std::stop_token token) {
    // raw() has already cut the list, so the terms choose among the newest signals and not among
    // everything that was read.
    const MissionLaunchDigest all = co_await raw(token);
    MissionLaunchDigest filtered = all.filtered(terms);
    co_return filtered;
}

} // namespace tavlin
