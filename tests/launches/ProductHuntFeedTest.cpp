// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The public launch feed: the reading of a feed body, and the fetch with its pause, against the stand-in
// launch site.
#include "launches/ProductHuntFeedError.h"
#include "launches/ProductHuntFeedService.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "tests/support/ManualClock.h"
#include "tests/support/PacedRun.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

const QString outbound = QStringLiteral("https://launch.test/r/p/");

// The feed has a title and an alternate link of its own, which must not be taken for those of an
// entry that lacks them.
QByteArray feedOf(const QByteArray& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\">"
           "<title>Feed title</title><link rel=\"alternate\" href=\"https://launch.test\"/>" +
           entries + "</feed>";
}

std::vector<LaunchPost> parse(const QByteArray& xml) {
    return FeedParser(xml, outbound).parse();
}

} // namespace

TEST(FeedParser, ReadsAnEntryAsTheSiteWritesIt) {
    // The content is escaped twice. Reading the XML leaves HTML with its own entities, and reading
    // that turns the non-breaking spaces into plain ones and gives "A & B". The ampersand in the
    // link's query is unwrapped in the same two steps.
    const auto posts = parse(feedOf(
        "<entry><id>tag:launch.test,2005:Post/42</id><published>2025-03-01T08:30:00+08:00</published>"
        "<link rel=\"self\" href=\"https://launch.test/self\"/>"
        "<link rel=\"alternate\" href=\"https://launch.test/first\"/>"
        "<link rel=\"alternate\" href=\"https://launch.test/products/nova\"/>"
        "<title>  Nova \n</title>"
        "<content type=\"html\">&lt;p&gt;\n A&amp;nbsp;&amp;amp;&amp;nbsp;B &lt;/p&gt;&lt;p&gt;&lt;a "
        "href=\"https://launch.test/r/p/42?a=1&amp;amp;b=2\"&gt;Link&lt;/a&gt;&lt;/p&gt;</content></entry>"));
    ASSERT_EQ(posts.size(), 1u);
    const LaunchPost& post = posts.front();
    // The id is what follows the slash in the entry's tag, here 42.
    EXPECT_EQ(post.id, QStringLiteral("42"));
    EXPECT_EQ(post.name, QStringLiteral("Nova"));
    EXPECT_EQ(post.tagline, QStringLiteral("A & B"));
    // Of two alternate links the later one wins; the self link is ignored.
    EXPECT_EQ(post.discussionURLString, QStringLiteral("https://launch.test/products/nova"));
    EXPECT_EQ(post.websiteURLString, std::optional(QStringLiteral("https://launch.test/r/p/42?a=1&b=2")));
    EXPECT_EQ(post.createdAt, QDateTime(QDate(2025, 3, 1), QTime(0, 30), QTimeZone::utc()));
    EXPECT_TRUE(post.topics.empty() && post.screenshotURLStrings.empty() && post.productLinks.empty());
    EXPECT_FALSE(post.votesCount || post.thumbnailURLString);
}

TEST(FeedParser, DropsEntriesWithoutANameOrAnAlternateLink) {
    // The first entry's link has no rel, and that does not count as alternate here. The second has
    // only a self link, and the third has a title that is blank once trimmed.
    const auto posts = parse(feedOf(
        "<entry><id>1</id><link href=\"https://launch.test/no-rel\"/><title>No rel</title></entry>"
        "<entry><id>2</id><link rel=\"self\" href=\"https://launch.test/self\"/><title>Self</title></entry>"
        "<entry><id>3</id><link rel=\"alternate\" href=\"https://launch.test/blank\"/><title>  "
        "</title></entry>"
        "<entry><id>4/</id><link rel=\"alternate\" href=\"https://launch.test/kept\"/><title>Kept</title>"
        "<published>2025-03-01T08:30:00.5Z</published><content><![CDATA[<p>unread</p>]]></content></entry>"));
    ASSERT_EQ(posts.size(), 1u);
    // A trailing slash does not leave the id empty: "4/" gives 4.
    EXPECT_EQ(posts[0].id, QStringLiteral("4"));
    EXPECT_TRUE(posts[0].tagline.isEmpty()); // CDATA is not read
    EXPECT_FALSE(posts[0].websiteURLString);
}

TEST(FeedParser, ABrokenDocumentGivesNothing) {
    const QByteArray good = "<entry><id>1</id><link rel=\"alternate\" href=\"https://launch.test/a\"/>"
                            "<title>A</title></entry>";
    // The intact entry gives one post, so the empty result below comes from the damage alone.
    EXPECT_EQ(parse(feedOf(good)).size(), 1u);
    // Cutting 10 bytes removes the closing feed tag (7 bytes) and the last 3 bytes of the closing
    // entry tag, so the next entry starts inside an unfinished tag. The first entry's name and
    // link come before the break, yet nothing of it is returned.
    EXPECT_TRUE(parse(feedOf(good).left(feedOf(good).size() - 10) + "<entry><title>cut").empty());
}

TEST(FeedParser, PlainTextAndFirstParagraph) {
    // The tag matches in either case, but one with attributes is passed over, so the second
    // paragraph is taken. Entities are decoded after tags are removed; in the other order the
    // escaped b would be stripped as a tag.
    const std::vector<std::pair<QString, QString>> paragraphs{
        {QStringLiteral("no paragraph"), QString()},
        {QStringLiteral("<p>open only"), QString()},
        {QStringLiteral("<P>Upper</P>"), QStringLiteral("Upper")},
        {QStringLiteral("<p class=\"x\">attr</p><p>second</p>"), QStringLiteral("second")},
        {QStringLiteral("<p>one<br/>two &lt;b&gt;</p>"), QStringLiteral("one\ntwo <b>")},
    };
    for (const auto& [html, expected] : paragraphs)
        EXPECT_EQ(FeedParser::firstParagraph(html), expected) << html.toStdString();
    // Three closing tags in a row give two line breaks, not three, and a run of spaces and tabs
    // becomes one space.
    EXPECT_EQ(FeedParser::plainText(QStringLiteral("a</p></p></p>b  \t c")), QStringLiteral("a\n\nb c"));
}

class ProductHuntFeedFetch : public testing::Test {
protected:
    // The server must be running before the hosts file is written for it, and the file must exist
    // before it is loaded.
    void SetUp() override {
        standins::addLaunchSiteRoute(server);
        ASSERT_TRUE(server.start());
        const QString ini = folder.path() + QStringLiteral("/hosts.ini");
        ASSERT_TRUE(standins::writeHostsFile(ini, server, {{"launchSite", "/launches"}}));
        hosts = Hosts::fromFile(ini);
    }

    // Runs the fetch, moving the clock over its pause.
    std::vector<LaunchPost> fetch() { return test::runPaced(service.fetchPosts({}), manual.clock, 4s); }

    test::ScopedManualClock manual;
    standins::StandInServer server;
    QTemporaryDir folder;
    Hosts hosts;
    HttpClient http;
    // Declared last because it is built from http and hosts, and members are built in order of
    // declaration. SetUp replaces hosts afterwards, so the tests rely on the service seeing the
    // new value.
    ProductHuntFeedService service{http, hosts};
};

TEST_F(ProductHuntFeedFetch, ReadsTheSitesFeedWithItsRedirectLinks) {
    const auto posts = fetch();
    ASSERT_EQ(posts.size(), 8u);
    for (const LaunchPost& post : posts) {
        EXPECT_FALSE(post.tagline.isEmpty());
        ASSERT_TRUE(post.websiteURLString);
        // The prefix follows the configured launch site, path included, rather than a fixed
        // address.
        EXPECT_TRUE(
            post.websiteURLString->startsWith(server.url(QStringLiteral("/launches/r/p/")).toString()));
    }
    const auto request = server.requests(QStringLiteral("/launches/feed"));
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].header("Accept"), QByteArrayLiteral("application/atom+xml"));
}

TEST_F(ProductHuntFeedFetch, FailuresAreTold) {
    // An error status, a body that arrives but cannot be read, and a transfer that breaks off each
    // have their own kind.
    const std::vector<std::pair<standins::Script, ProductHuntFeedError::Kind>> cases{
        {standins::Script::answering(404), ProductHuntFeedError::Kind::server},
        {standins::Script::failing(standins::Fault::brokenBody), ProductHuntFeedError::Kind::decoding},
        {standins::Script::failing(standins::Fault::truncatedBody), ProductHuntFeedError::Kind::network},
    };
    for (const auto& [script, kind] : cases) {
        // Replaces the script of the turn before, so one server serves all the cases.
        server.script(QStringLiteral("/launches/feed"), script);
        try {
            fetch();
            ADD_FAILURE() << "no error";
        } catch (const ProductHuntFeedError& error) {
            EXPECT_EQ(error.kind(), kind);
            // Only a network failure tells the user to check the connection; the server and
            // decoding kinds share one text.
            EXPECT_EQ(error.description(),
                      kind == ProductHuntFeedError::Kind::network
                          ? QStringLiteral("Network unavailable. Check your connection and try again.")
                          : QStringLiteral("Product Hunt returned an unexpected response."));
        }
    }
}
