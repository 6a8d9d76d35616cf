// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/HttpClient.h"

#include "core/TaskScope.h"
#include "platform/UrlQuery.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/support/RunTask.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;
using test::httpAnswer;
using test::LoopbackServer;
using test::runTask;

namespace {

// Runs the task to its end and reports how it failed. Only HttpError is caught, so a Cancelled of
// another type passes through and fails the calling test. If the task succeeds, ADD_FAILURE
// already marks the test as failed, and the returned kind merely satisfies the signature.
HttpError::Kind failureKind(Task<HttpResponse> task) {
    try {
        runTask(std::move(task));
    } catch (const HttpError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "the request did not fail";
    return HttpError::Kind::network;
}

// Returns an empty text when the request succeeds, so callers check for that first; otherwise
// "does not contain the key" would hold for a request that never failed.
QString failureMessage(Task<HttpResponse> task) {
    try {
        runTask(std::move(task));
    } catch (const HttpError& error) {
        return error.message();
    }
    return {};
}

} // namespace

TEST(HttpClient, ClassifiesEveryStatusAndKeepsTheRawNumber) {
    // The table pairs the ends of ranges with the codes that are singled out from them: 401, 403,
    // 404, 410 and 429 have classes of their own, while 400 and 418 stay plain client errors.
    // Numbers outside the known ranges, such as 0, 199 and 600, are unknown.
    const std::pair<int, HttpStatusClass> table[] = {
        {200, HttpStatusClass::success},      {204, HttpStatusClass::success},
        {299, HttpStatusClass::success},      {304, HttpStatusClass::redirect},
        {401, HttpStatusClass::unauthorized}, {403, HttpStatusClass::unauthorized},
        {404, HttpStatusClass::notFound},     {410, HttpStatusClass::notFound},
        {429, HttpStatusClass::rateLimited},  {400, HttpStatusClass::clientError},
        {418, HttpStatusClass::clientError},  {500, HttpStatusClass::serverError},
        {503, HttpStatusClass::serverError},  {0, HttpStatusClass::unknown},
        {199, HttpStatusClass::unknown},      {600, HttpStatusClass::unknown},
    };
    for (const auto& [status, expected] : table)
        EXPECT_EQ(classifyHttpStatus(status), expected) << status;

    LoopbackServer server;
    HttpClient client;
    for (int status : {200, 400, 401, 404, 429, 500}) {
        server.respond([status](const auto&) {
            return httpAnswer(status, "body " + QByteArray::number(status), {{"Retry-After", "7"}});
        });
        // An error status is still an answer: runTask returns a response for 404 or 500 and does
        // not throw. HttpError is for requests that yield no usable response.
        const HttpResponse response = runTask(client.get(server.url(), {}));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.statusClass, classifyHttpStatus(status));
        EXPECT_EQ(response.body, "body " + QByteArray::number(status));
        // Sent as Retry-After and looked up in lower case, so the lookup must ignore case.
        EXPECT_EQ(response.header("retry-after"), "7");
    }
}

TEST(HttpClient, SendsMethodHeadersAndBodyAsGiven) {
    LoopbackServer server;
    HttpClient client;
    const HttpResponse response = runTask(client.post(server.url(QStringLiteral("/v1/chat")), "{\"a\":1}",
                                                      "application/json", {}, 5s, {{"X-Device", "abc"}}));
    EXPECT_TRUE(response.isSuccess());
    ASSERT_EQ(server.requests().size(), 1u);
    const auto& request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/v1/chat");
    EXPECT_EQ(request.body, "{\"a\":1}");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("X-Device"), "abc");
}

TEST(HttpClient, SilentServerTimesOutInsteadOfCancelling) {
    LoopbackServer server;
    // An empty optional means the request is received but left unanswered, with the connection
    // still open.
    server.respond([](const auto&) { return std::nullopt; });
    HttpClient client;
    // The deadline must surface as an HttpError of kind timeout and not as Cancelled, which is
    // what a stop request gives.
    EXPECT_EQ(failureKind(client.get(server.url(), {}, 300ms)), HttpError::Kind::timeout);
    // The client has to drop the connection too, and the server only notices that through later
    // events, hence the wait.
    EXPECT_TRUE(test::spinUntil([&] { return server.openConnections() == 0; }, 5000));
}

TEST(HttpClient, SlowAnswerWithinTheDeadlineArrives) {
    LoopbackServer server;
    server.answerAfter(200ms);
    HttpClient client;
    EXPECT_EQ(runTask(client.get(server.url(), {}, 5s)).body, "ok");
}

TEST(HttpClient, StopRequestCancelsAndClosesTheConnection) {
    LoopbackServer server;
    server.respond([](const auto&) { return std::nullopt; });
    HttpClient client;
    std::stop_source stop;
    auto request = client.get(server.url(), stop.get_token(), 10s);
    // The request reaches the server before anyone awaits the task, so get starts sending at once.
    // Waiting for it makes the stop hit a request in flight instead of one not yet sent.
    ASSERT_TRUE(test::spinUntil([&] { return server.requests().size() == 1; }));
    stop.request_stop();
    EXPECT_THROW(runTask(std::move(request)), Cancelled);
    EXPECT_TRUE(test::spinUntil([&] { return server.openConnections() == 0; }, 5000));
}

TEST(HttpClient, ScopeOrClientGoneMidRequestLeavesNothingRunning) {
    LoopbackServer server;
    server.respond([](const auto&) { return std::nullopt; });
    HttpClient client;
    bool resumed = false;
    {
        // The scope ends while its request is still pending. The client, server and flag are
        // declared outside it because the spawned coroutine refers to them.
        TaskScope scope;
        scope.spawn([&](std::stop_token token) -> Task<void> {
            co_await client.get(server.url(), token, 10s);
            resumed = true;
        });
        ASSERT_TRUE(test::spinUntil([&] { return server.requests().size() == 1; }));
    }
    EXPECT_TRUE(test::spinUntil([&] { return server.openConnections() == 0; }, 5000));
    // Ending the scope must not let the coroutine run on past its co_await.
    EXPECT_FALSE(resumed);

    // Held by pointer so that the client can be destroyed while its task is still alive.
    auto doomed = std::make_unique<HttpClient>();
    auto orphan = doomed->get(server.url(), {}, 10s);
    // The count is 2 because the server still lists the request from the scope above.
    ASSERT_TRUE(test::spinUntil([&] { return server.requests().size() == 2; }));
    doomed.reset();
    // A task that outlives its client ends as Cancelled instead of waiting forever.
    EXPECT_THROW(runTask(std::move(orphan)), Cancelled);
}

TEST(HttpClient, KeepsNoCookiesAndCachesNothing) {
    LoopbackServer server;
    server.respond([](const auto&) {
        return httpAnswer(200, "fresh",
                          {{"Set-Cookie", "session=s1; Path=/"}, {"Cache-Control", "public, max-age=3600"}});
    });
    HttpClient client;
    runTask(client.get(server.url(QStringLiteral("/page")), {}));
    runTask(client.get(server.url(QStringLiteral("/page")), {}));
    // The max-age of 3600 would allow the second answer to come from a cache, so two requests at
    // the server show that none was used.
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_FALSE(server.requests()[1].hasHeader("Cookie"));
}

TEST(HttpClient, RefusesUnsafeAddressesAndHeadersBeforeSending) {
    LoopbackServer server;
    HttpClient client;
    for (const char* address :
         {"file:///etc/passwd", "data:text/plain,hi", "ftp://127.0.0.1/x", "http:///nohost"})
        EXPECT_EQ(failureKind(client.get(QUrl(QString::fromLatin1(address)), {})),
                  HttpError::Kind::invalidRequest)
            << address;
    // A line break in a value would start a header line of its own, as X-Injected shows. The value
    // with a zero byte is given its length, since the plain constructor would stop at "a". The
    // last three break the name instead: a space, a colon and nothing at all.
    const std::pair<QByteArray, QByteArray> badHeaders[] = {
        {"X-Token", "a\r\nX-Injected: 1"},
        {"X-Token", "a\nb"},
        {"X-Token", QByteArray("a\0b", 3)},
        {"Bad Name", "v"},
        {"X:Colon", "v"},
        {"", "v"},
    };
    for (const auto& header : badHeaders)
        EXPECT_EQ(failureKind(client.get(server.url(), {}, 5s, {header})), HttpError::Kind::invalidRequest)
            << header.first.toStdString();
    // Lets pending events run first, so that a request sent by mistake could still show up in the
    // list.
    test::drainEvents();
    EXPECT_TRUE(server.requests().empty());
}

TEST(HttpClient, FollowsWebRedirectsAndRefusesOthers) {
    LoopbackServer server;
    server.respond([&](const test::ReceivedRequest& request) -> std::optional<QByteArray> {
        if (request.target == "/moved")
            return httpAnswer(302, {}, {{"Location", "/target"}});
        if (request.target == "/to-file")
            return httpAnswer(302, {}, {{"Location", "file:///etc/passwd"}});
        if (request.target == "/to-ftp")
            return httpAnswer(301, {}, {{"Location", "ftp://127.0.0.1/x"}});
        return httpAnswer(200, "arrived");
    });
    HttpClient client;
    // The relative Location is resolved against the server's own address, and the caller sees only
    // the final 200.
    EXPECT_EQ(runTask(client.get(server.url(QStringLiteral("/moved")), {})).body, "arrived");
    EXPECT_EQ(failureKind(client.get(server.url(QStringLiteral("/to-file")), {})),
              HttpError::Kind::redirectRefused);
    EXPECT_EQ(failureKind(client.get(server.url(QStringLiteral("/to-ftp")), {})),
              HttpError::Kind::redirectRefused);
}

TEST(HttpClient, BodyOverTheLimitFails) {
    LoopbackServer server;
    server.respond([](const auto&) { return httpAnswer(200, QByteArray(4096, 'x')); });
    HttpClient client;
    HttpRequest request;
    request.url = server.url();
    request.maxBodyBytes = 1024;
    EXPECT_EQ(failureKind(client.send(request, {})), HttpError::Kind::tooLarge);
    // The limit is inclusive: 4096 bytes fail against 1024 but pass against exactly 4096.
    request.maxBodyBytes = 4096;
    EXPECT_EQ(runTask(client.send(request, {})).body.size(), 4096);
}

TEST(HttpClient, ErrorTextsNeverQuoteTheAddress) {
    // Listening briefly and closing again yields a local port on which a connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    HttpClient client;
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/v1/models?key=SECRET-KEY").arg(port));
    const QString refusedText = failureMessage(client.get(refused, {}));
    EXPECT_FALSE(refusedText.isEmpty());
    EXPECT_FALSE(refusedText.contains(QLatin1String("SECRET")));
    EXPECT_FALSE(refusedText.contains(QLatin1String("127.0.0.1")));

    LoopbackServer silent;
    silent.respond([](const auto&) { return std::nullopt; });
    const QString timeoutText =
        failureMessage(client.get(silent.url(QStringLiteral("/x?key=SECRET-KEY")), {}, 200ms));
    EXPECT_FALSE(timeoutText.isEmpty());
    EXPECT_FALSE(timeoutText.contains(QLatin1String("SECRET")));
}

TEST(UrlQuery, EncodesEveryReservedCharacterSoTermsArriveIntact) {
    EXPECT_EQ(UrlQuery::encode({{QStringLiteral("term"), QStringLiteral("C++ ide")}}), "term=C%2B%2B%20ide");
    // Reserved characters inside a value are escaped so they cannot split it, and an item with an
    // empty value keeps its equals sign.
    EXPECT_EQ(
        UrlQuery::encode({{QStringLiteral("q"), QStringLiteral("a&b=c#d/e?")}, {QStringLiteral("n"), {}}}),
        "q=a%26b%3Dc%23d%2Fe%3F&n=");
    // Other scripts are escaped byte by byte as UTF-8, three bytes for each of these two
    // characters, while - . _ ~ stay as they are.
    EXPECT_EQ(UrlQuery::encode({{QStringLiteral("q"), QStringLiteral("日本 -._~")}}),
              "q=%E6%97%A5%E6%9C%AC%20-._~");

    LoopbackServer server;
    HttpClient client;
    const QUrl url = UrlQuery::withItems(server.url(QStringLiteral("/search?media=software")),
                                         {{QStringLiteral("term"), QStringLiteral("C++ ide")},
                                          {QStringLiteral("country"), QStringLiteral("us")}});
    runTask(client.get(url, {}));
    ASSERT_EQ(server.requests().size(), 1u);
    // New items follow the existing query in the given order, and the escapes arrive once: %2B,
    // not %252B.
    EXPECT_EQ(server.requests().front().target, "/search?media=software&term=C%2B%2B%20ide&country=us");
}
