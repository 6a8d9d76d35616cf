// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "launches/ProductHuntFeedService.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Log.h"
#include "core/Offload.h"
#include "core/Random.h"
#include "launches/AtomReader.h"
#include "launches/ProductHuntFeedError.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"

#include <QRegularExpression>

namespace tavlin {

namespace {

using namespace std::chrono_literals;

// Fetches the launch site's Atom feed and turns its entries into launches. fetchPosts pauses,
// sends the request and offloads a FeedParser that owns the body and the redirect-link prefix, so
// parsing needs nothing from the service. There, parse() first collects raw entries through
// FeedEntries, then makePost checks and cleans them one at a time. An unusable entry is dropped
// without a word, but a feed that leaves no launch makes the whole fetch fail.
constexpr auto feedTimeout = 60s;

// The entries as the document holds them; trimming and cleaning come when a launch is made.
class FeedEntries final : public AtomHandler {
public:
    std::vector<FeedParser::Entry> entries;

    void elementStarted(QStringView name, const QXmlStreamAttributes& attributes) override {
        // Each start tag empties the buffer, so at an end tag it holds the text since the latest
        // start tag. That suits elements without children, the only ones whose text is kept.
        buffer_.clear();
        if (name == u"entry") {
            current_ = FeedParser::Entry{};
        } else if (name == u"link" && current_ && !attributes.isEmpty() &&
                   AtomReader::attribute(attributes, u"rel") == QStringLiteral("alternate")) {
            current_->discussionURL = AtomReader::attribute(attributes, u"href").value_or(QString());
        }
    }
    void characters(QStringView text) override { buffer_ += text; }
    void cdata(QStringView) override {}
    void elementEnded(QStringView name) override {
        // The feed has a title and an id of its own outside the entries; with no entry open they
        // are ignored.
        if (!current_)
            return;
        if (name == u"id")
            current_->id = buffer_;
        else if (name == u"title")
            current_->title = buffer_;
        else if (name == u"published")
            current_->published = buffer_;
        else if (name == u"content")
            current_->content = buffer_;
        else if (name == u"entry") {
            entries.push_back(std::move(*current_));
            // Closes the entry, so that elements between this one and the next are not written
            // into it.
            current_.reset();
        }
    }

private:
    std::optional<FeedParser::Entry> current_;
    QString buffer_;
};

// The ampersand must come last: "&amp;lt;" then ends as the text "&lt;", whereas replacing it
// first would produce a new "&lt;" and turn that into "<".
QString replacedEntities(QString text) {
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QString outboundPrefixOf(const Hosts& hosts) {
    const auto base = hosts.base(Host::launchSite);
    // With no address for the site the prefix is empty, which outboundURL takes to mean that no
    // product link can be found.
    return base ? base->toString(QUrl::StripTrailingSlash) + QStringLiteral("/r/p/") : QString();
}

} // namespace

FeedParser::FeedParser(QByteArray data, QString outboundPrefix)
    : data_(std::move(data))
    , outboundPrefix_(std::move(outboundPrefix)) {}

std::vector<LaunchPost> FeedParser::parse() const {
    FeedEntries handler;
    // Entries collected before a reading error are dropped too, so a cut-off feed never passes for
    // a short one.
    if (!AtomReader::read(data_, handler))
        return {};
    std::vector<LaunchPost> posts;
    for (const Entry& entry : handler.entries)
        if (auto post = makePost(entry))
            posts.push_back(std::move(*post));
    return posts;
}

std::optional<LaunchPost> FeedParser::makePost(const Entry& entry) const {
    const QString name = entry.title.trimmed();
    if (name.isEmpty() || entry.discussionURL.isEmpty())
        return std::nullopt;
    // The last piece of the path-like id is the launch's id: "tag:example,2005:Post/123" gives
    // "123". An id without a slash is kept whole.
    const QStringList pieces = entry.id.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString id = pieces.isEmpty() ? entry.id : pieces.back();
    const QString published = entry.published.trimmed();
    // A missing or unreadable date does not cost the launch its place; it counts as created now.
    const QDateTime createdAt =
        parseInternetDateTime(published, FractionalSeconds::forbidden).value_or(Clock::shared().now());
    LaunchPost post;
    post.id = id;
    post.name = name;
    post.tagline = firstParagraph(entry.content);
    post.discussionURLString = entry.discussionURL;
    post.websiteURLString = outboundURL(entry.content);
    post.createdAt = createdAt;
    return post;
}

// Line breaks are made from the tags before the remaining tags are removed: "a</p><p>b<br/>c"
// becomes "a", an empty line, "b", then "c" on its own line. Entities are decoded after the tags
// are gone, so an escaped "&lt;b&gt;" survives as visible text.
QString FeedParser::plainText(const QString& html) {
    if (html.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression paragraphEnd(QStringLiteral("</p>"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    static const QRegularExpression manyBreaks(QStringLiteral("\\n{3,}"));
    QString text = html;
    text.replace(lineBreak, QStringLiteral("\n"));
    text.replace(paragraphEnd, QStringLiteral("\n\n"));
    text.remove(tag);
    text = replacedEntities(std::move(text));
    // Runs after the entities, since "&nbsp;" has become a space by now: "a &nbsp; b" ends as "a
    // b". Newlines are not in the class and stay.
    text.replace(blanks, QStringLiteral(" "));
    text.replace(manyBreaks, QStringLiteral("\n\n"));
    return text.trimmed();
}

QString FeedParser::firstParagraph(const QString& html) {
    // Matches the bare tag in either case, three characters long, hence the step of 3 below; a
    // paragraph tag with attributes is passed over.
    const qsizetype open = html.indexOf(QLatin1String("<p>"), 0, Qt::CaseInsensitive);
    if (open < 0)
        return {};
    const qsizetype start = open + 3;
    const qsizetype close = html.indexOf(QLatin1String("</p>"), start, Qt::CaseInsensitive);
    if (close < 0)
        return {};
    return plainText(html.mid(start, close - start));
}

std::optional<QString> FeedParser::outboundURL(const QString& html) const {
    // Without this check the pattern would accept the first link of any kind as the product's
    // site.
    if (outboundPrefix_.isEmpty())
        return std::nullopt;
    // Escaping makes the dots of the address literal. At least one character must follow the
    // prefix, and the first match wins.
    const QRegularExpression link(QStringLiteral("href=\"(") + QRegularExpression::escape(outboundPrefix_) +
                                  QStringLiteral("[^\"]+)\""));
    const QRegularExpressionMatch match = link.match(html);
    if (!match.hasMatch())
        return std::nullopt;
    // The link is still in HTML form here: "12?a=1&amp;b=2" must become "12?a=1&b=2" to work as an
    // address.
    return match.captured(1).replace(QLatin1String("&amp;"), QLatin1String("&"));
}

ProductHuntFeedService::ProductHuntFeedService(HttpClient& http, const Hosts& hosts)
    : http_(http)
    , hosts_(hosts) {}

Task<std::vector<LaunchPost>> ProductHuntFeedService::fetchPosts(std::stop_token token) {
    const double pause = Random::shared().uniform(1.0, 4.0);
    // The pause is drawn in seconds and waited in whole milliseconds, so 2.5 gives 2500.
    co_await sleepFor(std::chrono::milliseconds(qint64(pause * 1000)), token);
    const auto endpoint = hosts_.url(Host::launchSite, QStringLiteral("/feed"));
    if (!endpoint)
        throw ProductHuntFeedError(ProductHuntFeedError::Kind::network);
    HttpRequest request;
    request.url = *endpoint;
    request.timeout = feedTimeout;
    request.headers = {{"Accept", "application/atom+xml"}, {"User-Agent", "TavlinOnline/1.0 (macOS)"}};
    HttpResponse response;
    try {
        response = co_await http_.send(std::move(request), token);
    } catch (const HttpError&) {
        // A request that failed after the caller stopped must come out as Cancelled, not as a
        // network error.
        throwIfStopped(token);
        qCCritical(logNetwork, "✕ 新品榜 Feed 请求失败 code=%ld", -1L);
        throw ProductHuntFeedError(ProductHuntFeedError::Kind::network);
    }
    if (!response.isSuccess()) {
        qCCritical(logNetwork, "✕ 新品榜 Feed HTTP %ld", long(response.status));
        throw ProductHuntFeedError(ProductHuntFeedError::Kind::server);
    }
    // The parse is not tied to the caller: once the body is here it is read to its end.
    auto posts = co_await offload(
        std::stop_token{},
        [parser = FeedParser(std::move(response.body), outboundPrefixOf(hosts_))] { return parser.parse(); });
    // Covers both a malformed document and one without a usable entry, and keeps the promise of a
    // non-empty list.
    if (posts.empty()) {
        qCCritical(logNetwork, "✕ 新品榜 Feed 解析为空");
        throw ProductHuntFeedError(ProductHuntFeedError::Kind::decoding);
    }
    qCInfo(logNetwork, "✓ 新品榜 Feed 返回 %ld 条", long(posts.size()));
    co_return posts;
}

} // namespace tavlin
