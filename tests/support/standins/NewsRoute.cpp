// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The news service in two parts: its search API under /news-search (hosts.ini's newsSearch), answering
// "/api/v1/search" in the real service's shape with the front-page stories, and the news site under /news
// (hosts.ini's newsSite) with a page for each story at "/item?id=".
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace tavlin::standins {

namespace {

// A fixed table of stories feeds two handlers, so a search hit and the page behind it carry the
// same id and title. The two add functions each register one prefix on the server; their lambdas
// compare the path, pass a match to search or item, and answer 404 for the rest. search wraps the
// stories in a JSON result built by hit, while item finds one by id and renders it as HTML.
// Nothing is kept between requests, and only the creation dates change, since they are counted
// back from the current time.
struct InventedStory {
    const char* id;
    const char* title;
    const char* url; // empty for a text post, whose link is its page on the news site
    const char* text;
    qint64 points;
    qint64 comments;
    qint64 hoursAgo;
};

// The order matters: search takes stories from the top until its limit is reached, so these run
// from newest to oldest. Each row has either a url or a text, with the other left empty. Titles
// are plain text because item escapes them, but texts must already be valid HTML, with entities
// such as &amp;, because item inserts them as they are. Ids must stay unique, as item returns the
// first match.
constexpr std::array stories{
    InventedStory{"41000001", "Show HN: An offline habit tracker with no account", "https://habits.test/", "",
                  412, 188, 3},
    InventedStory{"41000002", "Ask HN: Which budget app do you actually keep using?", "",
                  "<p>I have tried five budget apps this year &amp; dropped all of them. Each one &quot;"
                  "syncs&quot; until it doesn&#x27;t.<p>What&#x27;s still on your phone after a year?</p>",
                  266, 301, 5},
    InventedStory{"41000003", "Why note-taking apps keep adding AI features", "https://notes.test/essay", "",
                  198, 97, 8},
    InventedStory{"41000004", "Show HN: A recipe planner that reads your pantry", "https://pantry.test/", "",
                  151, 64, 11},
    InventedStory{"41000005", "The quiet economics of one-time-purchase apps", "https://indie.test/pricing",
                  "", 133, 58, 14},
    InventedStory{"41000006", "Launch HN: A workout log for people who hate workout logs", "",
                  "<p>We built the workout log we wanted: one tap per set.</p>", 97, 41, 19},
    InventedStory{"41000007", "Show HN: Weather alerts that only speak when it matters ⛈️",
                  "https://sky.test/", "", 88, 35, 22},
    InventedStory{"41000008", "A language-learning app that schedules itself around you",
                  "https://lingo.test/", "", 72, 29, 27},
};

QJsonObject hit(const InventedStory& story, const QDateTime& now) {
    // `now` has to be in UTC, because the Z in the date format below is copied literally and
    // converts nothing. A story with hoursAgo 3 is dated 10800 seconds back.
    const QDateTime created = now.addSecs(-story.hoursAgo * 3600);
    const QString title = QString::fromUtf8(story.title);
    // An empty url or text is sent as JSON null, not as an empty string, so a client can tell a
    // text post from a link.
    return QJsonObject{
        {QStringLiteral("created_at"), created.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"))},
        {QStringLiteral("title"), title},
        {QStringLiteral("url"), *story.url ? QJsonValue(QString::fromUtf8(story.url)) : QJsonValue()},
        {QStringLiteral("author"), QStringLiteral("standin_author")},
        {QStringLiteral("points"), story.points},
        {QStringLiteral("story_text"),
         *story.text ? QJsonValue(QString::fromUtf8(story.text)) : QJsonValue()},
        {QStringLiteral("comment_text"), QJsonValue()},
        {QStringLiteral("num_comments"), story.comments},
        {QStringLiteral("story_id"), QJsonValue()},
        {QStringLiteral("created_at_i"), created.toSecsSinceEpoch()},
        {QStringLiteral("_tags"), QJsonArray{QStringLiteral("story"), QStringLiteral("front_page"),
                                             QStringLiteral("story_") + QString::fromUtf8(story.id)}},
        {QStringLiteral("objectID"), QString::fromUtf8(story.id)},
        {QStringLiteral("_highlightResult"),
         QJsonObject{
             {QStringLiteral("title"), QJsonObject{{QStringLiteral("value"), title},
                                                   {QStringLiteral("matchLevel"), QStringLiteral("none")},
                                                   {QStringLiteral("matchedWords"), QJsonArray{}}}}}},
    };
}

// Only `tags` and `hitsPerPage` shape the result; a search text in the request does not narrow it.
Reply search(const ReceivedRequest& request) {
    const QString tags = request.query.queryItemValue(QStringLiteral("tags"));
    bool valid = false;
    const qint64 perPage = request.query.queryItemValue(QStringLiteral("hitsPerPage")).toLongLong(&valid);
    // A missing or non-numeric hitsPerPage gives 20, which is more than the whole table. Numbers
    // are clamped, so -5 becomes 0 and yields an empty list, and 5000 becomes 1000.
    const qint64 limit = valid ? std::clamp<qint64>(perPage, 0, 1000) : 20;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray hits;
    // This is a substring test, so "story,front_page" matches as well. Other tags still get a 200,
    // with no hits.
    if (tags.isEmpty() || tags.contains(QLatin1String("front_page")))
        for (const InventedStory& story : stories)
            if (hits.size() < limit)
                hits.append(hit(story, now));
    // nbHits is counted after the limit: with hitsPerPage=3 it is 3, which fits the single page
    // reported.
    const QJsonObject body{
        {QStringLiteral("hits"), hits},
        {QStringLiteral("nbHits"), hits.size()},
        {QStringLiteral("page"), 0},
        {QStringLiteral("nbPages"), 1},
        {QStringLiteral("hitsPerPage"), limit},
        {QStringLiteral("exhaustiveNbHits"), true},
        {QStringLiteral("query"), QString()},
        {QStringLiteral("params"), request.query.toString()},
        {QStringLiteral("processingTimeMS"), 1},
    };
    return Reply{
        200, "application/json; charset=utf-8", QJsonDocument(body).toJson(QJsonDocument::Compact), {}};
}

Reply item(const ReceivedRequest& request) {
    const QString id = request.query.queryItemValue(QStringLiteral("id"));
    // A missing id reads as an empty string, which equals no story's id and so ends in the 404
    // below.
    for (const InventedStory& story : stories)
        if (id == QLatin1String(story.id))
            return Reply{200,
                         "text/html; charset=utf-8",
                         "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" +
                             QString::fromUtf8(story.title).toHtmlEscaped().toUtf8() +
                             "</title></head><body><p>" + QByteArray(story.text) + "</p></body></html>\n",
                         {}};
    return Reply{404, "text/html", "<html><body>No such item.</body></html>", {}};
}

} // namespace

void addNewsSearchRoute(StandInServer& server) {
    server.addRoute(QStringLiteral("/news-search"), [](const ReceivedRequest& request) {
        // The path arrives with the route's prefix still on it, so the comparison includes it.
        if (request.path == QLatin1String("/news-search/api/v1/search"))
            return search(request);
        return Reply{404, "application/json", R"({"message":"Not Found","status":404})", {}};
    });
}

void addNewsSiteRoute(StandInServer& server) {
    server.addRoute(QStringLiteral("/news"), [](const ReceivedRequest& request) {
        if (request.path == QLatin1String("/news/item"))
            return item(request);
        return Reply{404, "text/html", "<html><body>Unknown.</body></html>", {}};
    });
}

} // namespace tavlin::standins
