// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The launch site under /launches: its public Atom feed of today's launches, written the way the real feed
// writes it (escaped HTML content with a discussion link and a redirect link), and plain pages for the
// links it holds.
#include "tests/support/standins/InventedLaunch.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"

namespace tavlin::standins {

namespace {

// Replaces <, >, & and double quotes, which suits element text and attributes in double quotes,
// the two places it is used for here. Attributes in single quotes would need more.
QByteArray escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

// The tagline is escaped twice, once for the HTML and once for the XML around it: "A & B" becomes
// "A &amp; B" and then "A &amp;amp; B". An XML reader takes off one layer and is left with valid
// HTML. Name and discussion link stand directly in the XML and are escaped once.
QByteArray entry(const InventedLaunch& launch, const QString& site) {
    const QByteArray discussion = escaped(site + launch.discussionPath);
    // The content is HTML escaped once more for the XML, as the real feed does.
    const QByteArray content =
        escaped(QStringLiteral("<p>\n  ") + launch.tagline.toHtmlEscaped() +
                QStringLiteral("\n</p>\n<p>\n  <a href=\"") + site + launch.discussionPath +
                QStringLiteral("?utm_campaign=feed&amp;utm_medium=rss\">Discussion</a>\n  |\n  <a href=\"") +
                site + launch.outboundPath + QStringLiteral("?app_id=339\">Link</a>\n</p>\n"));
    return "  <entry>\n"
           "    <id>tag:launches.test,2005:Post/" +
           launch.id.toUtf8() +
           "</id>\n"
           "    <published>" +
           launch.createdAt.toUTC().toString(Qt::ISODate).toUtf8() +
           "</published>\n"
           "    <link rel=\"alternate\" type=\"text/html\" href=\"" +
           discussion +
           "\"/>\n"
           "    <title>" +
           escaped(launch.name) +
           "</title>\n"
           "    <content type=\"html\">" +
           content +
           "</content>\n"
           "    <author><name>Stand-in Maker</name></author>\n"
           "  </entry>\n";
}

// The site is the base of every link in the feed and has no slash at the end, since the paths
// joined to it begin with one.
Reply feed(const QString& site) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<feed xml:lang=\"en-US\" xmlns=\"http://www.w3.org/2005/Atom\">\n"
                     "  <id>tag:launches.test,2005:/feed</id>\n"
                     "  <link rel=\"alternate\" type=\"text/html\" href=\"" +
                     escaped(site) +
                     "\"/>\n"
                     "  <link rel=\"self\" type=\"application/atom+xml\" href=\"" +
                     escaped(site + QStringLiteral("/feed")) +
                     "\"/>\n"
                     "  <title>The best new products, every day</title>\n";
    // Entries follow the places in the list, not their publishing times. The links work later
    // because the route below looks them up in the same list, worked out again.
    for (const InventedLaunch& launch : inventedLaunches(QStringLiteral("today")))
        xml += entry(launch, site);
    xml += "</feed>\n";
    return Reply{200, "application/atom+xml; charset=utf-8", xml, {}};
}

// The title goes through escaped in both places, as it stands in markup each time.
Reply page(const QString& title) {
    return Reply{200,
                 "text/html; charset=utf-8",
                 "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escaped(title) +
                     "</title></head><body><h1>" + escaped(title) + "</h1></body></html>\n",
                 {}};
}

} // namespace

// The handler holds a reference to the server, so the server must still exist whenever the handler
// runs.
void addLaunchSiteRoute(StandInServer& server) {
    server.addRoute(QStringLiteral("/launches"), [&server](const ReceivedRequest& request) {
        // Read on each request and not when the route is added, so the links carry the address the
        // server has at that moment.
        QUrl base = server.url();
        base.setPath(QStringLiteral("/launches"));
        const QString site = base.toString();
        // Cuts the prefix so the rest compares directly with a launch's own paths:
        // "/launches/posts/1200000" becomes "/posts/1200000". A request for "/launches" alone
        // leaves an empty path and ends in the 404.
        const QString path = request.path.mid(QStringLiteral("/launches").size());
        if (path == QLatin1String("/feed"))
            return feed(site);
        // Only today's launches have pages, so a path from the list of another period is found
        // only if today's list holds the same id. The outbound path answers with the same plain
        // page as the discussion path, not with a redirect.
        for (const InventedLaunch& launch : inventedLaunches(QStringLiteral("today")))
            if (path == launch.discussionPath || path == launch.outboundPath)
                return page(launch.name);
        return Reply{404, "text/html", "<html><body>Not found.</body></html>", {}};
    });
}

} // namespace tavlin::standins
