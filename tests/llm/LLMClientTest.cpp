// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The client against the stand-in LLM over loopback: what each dialect puts on the wire, and how answers
// of the real services' shapes are read.
#include "llm/LLMClient.h"

#include "core/Json.h"
#include "core/JsonCodec.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/StandInLlm.h"
#include "tests/support/standins/StandInServer.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;
using standins::LlmAnswer;
using Role = LLMChatMessage::Role;

namespace {

// Tests that give no key of their own use this one. The Gemini row of the wire test spells the
// same text out by hand in its expected query, so a new value here has to be copied there. It
// holds only letters, digits and hyphens, so percent-encoding leaves it unchanged.
const QString key = QStringLiteral("sk-test-0123456789");

// One system and one user message, because the dialects differ most in where the system text goes:
// a message among the others, a top-level "system" member, or Gemini's "systemInstruction". The
// expected bodies below repeat both texts word for word.
std::vector<LLMChatMessage> briefChat() {
    return {{Role::system, QStringLiteral("Be brief.")}, {Role::user, QStringLiteral("Name one colour.")}};
}

// Bodies are compared as parsed values, so member order and white space do not matter, while array
// order does. Boost.JSON does not treat an integer and a double as equal: an expected
// "temperature":0 matches a body that writes 0, but not one that writes 0.0. Text that is not JSON
// makes parse throw, which fails the test.
boost::json::value jsonOf(const QByteArray& text) {
    return boost::json::parse(std::string_view(text.constData(), std::size_t(text.size())));
}

// GoogleTest builds a new fixture for each test, so queued answers, a required key, scripts and
// recorded requests never carry over from one test to the next. Within one test they do, and loops
// there must allow for it.
class LLMWire : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // server that did not start.
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // The path becomes part of the base URL, to which the client adds the dialect's own endpoint
    // path. The default model name appears in the expected bodies and in the Gemini and Azure
    // paths. The 5 s limit ends a call that gets no answer, so a broken test fails instead of
    // hanging.
    LLMClient client(LLMProvider provider, const QString& path, QString apiKey = key,
                     QString model = QStringLiteral("model-x"), std::chrono::milliseconds timeout = 5s) {
        return LLMClient({provider, server.url(path).toString(), std::move(model), std::move(apiKey)}, http,
                         timeout);
    }

    // Runs the asynchronous call to its end and hands back its result; an LLMClientError passes
    // through to the caller, which errorOf depends on. The defaults 50 and 0.25 are the numbers in
    // the expected bodies, and 0.25 has an exact binary form, so comparing it for equality is
    // sound.
    LLMCompletion send(const LLMClient& sender, std::vector<LLMChatMessage> messages = briefChat(),
                       int maxTokens = 50, double temperature = 0.25) {
        return test::runTask(sender.send(std::move(messages), maxTokens, temperature));
    }

    // The error a call ends with; fails the test when it ends otherwise.
    std::optional<LLMClientError> errorOf(const LLMClient& sender,
                                          std::vector<LLMChatMessage> messages = briefChat()) {
        try {
            send(sender, std::move(messages));
            // ADD_FAILURE records the failure and goes on, whereas an ASSERT macro cannot be used
            // in a function that returns a value. The empty result then reaches the caller, so
            // callers check it with ASSERT_TRUE before they dereference it.
            ADD_FAILURE() << "the call succeeded";
        } catch (const LLMClientError& error) {
            return error;
        }
        return std::nullopt;
    }

    // Needs at least one recorded request, since back() on an empty list is undefined. After
    // another call it means that newer request, so read it before sending again.
    const standins::ReceivedRequest& last() const { return server.requests().back(); }
    // Parses the body anew on each call and returns it by value. A reference taken with at() lives
    // only to the end of the full expression, which is enough inside one EXPECT.
    boost::json::value lastBody() const { return jsonOf(last().body); }

    // The order of these members matters: llm is constructed from server, so server has to be
    // declared first. Destruction runs the other way round, and the HTTP client goes before the
    // server it talks to.
    standins::StandInServer server;
    standins::StandInLlm llm{server};
    HttpClient http;
};

// One dialect's settings and the request they must lead to. The base path is what the user would
// configure; path and query are what must arrive at the server, the query in its percent-encoded
// form. The body is compared as JSON, not as text.
struct WireCase {
    const char* name;
    LLMProvider provider;
    QString apiKey;
    const char* basePath;
    const char* path;
    const char* query;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    // Headers that must not arrive with a value. They catch a key sent in another dialect's
    // header, which the list of expected headers alone would let pass.
    std::vector<QByteArray> absentHeaders;
    const char* body;
};

} // namespace

// Sends the same conversation through six provider settings, so the differences between rows are
// the dialects themselves. Each row makes two calls, one with a complete answer and one with an
// answer cut at the budget, to check the request and the truncated flag together.
TEST_F(LLMWire, EachDialectSendsItsRequestAndReadsItsAnswer) {
    const QByteArray bearer = "Bearer " + key.toUtf8();
    // Points that are easy to break: the custom provider works without a key and then sends no
    // Authorization header; Anthropic and Gemini take the system text out of the messages; Gemini
    // carries the key in the query; Azure names the model in the path and leaves it out of the
    // body; Ollama is given a key here and still must not send it in a header.
    const std::vector<WireCase> cases{
        {"openai",
         LLMProvider::openAI,
         key,
         "/llm/v1",
         "/llm/v1/chat/completions",
         "",
         {{"Authorization", bearer}},
         {"x-api-key", "api-key"},
         R"({"model":"model-x","messages":[{"role":"system","content":"Be brief."},
             {"role":"user","content":"Name one colour."}],"max_tokens":50,"temperature":0.25,"stream":false})"},
        {"keyless custom",
         LLMProvider::custom,
         QString(),
         "/llm/v1",
         "/llm/v1/chat/completions",
         "",
         {},
         {"Authorization"},
         R"({"model":"model-x","messages":[{"role":"system","content":"Be brief."},
             {"role":"user","content":"Name one colour."}],"max_tokens":50,"temperature":0.25,"stream":false})"},
        {"anthropic",
         LLMProvider::anthropic,
         key,
         "/llm/v1",
         "/llm/v1/messages",
         "",
         {{"x-api-key", key.toUtf8()}, {"anthropic-version", "2023-06-01"}},
         {"Authorization"},
         R"({"model":"model-x","max_tokens":50,"temperature":0.25,"system":"Be brief.",
             "messages":[{"role":"user","content":"Name one colour."}]})"},
        {"gemini",
         LLMProvider::googleGemini,
         key,
         "/llm/v1beta",
         "/llm/v1beta/models/model-x:generateContent",
         "key=sk-test-0123456789",
         {},
         {"Authorization", "x-api-key", "api-key"},
         R"({"contents":[{"role":"user","parts":[{"text":"Name one colour."}]}],
             "generationConfig":{"maxOutputTokens":50,"temperature":0.25},
             "systemInstruction":{"parts":[{"text":"Be brief."}]}})"},
        {"azure",
         LLMProvider::azureOpenAI,
         key,
         "/llm",
         "/llm/openai/deployments/model-x/chat/completions",
         "api-version=2024-10-21",
         {{"api-key", key.toUtf8()}},
         {"Authorization"},
         R"({"messages":[{"role":"system","content":"Be brief."},{"role":"user","content":"Name one colour."}],
             "max_tokens":50,"temperature":0.25})"},
        {"ollama",
         LLMProvider::ollama,
         key,
         "/llm",
         "/llm/api/chat",
         "",
         {},
         {"Authorization", "x-api-key", "api-key"},
         R"({"model":"model-x","messages":[{"role":"system","content":"Be brief."},
             {"role":"user","content":"Name one colour."}],"stream":false,
             "options":{"temperature":0.25,"num_predict":50}})"},
    };
    for (const auto& wire : cases) {
        SCOPED_TRACE(wire.name);
        // Forgets the requests of the previous row, so that the count of two checked below belongs
        // to this dialect alone.
        server.clearRequests();
        // Queued answers are used up in order, so the first send gets the whole answer and the
        // second the cut one. Both are queued before any call, and swapping them would swap the
        // expectations.
        llm.queue(LlmAnswer::saying(QStringLiteral("Teal.")));
        llm.queue(LlmAnswer::cut(QStringLiteral("Te")));
        const LLMClient sender = client(wire.provider, QLatin1String(wire.basePath), wire.apiKey);

        const LLMCompletion whole = send(sender);
        EXPECT_EQ(whole.text, QStringLiteral("Teal."));
        EXPECT_FALSE(whole.truncated);
        const LLMCompletion cut = send(sender);
        EXPECT_EQ(cut.text, QStringLiteral("Te"));
        EXPECT_TRUE(cut.truncated);

        // Exactly two requests for two calls shows that the client neither repeats a call nor
        // sends one of its own. It is an ASSERT because last() needs a request to look at.
        ASSERT_EQ(server.requests().size(), 2u);
        EXPECT_EQ(last().method, "POST");
        EXPECT_EQ(last().path, QLatin1String(wire.path));
        EXPECT_EQ(last().query.query(QUrl::FullyEncoded), QLatin1String(wire.query));
        EXPECT_EQ(last().header("Content-Type"), "application/json");
        EXPECT_EQ(last().header("Accept"), "application/json");
        for (const auto& [name, value] : wire.headers)
            EXPECT_EQ(last().header(name), value) << name.constData();
        for (const auto& name : wire.absentHeaders)
            EXPECT_TRUE(last().header(name).isEmpty()) << name.constData();
        // On a mismatch the raw body is printed too, since it shows the bytes as they were sent.
        EXPECT_EQ(lastBody(), jsonOf(wire.body)) << last().body.constData();
    }
}

TEST_F(LLMWire, SystemOnlyConversationsAndTokenBudgets) {
    const std::vector<LLMChatMessage> systemOnly{{Role::system, QStringLiteral("One.")},
                                                 {Role::system, QStringLiteral("Two.")}};
    (void)test::runTask(client(LLMProvider::anthropic, QStringLiteral("/llm/v1")).send(systemOnly, 0, 0));
    // Anthropic's system texts are joined by a line feed, "One." and "Two." giving "One.\nTwo.",
    // which leaves no message at all; the client then adds a user message "ping". The budget 0 is
    // raised to 1 for this dialect.
    EXPECT_EQ(lastBody(), jsonOf(R"({"model":"model-x","max_tokens":1,"temperature":0,"system":"One.\nTwo.",
                                     "messages":[{"role":"user","content":"ping"}]})"));

    (void)test::runTask(
        client(LLMProvider::googleGemini, QStringLiteral("/llm/v1beta")).send(systemOnly, 0, 0));
    // Gemini gets the same joined text and the same "ping", but its budget stays 0. The lower
    // bound of 1 therefore belongs to the Anthropic dialect and not to the client as a whole.
    EXPECT_EQ(lastBody(), jsonOf(R"({"contents":[{"role":"user","parts":[{"text":"ping"}]}],
                                     "generationConfig":{"maxOutputTokens":0,"temperature":0},
                                     "systemInstruction":{"parts":[{"text":"One.\nTwo."}]}})"));

    (void)test::runTask(client(LLMProvider::openAI, QStringLiteral("/llm/v1")).send(systemOnly, 0, 0));
    // The OpenAI dialect keeps system messages among the others, so the two stay separate, are not
    // joined, and no "ping" is added.
    EXPECT_EQ(lastBody().at("messages"), jsonOf(R"([{"role":"system","content":"One."},
                                                     {"role":"system","content":"Two."}])"));
    EXPECT_EQ(lastBody().at("max_tokens"), 0);

    // A conversation with an assistant turn and no system message, to check the role names and the
    // missing system member together.
    const std::vector<LLMChatMessage> turns{{Role::user, QStringLiteral("Hi")},
                                            {Role::assistant, QStringLiteral("Hello")},
                                            {Role::user, QStringLiteral("Bye")}};
    (void)test::runTask(client(LLMProvider::googleGemini, QStringLiteral("/llm/v1beta")).send(turns, 5, 1));
    // Gemini calls the assistant's role "model". The order of turns is kept, so the assistant's
    // text is at index 1.
    EXPECT_EQ(lastBody().at("contents").at(1), jsonOf(R"({"role":"model","parts":[{"text":"Hello"}]})"));
    // Without a system message the member is left out altogether rather than sent empty.
    EXPECT_FALSE(lastBody().as_object().contains("systemInstruction"));
}

// Tests only how the address is put together; nothing is sent, so the hosts need not exist.
TEST_F(LLMWire, EndpointsJoinTheBasePathAndQuery) {
    const auto endpoint = [&](LLMProvider provider, const QString& base, const QString& path,
                              const UrlQuery::Items& query = {}) {
        return LLMClient({provider, base, QStringLiteral("m"), key}, http)
            .endpoint(path, query)
            .toString(QUrl::FullyEncoded);
    };
    // White space is trimmed first and one trailing slash is dropped after that. In the other
    // order the space and line feed would hide the slash, and the result would hold "v1//chat".
    EXPECT_EQ(endpoint(LLMProvider::openAI, QStringLiteral(" https://h.example/v1/ \n"),
                       QStringLiteral("/chat/completions")),
              QLatin1String("https://h.example/v1/chat/completions"));
    // Just one trailing slash is removed: "/v1//" becomes "/v1/", and adding "/chat/completions"
    // gives the double slash expected here.
    EXPECT_EQ(endpoint(LLMProvider::openAI, QStringLiteral("https://h.example/v1//"),
                       QStringLiteral("/chat/completions")),
              QLatin1String("https://h.example/v1//chat/completions"));
    // The base URL's own query moves behind the joined path and comes before the added items. Its
    // %2B must stay encoded and the plus in "k+1" must become %2B, because many servers read a
    // bare plus in a query as a space, which would change the key.
    EXPECT_EQ(endpoint(LLMProvider::googleGemini, QStringLiteral("https://h.example/v1beta?tenant=a%2Bb"),
                       QStringLiteral("/models/m:generateContent"),
                       {{QStringLiteral("key"), QStringLiteral("k+1")}}),
              QLatin1String("https://h.example/v1beta/models/m:generateContent?tenant=a%2Bb&key=k%2B1"));
    // A base URL without a path still gets the endpoint path in front of its query.
    EXPECT_EQ(endpoint(LLMProvider::openAI, QStringLiteral("https://h.example?x=1"), QStringLiteral("/a")),
              QLatin1String("https://h.example/a?x=1"));
    // A model name cannot smuggle a query or fragment into the path.
    EXPECT_EQ(endpoint(LLMProvider::azureOpenAI, QStringLiteral("https://h.example"),
                       QStringLiteral("/openai/deployments/a?b#c d/chat/completions")),
              QLatin1String("https://h.example/openai/deployments/a%3Fb%23c%20d/chat/completions"));
}

// Building a client never fails on a bad configuration; the checks run when a call is made. Each
// case therefore goes through a real call, and the request count at the end shows that none of
// them got as far as the network.
TEST_F(LLMWire, ConfigurationChecksComeFirstAndInOrder) {
    const auto kindOf = [&](LLMConfiguration configuration) -> std::optional<LLMClientError::Kind> {
        // A call that succeeds has already been recorded as a failure by errorOf; the empty result
        // then differs from the expected kind as well.
        const auto error = errorOf(LLMClient(std::move(configuration), http));
        return error ? std::optional(error->kind()) : std::nullopt;
    };
    using Kind = LLMClientError::Kind;
    // Key and base URL are both unusable here, and the key is the one reported, which pins the
    // order of these two checks. A key made of blanks counts as missing.
    EXPECT_EQ(kindOf({LLMProvider::openAI, QString(), QStringLiteral("m"), QStringLiteral("  ")}),
              Kind::missingAPIKey);
    EXPECT_EQ(kindOf({LLMProvider::openAI, QStringLiteral(" "), QStringLiteral("m"), key}),
              Kind::invalidBaseURL);
    // Ollama needs no key, so the empty one is passed over and the blank model name is found.
    EXPECT_EQ(kindOf({LLMProvider::ollama, server.url().toString(), QStringLiteral(" "), QString()}),
              Kind::emptyModel);
    // A custom provider may go without a key too, so the first thing reported is the empty base
    // URL, not missingAPIKey as for OpenAI.
    EXPECT_EQ(kindOf({LLMProvider::custom, QString(), QStringLiteral("m"), QString()}), Kind::invalidBaseURL);
    EXPECT_TRUE(server.requests().empty());

    EXPECT_EQ(LLMClientError(Kind::missingAPIKey).description(),
              QLatin1String("API key is required for this provider."));
    EXPECT_EQ(LLMClientError(Kind::invalidBaseURL).description(), QLatin1String("The base URL is invalid."));
    EXPECT_EQ(LLMClientError(Kind::emptyModel).description(), QLatin1String("The model name is required."));
    EXPECT_EQ(LLMClientError(Kind::malformedResponse).description(),
              QLatin1String("The provider returned an unexpected response."));
}

TEST_F(LLMWire, StatusErrorsShowTheBodyCutAndNeverTheKey) {
    // The leading line feed shows that the body is trimmed before it is cut. If it were cut first,
    // the line feed would use up one of the 280 characters and the text would show only 279 times
    // x.
    const QString longBody = QStringLiteral("\n") + QString(1000, QLatin1Char('x'));
    llm.queue(LlmAnswer::raw(longBody.toUtf8(), 502));
    auto error = errorOf(client(LLMProvider::openAI, QStringLiteral("/llm/v1")));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), LLMClientError::Kind::httpStatus);
    EXPECT_EQ(error->status(), 502);
    EXPECT_EQ(error->description(), QStringLiteral("HTTP 502: ") + QString(280, QLatin1Char('x')));

    // The refusal of a wrong key quotes it, as the real service does; the error text must not.
    llm.requireKey(QStringLiteral("the-right-key"));
    // These three dialects carry the key in three different places: the Authorization header, the
    // query and the x-api-key header. The required key set above stays in force for the whole
    // loop.
    for (const auto& [provider, base] : {std::pair{LLMProvider::openAI, "/llm/v1"},
                                         {LLMProvider::googleGemini, "/llm/v1beta"},
                                         {LLMProvider::anthropic, "/llm/v1"}}) {
        error = errorOf(client(provider, QLatin1String(base), QStringLiteral("sk-wrong-secret-42")));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), LLMClientError::Kind::httpStatus);
        EXPECT_FALSE(error->description().contains(QLatin1String("sk-wrong-secret-42")))
            << qPrintable(error->description());
        // what() is a second way for the text to get out, for example into a log, so it is checked
        // separately from description().
        EXPECT_FALSE(QString::fromUtf8(error->what()).contains(QLatin1String("sk-wrong-secret-42")));
    }
}

// Answers with a success status from which no text can be read. Each must end in malformedResponse
// and not in an empty completion that the caller might take for a real answer.
TEST_F(LLMWire, AnswersOfTheWrongShapeAreUnexpected) {
    // Among these, an error object under a success status counts as malformed and not as
    // httpStatus, and an empty text is treated like a missing one. None of the rows gives a reason
    // for stopping; with "length" the same empty content is reported as truncated, as a later test
    // shows.
    const std::vector<std::pair<LLMProvider, QByteArray>> wrong{
        {LLMProvider::openAI, "[]"},
        {LLMProvider::openAI, "plain text"},
        {LLMProvider::openAI, R"({"choices":[]})"},
        {LLMProvider::openAI, R"({"choices":[{"message":{"role":"assistant","content":null}}]})"},
        {LLMProvider::openAI, R"({"choices":[{"message":{"role":"assistant","content":""}}]})"},
        {LLMProvider::openAI, R"({"error":{"message":"overloaded"}})"},
        {LLMProvider::anthropic, R"({"content":[{"type":"tool_use","id":"t","name":"x","input":{}}]})"},
        {LLMProvider::anthropic, R"({"content":"text"})"},
        {LLMProvider::googleGemini, R"({"candidates":[{"content":{"parts":[{"inlineData":{}}]}}]})"},
        {LLMProvider::ollama, R"({"message":{"role":"assistant"}})"},
    };
    for (const auto& [provider, body] : wrong) {
        SCOPED_TRACE(body.constData());
        llm.queue(LlmAnswer::raw(body));
        const QString base =
            provider == LLMProvider::googleGemini ? QStringLiteral("/llm/v1beta") : QStringLiteral("/llm/v1");
        const auto error = errorOf(client(provider, base));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), LLMClientError::Kind::malformedResponse);
    }
    // 204 is a success status, so the call gets past the status check and fails only when the
    // empty body cannot be read as JSON.
    llm.queue(LlmAnswer::raw({}, 204));
    const auto empty = errorOf(client(LLMProvider::openAI, QStringLiteral("/llm/v1")));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->kind(), LLMClientError::Kind::malformedResponse);
}

// Shapes of real answers: extra members, pretty printing, thinking and usage details.
TEST_F(LLMWire, RealAnswerShapesAreRead) {
    struct Sample {
        LLMProvider provider;
        QByteArray body;
        QString text;
        bool truncated;
    };
    // Rules the samples fix: a cut answer that has some text is returned with truncated set, not
    // thrown; a missing reason means not truncated; thinking parts are skipped; several text parts
    // are joined with nothing between them, so "There is no" and " definitive" make one sentence.
    // Reasons are matched by exact case, so Gemini's lower-case "max_tokens" does not count as
    // truncated.
    const std::vector<Sample> samples{
        {LLMProvider::openAI, R"({
  "id": "chatcmpl-1", "object": "chat.completion", "created": 1774962775, "model": "gpt-3.5-turbo-0125",
  "choices": [{"index": 0, "message": {"role": "assistant", "content": "Two lines.\n\nSecond!",
               "refusal": null, "annotations": []}, "logprobs": null, "finish_reason": "stop"}],
  "usage": {"prompt_tokens": 15, "completion_tokens": 31, "total_tokens": 46},
  "service_tier": "default", "system_fingerprint": null
})",
         QStringLiteral("Two lines.\n\nSecond!"), false},
        {LLMProvider::openAI, R"({"choices":[{"index":0,"message":{"role":"assistant","content":"Once upon a",
            "refusal":null},"logprobs":null,"finish_reason":"length"}],"usage":{"completion_tokens":200}})",
         QStringLiteral("Once upon a"), true},
        {LLMProvider::openAI, R"({"choices":[{"message":{"content":"No reason given"}}]})",
         QStringLiteral("No reason given"), false},
        {LLMProvider::anthropic,
         R"({"model":"claude-haiku-4-5-20251001","id":"msg_1","type":"message","role":"assistant",
            "content":[{"type":"text","text":"2 + 2 = 4"}],"stop_reason":"end_turn","stop_sequence":null,
            "stop_details":null,"usage":{"input_tokens":16,"output_tokens":13}})",
         QStringLiteral("2 + 2 = 4"), false},
        {LLMProvider::anthropic, R"({"id":"msg_2","type":"message","role":"assistant","content":[
            {"type":"thinking","thinking":"…"},{"type":"text","text":"There is no"},{"type":"text","text":" definitive"}],
            "stop_reason":"max_tokens","stop_sequence":null})",
         QStringLiteral("There is no definitive"), true},
        {LLMProvider::googleGemini, R"({
  "candidates": [{"content": {"parts": [{"text": "2 + 2 = **4**"}], "role": "model"},
                  "finishReason": "STOP", "index": 0}],
  "usageMetadata": {"promptTokenCount": 10, "thoughtsTokenCount": 23},
  "modelVersion": "gemini-2.5-flash", "responseId": "Cr-F"
})",
         QStringLiteral("2 + 2 = **4**"), false},
        {LLMProvider::googleGemini,
         R"({"candidates":[{"content":{"parts":[{"text":"The capital"},{"text":" of France is"}],
            "role":"model"},"finishReason":"MAX_TOKENS","index":0}]})",
         QStringLiteral("The capital of France is"), true},
        {LLMProvider::googleGemini,
         R"({"candidates":[{"content":{"parts":[{"text":"x"}]},"finishReason":"max_tokens"}]})",
         QStringLiteral("x"), false},
        {LLMProvider::ollama, R"({"model":"llama3.2","created_at":"2025-01-01T00:00:00Z",
            "message":{"role":"assistant","content":"Hi"},"done":true,"done_reason":"length"})",
         QStringLiteral("Hi"), true},
        {LLMProvider::azureOpenAI, R"({"choices":[{"message":{"content":"Azure"},"finish_reason":"stop"}]})",
         QStringLiteral("Azure"), false},
    };
    for (const auto& sample : samples) {
        // The first 60 bytes are enough to tell the samples apart in a failure report.
        SCOPED_TRACE(sample.body.left(60).constData());
        llm.queue(LlmAnswer::raw(sample.body));
        const QString base = sample.provider == LLMProvider::googleGemini ? QStringLiteral("/llm/v1beta")
                                                                          : QStringLiteral("/llm/v1");
        const LLMCompletion completion = send(client(sample.provider, base));
        EXPECT_EQ(completion.text, sample.text);
        EXPECT_EQ(completion.truncated, sample.truncated);
    }

    // The provider's message quotes the key, as it may on a 401. The description must be the fixed
    // sentence alone, without the provider's words behind it, unlike the 404 and 429 answers
    // tested further down.
    llm.queue(LlmAnswer::raw(R"({"error":{"message":"Incorrect API key provided: invalid-key.",
        "type":"invalid_request_error","param":null,"code":"invalid_api_key"}})",
                             401));
    const auto refused =
        errorOf(client(LLMProvider::openAI, QStringLiteral("/llm/v1"), QStringLiteral("invalid-key")));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status(), 401);
    EXPECT_EQ(refused->description(), QLatin1String("HTTP 401: The provider refused the API key."));
    EXPECT_FALSE(refused->description().contains(QLatin1String("invalid-key")));
}

TEST_F(LLMWire, TransportFailuresAndTheTotalTimeOut) {
    // Replaces the normal answer on this one path with silence, so only the client's own time
    // limit can end the call.
    server.script(QStringLiteral("/llm/v1/chat/completions"),
                  standins::Script::failing(standins::Fault::silence));
    // The short limit keeps the test quick. Running out of time is reported as a transport error,
    // the same kind as a refused connection.
    const auto timedOut =
        errorOf(client(LLMProvider::openAI, QStringLiteral("/llm/v1"), key, QStringLiteral("m"), 200ms));
    ASSERT_TRUE(timedOut);
    EXPECT_EQ(timedOut->kind(), LLMClientError::Kind::transport);
    EXPECT_FALSE(timedOut->description().isEmpty());
    // Reads the default limit from a client with an empty configuration, which works because the
    // configuration is checked only when a call is made.
    EXPECT_EQ(LLMClient({}, http).timeout(), 60s);

    // Gemini's key is in the address: a failure's text must not quote it.
    LLMClient unreachable(
        {LLMProvider::googleGemini, QStringLiteral("http://127.0.0.1:1/v1beta"), QStringLiteral("m"), key},
        http);
    // Port 1 on loopback normally has no listener, so the connection is refused without leaving
    // the machine.
    const auto refused = errorOf(unreachable);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind(), LLMClientError::Kind::transport);
    EXPECT_FALSE(refused->description().contains(key));
}

// A working account may answer the one-token ping with nothing, or stop at the budget while it thinks.
TEST_F(LLMWire, PingPassesOnAnyAnswerOfTheRightShape) {
    const LLMClient sender = client(LLMProvider::openAI, QStringLiteral("/llm/v1"));
    test::runTask(sender.ping());
    // ping sends a single user message with a budget of 1 and temperature 0, with no system
    // message. This is the whole body, so an added member would fail the comparison.
    EXPECT_EQ(lastBody(), jsonOf(R"({"model":"model-x","messages":[{"role":"user","content":"ping"}],
                                     "max_tokens":1,"temperature":0,"stream":false})"));
    // send would throw on answers like these: null content with "length" ends there as truncated,
    // and empty text without a reason as malformed. ping asks only whether the account and the
    // model respond, so it must accept them, even a Gemini candidate with no content member at
    // all.
    const std::vector<std::pair<LLMProvider, QByteArray>> passing{
        {LLMProvider::openAI, R"({"choices":[{"message":{"content":""},"finish_reason":"stop"}]})"},
        {LLMProvider::openAI, R"({"choices":[{"message":{"content":null},"finish_reason":"length"}]})"},
        {LLMProvider::googleGemini,
         R"({"candidates":[{"content":{"role":"model"},"finishReason":"MAX_TOKENS","index":0}],
             "usageMetadata":{"promptTokenCount":1,"totalTokenCount":21,"thoughtsTokenCount":20}})"},
        {LLMProvider::googleGemini, R"({"candidates":[{"finishReason":"MAX_TOKENS","index":0}]})"},
        {LLMProvider::anthropic,
         R"({"content":[{"type":"thinking","thinking":""}],"stop_reason":"max_tokens"})"},
        {LLMProvider::ollama, R"({"message":{"role":"assistant","content":""},"done_reason":"length"})"},
    };
    for (const auto& [provider, body] : passing) {
        SCOPED_TRACE(body.constData());
        llm.queue(LlmAnswer::raw(body));
        const QString base =
            provider == LLMProvider::googleGemini ? QStringLiteral("/llm/v1beta") : QStringLiteral("/llm/v1");
        EXPECT_NO_THROW(test::runTask(client(provider, base).ping()));
    }
    // ping is not blind, though. An answer without any choice and one withheld by the content
    // filter must still throw; here the error type is checked and not its kind.
    for (const QByteArray& failing : {QByteArray(R"({"choices":[]})"),
                                      QByteArray(R"({"choices":[{"finish_reason":"content_filter"}]})")}) {
        llm.queue(LlmAnswer::raw(failing));
        EXPECT_THROW(test::runTask(sender.ping()), LLMClientError) << failing.constData();
    }
}

// Answers that stop at the budget before any text, and answers the provider withheld, in every dialect.
TEST_F(LLMWire, TruncationsWithoutTextAndBlocksAreToldApart) {
    struct Case {
        LLMProvider provider;
        QByteArray body;
        LLMClientError::Kind kind;
        const char* description;
    };
    using enum LLMClientError::Kind;
    const char* cutShort = "The model used up its token limit before it wrote an answer.";
    const char* safety = "The provider blocked this answer under its safety rules.";
    // Rows worth noting: a RECITATION stop is blocked even though it comes with the text "Once
    // upon", so partial text does not save a withheld answer. Gemini may refuse the prompt itself,
    // with no candidates or an empty list, and a reason without its own sentence, such as OTHER,
    // gets the general one. An OpenAI refusal is recognised from the "refusal" member, since its
    // finish_reason is just "stop".
    const std::vector<Case> cases{
        {LLMProvider::googleGemini, R"({"candidates":[{"content":{},"finishReason":"MAX_TOKENS"}]})",
         truncated, cutShort},
        {LLMProvider::googleGemini, R"({"candidates":[{"finishReason":"MAX_TOKENS","index":0}]})", truncated,
         cutShort},
        {LLMProvider::googleGemini, R"({"candidates":[{"content":{"role":"model"},"finishReason":"SAFETY",
            "safetyRatings":[{"category":"HARM_CATEGORY_HARASSMENT","probability":"HIGH","blocked":true}]}]})",
         blocked, safety},
        {LLMProvider::googleGemini,
         R"({"candidates":[{"content":{"parts":[{"text":"Once upon"}]},"finishReason":"RECITATION"}]})",
         blocked, "The provider blocked this answer because it repeats protected text."},
        {LLMProvider::googleGemini, R"({"candidates":[{"finishReason":"PROHIBITED_CONTENT"}]})", blocked,
         "The provider blocked this answer as prohibited content."},
        {LLMProvider::googleGemini, R"({"candidates":[{"finishReason":"BLOCKLIST"}]})", blocked,
         "The provider blocked this answer because it contains a blocked term."},
        {LLMProvider::googleGemini, R"({"promptFeedback":{"blockReason":"SAFETY","safetyRatings":[]},
            "usageMetadata":{"promptTokenCount":8}})",
         blocked, safety},
        {LLMProvider::googleGemini, R"({"candidates":[],"promptFeedback":{"blockReason":"OTHER"}})", blocked,
         "The provider blocked this answer."},
        {LLMProvider::openAI, R"({"choices":[{"index":0,"message":{"role":"assistant","content":"",
            "refusal":null},"finish_reason":"length"}],"usage":{"completion_tokens_details":
            {"reasoning_tokens":64}}})",
         truncated, cutShort},
        {LLMProvider::openAI, R"({"choices":[{"message":{"content":null},"finish_reason":"length"}]})",
         truncated, cutShort},
        {LLMProvider::azureOpenAI, R"({"choices":[{"index":0,"finish_reason":"content_filter",
            "content_filter_results":{"violence":{"filtered":true,"severity":"high"}}}]})",
         blocked, safety},
        {LLMProvider::anthropic, R"({"content":[{"type":"thinking","thinking":"Let me"}],
            "stop_reason":"max_tokens"})",
         truncated, cutShort},
        {LLMProvider::anthropic, R"({"content":[],"stop_reason":"refusal"})", blocked,
         "The model declined to answer."},
        {LLMProvider::openAI, R"({"choices":[{"index":0,"message":{"role":"assistant","content":null,
            "refusal":"I can't help with that."},"finish_reason":"stop"}]})",
         blocked, "The model declined to answer."},
        {LLMProvider::ollama,
         R"({"message":{"role":"assistant","content":""},"done":true,"done_reason":"length"})", truncated,
         cutShort},
    };
    for (const auto& [provider, body, kind, description] : cases) {
        SCOPED_TRACE(body.constData());
        llm.queue(LlmAnswer::raw(body));
        const QString base =
            provider == LLMProvider::googleGemini ? QStringLiteral("/llm/v1beta") : QStringLiteral("/llm/v1");
        const auto error = errorOf(client(provider, base));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), kind);
        EXPECT_EQ(error->description(), QString::fromUtf8(description));
    }
}

// Error bodies as the providers send them: the provider's own message after what the status means.
TEST_F(LLMWire, ProviderErrorsAreSaidSoAPersonCanAct) {
    // A provider's error answer and what must be made of it. An empty retryDelay means that the
    // answer named no waiting time, which is different from a wait of zero.
    struct Case {
        LLMProvider provider;
        int status;
        QByteArray body;
        standins::HeaderList headers;
        const char* description;
        std::optional<std::chrono::seconds> retryDelay;
    };
    // Gemini reports a bad key with 400, and it must read like a 401. The error may be an object
    // or, from Ollama, a plain string. Without a message the status, or type and code joined by a
    // comma, stand in for it. The waiting time comes from the Retry-After header, in either letter
    // case, or from Gemini's RetryInfo, where 36.4 s is rounded up to 37 so that a retry is not
    // too early; 600 s is shown as 10 min.
    const std::vector<Case> cases{
        {LLMProvider::googleGemini,
         400,
         R"({
  "error": {
    "code": 400,
    "message": "API key not valid. Please pass a valid API key.",
    "status": "INVALID_ARGUMENT",
    "details": [
      {
        "@type": "type.googleapis.com/google.rpc.ErrorInfo",
        "reason": "API_KEY_INVALID",
        "domain": "googleapis.com",
        "metadata": {"service": "generativelanguage.googleapis.com"}
      }
    ]
  }
}
)",
         {},
         "HTTP 400: The provider refused the API key.",
         std::nullopt},
        {LLMProvider::anthropic,
         401,
         R"({"type":"error","error":{"type":"authentication_error",
            "message":"invalid x-api-key"},"request_id":"req_011"})",
         {},
         "HTTP 401: The provider refused the API key.",
         std::nullopt},
        {LLMProvider::openAI,
         404,
         R"({"error":{"message":"The model `gpt-9` does not exist or you do not have access to it.",
            "type":"invalid_request_error","param":null,"code":"model_not_found"}})",
         {},
         "HTTP 404: The model was not found. The model `gpt-9` does not exist or you do not have access to "
         "it.",
         std::nullopt},
        {LLMProvider::anthropic,
         404,
         R"({"type":"error","error":{"type":"not_found_error",
            "message":"model: claude-9"}})",
         {},
         "HTTP 404: The model was not found. model: claude-9",
         std::nullopt},
        {LLMProvider::ollama,
         404,
         R"({"error":"model \"llama9\" not found, try pulling it first"})",
         {},
         "HTTP 404: The model was not found. model \"llama9\" not found, try pulling it first",
         std::nullopt},
        {LLMProvider::openAI,
         429,
         R"({"error":{"message":"Rate limit reached for gpt-4o in organization org-1 on requests per min (RPM): Limit 3, Used 3.",
            "type":"requests","param":null,
            "code":"rate_limit_exceeded"}})",
         {{"Retry-After", "20"}},
         "HTTP 429: The provider is limiting requests. Try again in 20 s. Rate limit reached for gpt-4o in "
         "organization org-1 on requests per min (RPM): Limit 3, Used 3.",
         std::chrono::seconds(20)},
        {LLMProvider::googleGemini,
         429,
         R"({"error":{"code":429,"message":"You exceeded your current quota.",
            "status":"RESOURCE_EXHAUSTED","details":[{"@type":"type.googleapis.com/google.rpc.QuotaFailure"},
            {"@type":"type.googleapis.com/google.rpc.RetryInfo","retryDelay":"36.4s"}]}})",
         {},
         "HTTP 429: The provider is limiting requests. Try again in 37 s. You exceeded your current quota.",
         std::chrono::seconds(37)},
        {LLMProvider::anthropic,
         429,
         R"({"type":"error","error":{"type":"rate_limit_error",
            "message":"Number of requests has exceeded your rate limit."}})",
         {{"retry-after", "600"}},
         "HTTP 429: The provider is limiting requests. Try again in 10 min. Number of requests has exceeded "
         "your rate limit.",
         std::chrono::seconds(600)},
        {LLMProvider::anthropic,
         529,
         R"({"type":"error","error":{"type":"overloaded_error","message":"Overloaded"}})",
         {},
         "HTTP 529: Overloaded",
         std::nullopt},
        {LLMProvider::googleGemini,
         500,
         R"({"error":{"status":"INTERNAL"}})",
         {},
         "HTTP 500: INTERNAL",
         std::nullopt},
        {LLMProvider::openAI,
         503,
         R"({"error":{"type":"server_error","code":"overloaded"}})",
         {},
         "HTTP 503: server_error, overloaded",
         std::nullopt},
        {LLMProvider::azureOpenAI,
         500,
         "<html>\n  <body>Internal error</body>\n</html>",
         {},
         "HTTP 500: <html>\n  <body>Internal error</body>\n</html>",
         std::nullopt},
    };
    for (const auto& [provider, status, body, headers, description, retryDelay] : cases) {
        SCOPED_TRACE(body.left(70).constData());
        llm.queue(LlmAnswer::raw(body, status, headers));
        // Ollama and Azure add their whole path below the root, so their base has no version part,
        // just as in the wire test.
        const QString base = provider == LLMProvider::googleGemini ? QStringLiteral("/llm/v1beta")
                             : provider == LLMProvider::ollama || provider == LLMProvider::azureOpenAI
                                 ? QStringLiteral("/llm")
                                 : QStringLiteral("/llm/v1");
        const auto error = errorOf(client(provider, base));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->status(), status);
        EXPECT_EQ(error->description(), QString::fromUtf8(description));
        EXPECT_EQ(error->retryDelay(), retryDelay);
    }

    // A long pretty-printed message is collapsed and cut within the same budget, and never quotes the key.
    const QString longMessage = QStringLiteral("Request for ") + key + QStringLiteral(" failed:\\n   ") +
                                QString(400, QLatin1Char('y')) +
                                QStringLiteral(" https://example.invalid/docs");
    llm.queue(LlmAnswer::raw(QByteArrayLiteral(R"({"error":{"code":500,"message":")") + longMessage.toUtf8() +
                                 QByteArrayLiteral(R"(","status":"INTERNAL"}})"),
                             500));
    const auto cut = errorOf(client(LLMProvider::googleGemini, QStringLiteral("/llm/v1beta")));
    ASSERT_TRUE(cut);
    // The key has been replaced by a placeholder, and the line feed with its spaces by one space.
    EXPECT_TRUE(cut->description().startsWith(QLatin1String("HTTP 500: Request for [API key] failed: yyy")))
        << qPrintable(cut->description());
    // The prefix is not counted in the 280. "Request for [API key] failed: " takes 30 of them,
    // which leaves room for 250 of the 400 times y, and the address at the end is cut off. The
    // exact length also shows that the key is replaced before the cut: the placeholder is 9
    // characters shorter than the key, so cutting first would give a shorter text.
    EXPECT_EQ(cut->description().size(), QStringLiteral("HTTP 500: ").size() + 280);
    EXPECT_FALSE(cut->description().contains(key));
}

// The stand-in itself: unknown prompts get a short answer within the budget; a wrong form is refused.
TEST_F(LLMWire, StandInAnswersUnknownPromptsAndRefusesWrongForms) {
    const LLMCompletion answer = send(client(LLMProvider::ollama, QStringLiteral("/llm")),
                                      {{Role::user, QStringLiteral("A habit tracker for night owls")}}, 400);
    EXPECT_TRUE(answer.text.contains(QLatin1String("habit tracker")));
    EXPECT_FALSE(answer.truncated);
    const LLMCompletion cut = send(client(LLMProvider::anthropic, QStringLiteral("/llm/v1")),
                                   {{Role::user, QStringLiteral("Anything")}}, 3);
    EXPECT_EQ(cut.text.split(QLatin1Char(' ')).size(), 3);
    EXPECT_TRUE(cut.truncated);

    // Applies to the calls below. The two sends above run before it, and Ollama's dialect sends no
    // key that could be checked.
    llm.requireKey(key);
    const auto wrongKey =
        errorOf(client(LLMProvider::azureOpenAI, QStringLiteral("/llm"), QStringLiteral("other")));
    ASSERT_TRUE(wrongKey);
    EXPECT_EQ(wrongKey->status(), 401);
    // The client lets a custom provider go without a key, so the refusal comes from the server as
    // a 401 and not from the client as missingAPIKey.
    const auto noKey = errorOf(client(LLMProvider::custom, QStringLiteral("/llm/v1"), QString()));
    ASSERT_TRUE(noKey);
    EXPECT_EQ(noKey->status(), 401);
}
