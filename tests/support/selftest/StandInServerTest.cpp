// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/StandInServer.h"

#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"
#include "tests/support/selftest/Fetch.h"
#include "tests/support/standins/StandInRoutes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

using namespace tavlin::standins;
using tavlin::test::Answer;
using tavlin::test::fetch;
using tavlin::test::spinUntil;
using namespace std::chrono_literals;

namespace {

class StandInServerTest : public testing::Test {
protected:
    void SetUp() override {
        addServiceRoutes(server);
        // A failed start is fatal here, so GoogleTest skips the test body instead of running it
        // against no server.
        ASSERT_TRUE(server.start());
    }
    StandInServer server;
};

} // namespace

TEST_F(StandInServerTest, AnswersHealthAndRecordsWhatItReceived) {
    QUrl url = server.url(QStringLiteral("/health"));
    // The value is sent as "a%20b" and must come back from the record as "a b".
    url.setQuery(QStringLiteral("probe=1&name=a%20b"));
    const Answer answer = fetch(url, "POST", "hello");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(answer.body).object().value(QLatin1String("status")).toString(),
              QStringLiteral("ok"));

    const auto received = server.requests(QStringLiteral("/health"));
    // Guards the indexing below; fetch() has returned, so the request must already be recorded.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].query.queryItemValue(QStringLiteral("name")), QStringLiteral("a b"));
    // fetch() sends this header as "X-Probe", so the lookup has to work with the lower-case name.
    EXPECT_EQ(received[0].header("x-probe"), "yes");
    EXPECT_EQ(received[0].body, "hello");

    EXPECT_EQ(fetch(server.url(QStringLiteral("/nowhere"))).status, 404);
    // A request that no route answers is recorded too: one to /health and one to /nowhere make
    // two.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(StandInServerTest, PlaysEachScriptedFault) {
    struct Case {
        const char* name;
        Script script;
        int transferTimeoutMs;
        std::function<void(const Answer&)> check;
    };
    // Every case but silence gets 5000 ms, far more than it needs, so that the fault and not the
    // client's time-out decides the outcome.
    const std::vector<Case> cases{
        {"status", Script::answering(403), 5000,
         [](const Answer& a) {
             EXPECT_EQ(a.status, 403);
             EXPECT_TRUE(a.body.isEmpty());
         }},
        {"broken body", Script::failing(Fault::brokenBody), 5000,
         [](const Answer& a) {
             EXPECT_EQ(a.status, 200);
             // The status alone looks like success; the fault shows when the body is parsed.
             QJsonParseError error;
             QJsonDocument::fromJson(a.body, &error);
             EXPECT_NE(error.error, QJsonParseError::NoError);
         }},
        {"truncated body", Script::failing(Fault::truncatedBody), 5000,
         [](const Answer& a) { EXPECT_EQ(a.error, QNetworkReply::RemoteHostClosedError); }},
        {"delay", Script::delayed(300ms), 5000,
         [](const Answer& a) {
             EXPECT_EQ(a.status, 200);
             // The clock in fetch() starts before the request is sent, so the measured time
             // includes the whole delay.
             EXPECT_GE(a.elapsedMs, 300);
         }},
        {"silence", Script::failing(Fault::silence), 400,
         [](const Answer& a) {
             // No status line ever arrived, which fetch() reports as 0.
             EXPECT_EQ(a.status, 0);
             EXPECT_EQ(a.error, QNetworkReply::OperationCanceledError); // how Qt reports its time-out
             // The time-out is 400 ms; the lower bound leaves 100 ms of slack for timers that fire
             // early.
             EXPECT_GE(a.elapsedMs, 300);
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Nothing is cleared between the cases, so each new script has to take over from the one
        // before it.
        server.script(QStringLiteral("/health"), testCase.script);
        testCase.check(fetch(server.url(QStringLiteral("/health")), "GET", {}, testCase.transferTimeoutMs));
    }
    // Requests that got silence or a cut-off body are recorded as well: five cases, five requests.
    EXPECT_EQ(server.requests(QStringLiteral("/health")).size(), cases.size());
}

TEST_F(StandInServerTest, ScriptHoldsForItsCountAndClears) {
    // The first two requests use up the count, and the third gets the route's normal answer again.
    server.script(QStringLiteral("/health"), Script::answering(500).forRequests(2));
    EXPECT_EQ(fetch(server.url(QStringLiteral("/health"))).status, 500);
    EXPECT_EQ(fetch(server.url(QStringLiteral("/health"))).status, 500);
    EXPECT_EQ(fetch(server.url(QStringLiteral("/health"))).status, 200);

    server.script(QStringLiteral("/health"), Script::answering(503));
    EXPECT_EQ(fetch(server.url(QStringLiteral("/health"))).status, 503);
    server.clearScripts();
    EXPECT_EQ(fetch(server.url(QStringLiteral("/health"))).status, 200);
}

TEST(StandInProgram, ScriptedThroughItsControlRouteAndStopsOnSigterm) {
    const QString portFile = tavlin::test::TestHome::root() + QStringLiteral("/standins.port");
    QProcess program;
    program.start(QStringLiteral(TAVLIN_STANDINS_PROGRAM), {QStringLiteral("--port-file"), portFile});
    // Waits for content, not just for the file, which may exist before the port is written.
    // Watching the state as well ends the wait early if the program stops, and opening the file
    // then fails.
    ASSERT_TRUE(
        spinUntil([&] { return QFile(portFile).size() > 0 || program.state() == QProcess::NotRunning; }));
    QFile file(portFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString base = QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(file.readAll().trimmed());
    const auto at = [&](const char* path) { return QUrl(base + QLatin1String(path)); };

    EXPECT_EQ(fetch(at("/health")).status, 200);
    // This script covers one request. The bad one sent next must be refused without disturbing it,
    // so the following /health gets 503 and the one after that gets 200.
    EXPECT_EQ(
        fetch(at("/control/script"), "POST", R"({"path": "/health", "status": 503, "times": 1})").status,
        200);
    EXPECT_EQ(fetch(at("/control/script"), "POST", R"({"path": "/health", "fault": "no such"})").status, 400);
    EXPECT_EQ(fetch(at("/health")).status, 503);
    EXPECT_EQ(fetch(at("/health"), "PUT", "payload").status, 200);

    const QJsonArray received = QJsonDocument::fromJson(fetch(at("/control/requests")).body).array();
    // The three are the first GET, the GET that got 503, and the PUT.
    ASSERT_EQ(received.size(), 3); // control requests are not recorded
    const QJsonObject last = received.last().toObject();
    EXPECT_EQ(last.value(QLatin1String("method")).toString(), QStringLiteral("PUT"));
    EXPECT_EQ(last.value(QLatin1String("body")).toString(), QStringLiteral("payload"));

    EXPECT_EQ(fetch(at("/control/clear"), "POST").status, 200);
    // Clearing empties the record of requests as well as the scripts.
    EXPECT_TRUE(QJsonDocument::fromJson(fetch(at("/control/requests")).body).array().isEmpty());

    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(spinUntil([&] { return program.state() == QProcess::NotRunning; }));
    // A process that a signal kills counts as a crash exit, so the program has to catch SIGTERM
    // and leave by itself with code 0.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}
