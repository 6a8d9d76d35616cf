// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The store's JSON endpoints under /store: top-chart feeds, search, lookup and customer-review feeds, in
// the shapes the real store answers with, quirks included: a feed with one entry holds an object instead
// of a list, a feed with none has no "entry" at all, the first review page starts with the app itself, and
// a storefront the store does not serve is a 400.
#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/InventedReview.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"
#include "tests/support/standins/StoreAddresses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>
#include <array>
#include <map>
#include <memory>

namespace tavlin::standins {

namespace {

// Answers store requests by splitting the path and handing it to search, lookup, chart or reviews.
// Each of these settles the storefront first, asks the invented catalogue for apps or reviews, and
// turns them into JSON. Apps have two shapes: chartEntry for feeds, where values sit in label
// objects, and softwareResult for the flat result lists. The state kept between requests is
// StoreApi's round counter for each chart, so asking for the same chart again can give a later
// state of it.
constexpr int mostResults = 200;

// Ties the feed's path segment to the chart it draws and the title it shows. The segment is
// compared exactly, with case.
struct FeedName {
    const char* path;
    ChartKind kind;
    const char* title;
};

constexpr std::array<FeedName, 6> feedNames{{
    {"topfreeapplications", ChartKind::topFree, "Top Free Apps"},
    {"toppaidapplications", ChartKind::topPaid, "Top Paid Apps"},
    {"topgrossingapplications", ChartKind::topGrossing, "Top Grossing Apps"},
    {"newapplications", ChartKind::newAll, "New Apps"},
    {"newfreeapplications", ChartKind::newFree, "New Free Apps"},
    {"newpaidapplications", ChartKind::newPaid, "New Paid Apps"},
}};

// Takes an object or an array; any other value would come out as an empty object. The content type
// is text/javascript instead of Reply's default, so a client can't rely on application/json here.
Reply json(const QJsonValue& document, int status = 200) {
    const QByteArray body = document.isArray()
                                ? QJsonDocument(document.toArray()).toJson(QJsonDocument::Compact)
                                : QJsonDocument(document.toObject()).toJson(QJsonDocument::Compact);
    return Reply{status, "text/javascript; charset=utf-8", body, {}};
}

// Echoes the code as the caller wrote it, which shows in a failing test what was asked for.
Reply unknownStorefront(const QString& code) {
    return json(
        QJsonObject{
            {QStringLiteral("errorMessage"), QStringLiteral("Invalid value(s) for key(s): [country]")},
            {QStringLiteral("queryParameters"), QJsonObject{{QStringLiteral("country"), code}}}},
        400);
}

// The body is HTML, so a caller that parses it as JSON without looking at the status gets a parse
// error.
Reply notFound() {
    return Reply{404, "text/html", "<html><body>The page you requested was not found.</body></html>", {}};
}

// Feeds wrap even plain text in an object, so numbers such as ratings pass through here as
// strings.
QJsonObject label(const QString& text) {
    return QJsonObject{{QStringLiteral("label"), text}};
}

QJsonObject label(const QString& text, const QJsonObject& attributes) {
    return QJsonObject{{QStringLiteral("label"), text}, {QStringLiteral("attributes"), attributes}};
}

// Feed dates are in the store's own time zone.
QString feedDate(const QDateTime& when) {
    // A fixed offset of seven hours without daylight saving: 05:00 UTC becomes 22:00 on the day
    // before, written with -07:00.
    return when.toOffsetFromUtc(-7 * 3600).toString(Qt::ISODate);
}

// Result lists use UTC, so the same moment reads differently here and in a feed.
QString apiDate(const QDateTime& when) {
    return when.toUTC().toString(Qt::ISODate);
}

// The value a text like "limit=50" gives for `key`, when it is such a text.
std::optional<QString> segmentValue(const QString& segment, QLatin1StringView key) {
    // The length test comes before at(), which would otherwise read past the end for a bare
    // "limit". "limits=5" fails on the character after the key, while "limit=" passes and gives an
    // empty text.
    if (!segment.startsWith(key) || segment.size() <= key.size() ||
        segment.at(key.size()) != QLatin1Char('='))
        return std::nullopt;
    return segment.mid(key.size() + 1);
}

// The position of a segment doesn't matter, and the first match wins when a key is repeated.
std::optional<QString> segmentValue(const QStringList& segments, QLatin1StringView key) {
    for (const QString& segment : segments)
        if (auto value = segmentValue(segment, key))
            return value;
    return std::nullopt;
}

// Absent, empty or non-numeric text gives the fallback, while a number out of range is pulled to
// the nearest bound. With bounds 1 and 200 and a fallback of 50, "500" gives 200, "0" gives 1 and
// "abc" gives 50.
int boundedNumber(const std::optional<QString>& text, int fallback, int lowest, int highest) {
    bool valid = false;
    const int number = text ? text->toInt(&valid) : 0;
    return valid ? std::clamp(number, lowest, highest) : fallback;
}

// Wraps the entries in the header that chart and review feeds share. The updated time is the
// moment of the answer, so two otherwise equal feeds can differ in it.
QJsonObject feedOf(const QString& title, const QString& self, const QJsonArray& entries) {
    QJsonObject feed{
        {QStringLiteral("author"),
         QJsonObject{{QStringLiteral("name"), label(QStringLiteral("iTunes Store"))},
                     {QStringLiteral("uri"), label(QStringLiteral("http://www.apple.com/itunes/"))}}},
        {QStringLiteral("updated"), label(feedDate(QDateTime::currentDateTimeUtc()))},
        {QStringLiteral("rights"), label(QStringLiteral("Copyright 2008 Apple Inc."))},
        {QStringLiteral("title"), label(QStringLiteral("iTunes Store: ") + title)},
        {QStringLiteral("icon"), label(QStringLiteral("http://itunes.apple.com/favicon.ico"))},
        {QStringLiteral("link"),
         QJsonArray{QJsonObject{
             {QStringLiteral("attributes"), QJsonObject{{QStringLiteral("rel"), QStringLiteral("self")},
                                                        {QStringLiteral("href"), self}}}}}},
        {QStringLiteral("id"), label(self)},
    };
    // The shape depends on the number of entries alone. A first review page with one review still
    // holds a list, since the app comes before it, but a later page with one review holds a bare
    // object.
    if (entries.size() == 1)
        feed.insert(QStringLiteral("entry"), entries.first());
    else if (!entries.isEmpty())
        feed.insert(QStringLiteral("entry"), entries);
    return QJsonObject{{QStringLiteral("feed"), feed}};
}

// Hyphens are taken out of a copy, since remove() edits in place: the slug "photo-lab" gives
// com.photolab.ios.
QString bundleId(const InventedApp& app) {
    return QStringLiteral("com.%1.ios").arg(QString(app.slug).remove(QLatin1Char('-')));
}

// The feed shape of an app, used for charts and for the entry that opens the first review page. A
// change here shows in both.
QJsonObject chartEntry(const InventedApp& app, const Storefront& storefront, const StoreAddresses& at) {
    QJsonArray images;
    // Three icon sizes from small to large, with the height given as text.
    for (const int side : {53, 75, 100})
        images.append(
            label(at.icon(app, side), QJsonObject{{QStringLiteral("height"), QString::number(side)}}));
    const LocalPrice price = storefront.price(app.priceUsd);
    const QString page = at.appPage(app, storefront.code);
    const QJsonObject alternate{{QStringLiteral("rel"), QStringLiteral("alternate")},
                                {QStringLiteral("type"), QStringLiteral("text/html")},
                                {QStringLiteral("href"), page}};
    // value(0) gives an empty address for an app without screenshots, where indexing an empty list
    // would be out of range.
    const QJsonObject preview{{QStringLiteral("title"), QStringLiteral("Preview")},
                              {QStringLiteral("rel"), QStringLiteral("enclosure")},
                              {QStringLiteral("type"), QStringLiteral("image/png")},
                              {QStringLiteral("href"), at.screenshots(app).value(0)}};
    // A free app shows "Get" as its price label while the amount attribute still holds a number as
    // text. A local price of 1.99 is written as "1.99000".
    return QJsonObject{
        {QStringLiteral("im:name"), label(app.name)},
        {QStringLiteral("im:image"), images},
        {QStringLiteral("summary"), label(app.description)},
        {QStringLiteral("im:price"),
         label(app.priceUsd > 0 ? price.formatted : QStringLiteral("Get"),
               QJsonObject{{QStringLiteral("amount"), QString::number(price.value, 'f', 5)},
                           {QStringLiteral("currency"), price.currency}})},
        {QStringLiteral("im:contentType"),
         QJsonObject{{QStringLiteral("attributes"),
                      QJsonObject{{QStringLiteral("term"), QStringLiteral("Application")},
                                  {QStringLiteral("label"), QStringLiteral("Application")}}}}},
        {QStringLiteral("rights"),
         label(QStringLiteral("© %1 ").arg(app.releaseDate.date().year()) + app.developer)},
        {QStringLiteral("title"), label(app.name + QStringLiteral(" - ") + app.developer)},
        {QStringLiteral("link"), QJsonArray{QJsonObject{{QStringLiteral("attributes"), alternate}},
                                            QJsonObject{{QStringLiteral("attributes"), preview}}}},
        {QStringLiteral("id"), label(page, QJsonObject{{QStringLiteral("im:id"), QString::number(app.id)},
                                                       {QStringLiteral("im:bundleId"), bundleId(app)}})},
        {QStringLiteral("im:artist"),
         label(app.developer, QJsonObject{{QStringLiteral("href"), at.developerPage(app, storefront.code) +
                                                                       QStringLiteral("?mt=8&uo=2")}})},
        {QStringLiteral("category"),
         QJsonObject{{QStringLiteral("attributes"),
                      QJsonObject{{QStringLiteral("im:id"), QString::number(app.genreId)},
                                  {QStringLiteral("term"), app.genreName},
                                  {QStringLiteral("scheme"), at.genrePage(app.genreId, storefront.code)},
                                  {QStringLiteral("label"), app.genreName}}}}},
        {QStringLiteral("im:releaseDate"),
         label(feedDate(app.releaseDate),
               QJsonObject{{QStringLiteral("label"),
                            QLocale::c().toString(app.releaseDate.date(), QStringLiteral("MMMM d, yyyy"))}})},
    };
}

// The flat shape used by search and lookup. Price, ids and counts are JSON numbers here, unlike in
// the feeds, but the file size and the entries of genreIds are strings.
QJsonObject softwareResult(const InventedApp& app, const Storefront& storefront, const StoreAddresses& at) {
    const LocalPrice price = storefront.price(app.priceUsd);
    const QStringList screenshots = at.screenshots(app);
    const QString genreId = QString::number(app.genreId);
    // Screenshots go into one of the two lists according to iPadOnly, and the other list is
    // present but empty. The rating count for the current version is a whole-number seventh of the
    // total: 20 ratings give 2, and fewer than 7 give 0.
    return QJsonObject{
        {QStringLiteral("screenshotUrls"),
         QJsonArray::fromStringList(app.iPadOnly ? QStringList() : screenshots)},
        {QStringLiteral("ipadScreenshotUrls"),
         QJsonArray::fromStringList(app.iPadOnly ? screenshots : QStringList())},
        {QStringLiteral("artworkUrl60"), at.icon(app, 60)},
        {QStringLiteral("artworkUrl100"), at.icon(app, 100)},
        {QStringLiteral("artworkUrl512"), at.icon(app, 512)},
        {QStringLiteral("artistViewUrl"), at.developerPage(app, storefront.code)},
        {QStringLiteral("kind"), QStringLiteral("software")},
        {QStringLiteral("wrapperType"), QStringLiteral("software")},
        {QStringLiteral("features"), QJsonArray{QStringLiteral("iosUniversal")}},
        {QStringLiteral("advisories"), QJsonArray{}},
        {QStringLiteral("isGameCenterEnabled"), app.genreId == 6014},
        {QStringLiteral("fileSizeBytes"), QString::number(app.fileSizeBytes)},
        {QStringLiteral("minimumOsVersion"), app.minimumOsVersion},
        {QStringLiteral("trackContentRating"), app.ageRating},
        {QStringLiteral("contentAdvisoryRating"), app.ageRating},
        {QStringLiteral("trackViewUrl"), at.appPage(app, storefront.code) + QStringLiteral("?uo=4")},
        {QStringLiteral("trackId"), app.id},
        {QStringLiteral("trackName"), app.name},
        {QStringLiteral("trackCensoredName"), app.name},
        {QStringLiteral("bundleId"), bundleId(app)},
        {QStringLiteral("artistId"), app.artistId},
        {QStringLiteral("artistName"), app.developer},
        {QStringLiteral("sellerName"), app.developer},
        {QStringLiteral("genres"), QJsonArray{app.genreName}},
        {QStringLiteral("genreIds"), QJsonArray{genreId}},
        {QStringLiteral("primaryGenreName"), app.genreName},
        {QStringLiteral("primaryGenreId"), app.genreId},
        {QStringLiteral("price"), price.value},
        {QStringLiteral("formattedPrice"), price.formatted},
        {QStringLiteral("currency"), price.currency},
        {QStringLiteral("version"), app.version},
        {QStringLiteral("releaseNotes"), app.releaseNotes},
        {QStringLiteral("description"), app.description},
        {QStringLiteral("releaseDate"), apiDate(app.releaseDate)},
        {QStringLiteral("currentVersionReleaseDate"), apiDate(app.currentVersionReleaseDate)},
        {QStringLiteral("averageUserRating"), app.averageRating},
        {QStringLiteral("userRatingCount"), app.ratingCount},
        {QStringLiteral("averageUserRatingForCurrentVersion"), app.averageRating},
        {QStringLiteral("userRatingCountForCurrentVersion"), app.ratingCount / 7},
        {QStringLiteral("languageCodesISO2A"),
         QJsonArray{QStringLiteral("EN"), QStringLiteral("ZH"), QStringLiteral("JA")}},
    };
}

// Shares a result list with apps, so readers have to tell the two apart by wrapperType. Its link
// has no name slug, unlike the developer page link inside an app's result.
QJsonObject artistResult(const InventedDeveloper& developer, const StoreAddresses& at,
                         const QString& storefront) {
    return QJsonObject{
        {QStringLiteral("wrapperType"), QStringLiteral("artist")},
        {QStringLiteral("artistType"), QStringLiteral("Software Artist")},
        {QStringLiteral("artistName"), developer.name},
        {QStringLiteral("artistLinkUrl"),
         at.web(QStringLiteral("/%1/developer/id%2").arg(storefront).arg(developer.artistId))},
        {QStringLiteral("artistId"), developer.artistId},
        {QStringLiteral("primaryGenreName"), genreName(developer.genreId)},
        {QStringLiteral("primaryGenreId"), developer.genreId},
    };
}

// The count is taken from the list itself, so the two can't disagree. No matches give a count of 0
// and an empty list with status 200.
Reply results(const QJsonArray& list) {
    return json(QJsonObject{{QStringLiteral("resultCount"), list.size()}, {QStringLiteral("results"), list}});
}

// The value of a query item as the real service reads it: a "+" is a space, as in a submitted form.
QString formValue(const QUrlQuery& query, const QString& key) {
    // The order matters: a typed plus arrives as %2B and must survive. "a%2Bb+c" becomes "a%2Bb c"
    // and then "a+b c"; decoding first would turn both pluses into spaces. A missing key gives an
    // empty text.
    QString raw = query.queryItemValue(key, QUrl::FullyEncoded);
    raw.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(raw.toUtf8());
}

// The storefront a search or lookup asks for; the service takes the US one when none is named.
QString countryOf(const ReceivedRequest& request) {
    // The default applies when the item is missing. An empty "country=" is passed on as an empty
    // code instead.
    return request.query.hasQueryItem(QStringLiteral("country"))
               ? formValue(request.query, QStringLiteral("country"))
               : QStringLiteral("us");
}

// The storefront is checked before anything else, so a bad country gives 400 whatever the other
// parameters hold.
Reply search(const ReceivedRequest& request, const StoreAddresses& at) {
    const QString country = countryOf(request);
    const auto storefront = Storefront::named(country);
    if (!storefront)
        return unknownStorefront(country);
    // Stays empty when the genre is missing or not a number, so the search gets no genre at all
    // instead of a 0.
    std::optional<int> genreId;
    bool validGenre = false;
    const int genre = formValue(request.query, QStringLiteral("genreId")).toInt(&validGenre);
    if (validGenre)
        genreId = genre;
    // A missing limit arrives as empty text, which isn't a number, so it takes the default of 50.
    const int limit = boundedNumber(formValue(request.query, QStringLiteral("limit")), 50, 1, mostResults);
    QJsonArray list;
    for (const InventedApp& app :
         inventedSearch(formValue(request.query, QStringLiteral("term")), *storefront, genreId, limit))
        list.append(softwareResult(app, *storefront, at));
    return results(list);
}

// Takes app ids and developer ids mixed in one list and answers them in the order given.
Reply lookup(const ReceivedRequest& request, const StoreAddresses& at) {
    const QString country = countryOf(request);
    const auto storefront = Storefront::named(country);
    if (!storefront)
        return unknownStorefront(country);
    const bool withSoftware = formValue(request.query, QStringLiteral("entity")) == QLatin1String("software");
    const int limit = boundedNumber(formValue(request.query, QStringLiteral("limit")), 50, 1, mostResults);
    QJsonArray list;
    // Empty pieces are skipped, so "1,,2" asks for two ids. An id that matches nothing adds no
    // result, so the count can be lower than the number of ids, and a repeated id is answered
    // again.
    for (const QString& idText :
         formValue(request.query, QStringLiteral("id")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qint64 id = idText.trimmed().toLongLong();
        // An app that isn't sold in this storefront isn't listed. Its id falls through to the
        // developer test below.
        if (const auto app = InventedApp::withId(id); app && app->isSoldIn(*storefront)) {
            list.append(softwareResult(*app, *storefront, at));
        } else if (const auto developer = inventedDeveloper(id)) {
            list.append(artistResult(*developer, at, storefront->code));
            // Counts this developer's apps, not the whole list. With a limit of 2, two developers
            // can each add their own entry and up to two apps, six results in all.
            int listed = 0;
            // Without entity=software the loop runs over an empty vector, and the developer's own
            // entry stands alone.
            for (const InventedApp& own :
                 withSoftware ? appsOfDeveloper(*developer, *storefront) : std::vector<InventedApp>{})
                if (listed++ < limit)
                    list.append(softwareResult(own, *storefront, at));
        }
    }
    return results(list);
}

// The segments begin with the feed's name and end with "json", as in topfreeapplications,
// limit=50, json. The caller has made sure there are at least two, so last() has something to
// return.
Reply chart(const QString& code, const QStringList& segments, const StoreAddresses& at, int round) {
    const auto storefront = Storefront::named(code);
    if (!storefront)
        return unknownStorefront(code);
    const FeedName* feed = nullptr;
    for (const FeedName& name : feedNames)
        if (segments.value(0) == QLatin1String(name.path))
            feed = &name;
    // This comes after the storefront test, so a request wrong in both ways gets the 400 and not
    // the 404.
    if (!feed || segments.last() != QLatin1String("json"))
        return notFound();
    // Charts default to 10 entries where search and lookup default to 50. The upper bound is the
    // same.
    const int limit = boundedNumber(segmentValue(segments, QLatin1StringView("limit")), 10, 1, mostResults);
    // A missing or unreadable genre becomes 0, and so does a negative one through the lower bound.
    const int genreId = boundedNumber(segmentValue(segments, QLatin1StringView("genre")), 0, 0, 1'000'000);
    QJsonArray entries;
    for (const InventedApp& app : inventedChart(*storefront, feed->kind, genreId, limit, round))
        entries.append(chartEntry(app, *storefront, at));
    // Names the limit after bounding: a request for 500 gets a self link with limit=200.
    const QString self = at.web(QStringLiteral("/%1/rss/%2/limit=%3/json")
                                    .arg(storefront->code, QLatin1String(feed->path))
                                    .arg(limit));
    return json(feedOf(QString::fromLatin1(feed->title), self, entries));
}

// Gives the rating and votes as text inside label objects, as the other feed values are. Here link
// is a single object, while chartEntry puts a list under the same key.
QJsonObject reviewEntry(const InventedReview& review, const InventedApp& app, const QString& storefront,
                        const StoreAddresses& at) {
    // The vote count adds a whole-number third to the sum: 10 gives 13 and 2 stays 2. For votes of
    // zero or more, the count is never below the sum.
    return QJsonObject{
        {QStringLiteral("author"),
         QJsonObject{{QStringLiteral("uri"),
                      label(at.web(QStringLiteral("/%1/reviews/id%2").arg(storefront, review.id)))},
                     {QStringLiteral("name"), label(review.author)},
                     {QStringLiteral("label"), QString()}}},
        {QStringLiteral("updated"), label(feedDate(review.updated))},
        {QStringLiteral("im:rating"), label(QString::number(review.rating))},
        {QStringLiteral("im:version"), label(review.version)},
        {QStringLiteral("id"), label(review.id)},
        {QStringLiteral("title"), label(review.title)},
        {QStringLiteral("content"),
         label(review.content, QJsonObject{{QStringLiteral("type"), QStringLiteral("text")}})},
        {QStringLiteral("link"),
         QJsonObject{
             {QStringLiteral("attributes"),
              QJsonObject{{QStringLiteral("rel"), QStringLiteral("related")},
                          {QStringLiteral("href"),
                           at.web(QStringLiteral("/%1/review?id=%2").arg(storefront).arg(app.id))}}}}},
        {QStringLiteral("im:voteSum"), label(QString::number(review.votes))},
        {QStringLiteral("im:voteCount"), label(QString::number(review.votes + review.votes / 3))},
        {QStringLiteral("im:contentType"),
         QJsonObject{{QStringLiteral("attributes"),
                      QJsonObject{{QStringLiteral("term"), QStringLiteral("Application")},
                                  {QStringLiteral("label"), QStringLiteral("Application")}}}}},
    };
}

// Receives the segments after customerreviews. The caller's check on the path length leaves at
// least one, which last() relies on.
Reply reviews(const QString& code, const QStringList& segments, const StoreAddresses& at) {
    const auto storefront = Storefront::named(code);
    if (!storefront)
        return unknownStorefront(code);
    if (segments.last() != QLatin1String("json"))
        return notFound();
    // A missing page means the first, but an explicit 0 is let through as 0 and gets no app entry
    // in front.
    const int page = boundedNumber(segmentValue(segments, QLatin1StringView("page")), 1, 0, 1'000'000);
    // A missing or unreadable id becomes 0, and is then looked up like any other.
    const qint64 appId = segmentValue(segments, QLatin1StringView("id")).value_or(QString()).toLongLong();
    // The comparison also fails for a missing segment, so everything but the exact text
    // "mosthelpful" sorts by most recent.
    const ReviewOrder order =
        segmentValue(segments, QLatin1StringView("sortby")) == QStringLiteral("mosthelpful")
            ? ReviewOrder::mostHelpful
            : ReviewOrder::mostRecent;
    QJsonArray entries;
    const auto app = InventedApp::withId(appId);
    // An unknown app, or one not sold here, still gets a 200 with a feed that has no entries.
    // Callers can't tell it from an app without reviews.
    if (app && app->isSoldIn(*storefront)) {
        const auto pageReviews = inventedReviewPage(*app, *storefront, page, order);
        // The app goes in front only when the first page has reviews. Three reviews there give
        // four entries, so a reader has to skip the first; without the second test, an app with no
        // reviews would return itself as the sole entry.
        if (page == 1 && !pageReviews.empty())
            entries.append(chartEntry(*app, *storefront, at));
        for (const InventedReview& review : pageReviews)
            entries.append(reviewEntry(review, *app, storefront->code, at));
    }
    const QString self = at.web(QStringLiteral("/%1/rss/customerreviews/page=%2/id=%3/json")
                                    .arg(storefront->code)
                                    .arg(page)
                                    .arg(appId));
    return json(feedOf(QStringLiteral("Customer Reviews"), self, entries));
}

// Chooses the handler for a path and remembers how often each chart was asked for. One instance
// serves the route for as long as the server keeps it.
class StoreApi {
public:
    explicit StoreApi(StandInServer& server)
        : server_(server) {}

    Reply answer(const ReceivedRequest& request) {
        // The address is read on each request because the port isn't known until the server has
        // started, while the route can be added before that.
        QUrl base = server_.url();
        // url() sets the path to "/", and StoreAddresses joins "/web" straight onto its base.
        // Without this, links would contain "//web".
        base.setPath(QString());
        const StoreAddresses at(base.toString());
        // Drops the leading "store" segment. Empty parts are skipped, so doubled or closing
        // slashes make no difference.
        const QStringList parts = request.path.split(QLatin1Char('/'), Qt::SkipEmptyParts).mid(1);
        if (parts == QStringList{QStringLiteral("search")})
            return search(request, at);
        if (parts == QStringList{QStringLiteral("lookup")})
            return lookup(request, at);
        // The shortest feed path has four parts, such as us, rss, topfreeapplications, json. This
        // test protects the indexing below and the calls to last() in chart and reviews.
        if (parts.size() < 4 || parts[1] != QLatin1String("rss"))
            return notFound();
        const QStringList segments = parts.mid(2);
        if (segments[0] == QLatin1String("customerreviews"))
            return reviews(parts[0], segments.mid(1), at);
        // The code is lowered for the counter, so "US" and "us" share their rounds, while chart
        // gets it as written. The round is taken before chart checks the request, so one that ends
        // in 400 or 404 also uses up a round of its key.
        return chart(parts[0], segments, at, nextRound(parts[0].toLower(), segments));
    }

private:
    // Each request of a chart is one round later than the one before, whatever its limit.
    int nextRound(const QString& code, const QStringList& segments) {
        // The key reads like "us/topfreeapplications/0". A missing genre and "genre=0" share a
        // counter, while the limit is left out, so asking for 10 and then for 50 entries moves the
        // same chart on by one round.
        QStringList key{code, segments[0]};
        key.append(segmentValue(segments, QLatin1StringView("genre")).value_or(QStringLiteral("0")));
        // A new key starts at 0, and the value is returned before it is raised: the first request
        // gets 0 and the second 1.
        return rounds_[key.join(QLatin1Char('/'))]++;
    }

    // Not owned. The server holds the route that holds this object, so the reference must not be
    // used from anywhere that outlives the server.
    StandInServer& server_;
    // Nothing here resets the counts: clearing the server's scripts or its request log leaves them
    // as they are. A test that expects round 0 needs a freshly added route.
    std::map<QString, int> rounds_;
};

} // namespace

// A std::function has to be copyable, and a copied route must go on with the same rounds, so the
// lambda shares one StoreApi by pointer. Adding the route again puts a new instance in its place,
// with all rounds back at 0.
void addStoreApiRoute(StandInServer& server) {
    auto api = std::make_shared<StoreApi>(server);
    server.addRoute(QStringLiteral("/store"),
                    [api](const ReceivedRequest& request) { return api->answer(request); });
}

} // namespace tavlin::standins
