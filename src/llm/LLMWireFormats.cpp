// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The five request dialects of LLMClient::send: OpenAI-compatible chat completions (most providers, local
// servers and custom endpoints), Anthropic messages, Gemini generateContent, Azure OpenAI deployments and
// Ollama's native chat.
#include "llm/LLMClient.h"

#include <boost/json/array.hpp>
#include <boost/json/string.hpp>
#include <cmath>

namespace tavlin {

namespace {

namespace js = boost::json;
using Role = LLMChatMessage::Role;
using Messages = std::vector<LLMChatMessage>;

// Builds a chat request in the dialect asked for and reads the JSON reply back into one common
// form. Sending and pinging both pass through replyIn, which picks the builder of body, path,
// query and headers; the builders end in exchange, which validates the client and performs the
// request. The reply then goes through readReply, which only records text, truncation and block
// reason. Judging comes after: completion refuses blocked and empty answers, while a ping refuses
// blocked ones alone. The coroutines hold client and messages by value, so a suspended request
// does not lean on the caller's objects.
js::string jsonText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The length is given explicitly, so a null character inside the text does not end the string
    // early.
    return js::string(js::string_view(utf8.constData(), std::size_t(utf8.size())));
}

QString qText(const js::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// JSON has no notation for NaN or infinity, so a temperature that is not finite goes out as 0.0.
js::value jsonNumber(double value) {
    return std::isfinite(value) ? js::value(value) : js::value(0.0);
}

// Being noreturn, it lets the accessors below use the value right after their check without
// another branch.
[[noreturn]] void malformed() {
    throw LLMClientError(LLMClientError::Kind::malformedResponse);
}

// Returns a reference into parent, so the parsed reply must outlive whatever is read through it. A
// missing key and a value of another type are treated alike: both throw.
const js::object& objectAt(const js::object& parent, std::string_view key) {
    const js::value* found = parent.if_contains(key);
    if (!found || !found->is_object())
        malformed();
    return found->get_object();
}

const js::array& arrayAt(const js::object& parent, std::string_view key) {
    const js::value* found = parent.if_contains(key);
    if (!found || !found->is_array())
        malformed();
    return found->get_array();
}

// Only the first element is looked at, so further choices or candidates in a reply are ignored.
// The emptiness test must come first, as front() on an empty array is undefined.
const js::object& firstObject(const js::array& array) {
    if (array.empty() || !array.front().is_object())
        malformed();
    return array.front().get_object();
}

// Unlike objectAt and arrayAt this never throws: an absent key or another type simply does not
// match.
bool stringAtEquals(const js::object& parent, std::string_view key, std::string_view expected) {
    const js::value* found = parent.if_contains(key);
    return found && found->is_string() && found->get_string() == expected;
}

// Every "text" string of the array's objects, joined without a separator; elements without one are skipped.
QString joinedTexts(const js::array& array) {
    QString joined;
    // For [{"text":"a"},{"type":"x"},{"text":"b"}] the result is "ab". An element that is not an
    // object at all makes the whole reply malformed, and an empty array gives an empty text.
    for (const js::value& element : array) {
        if (!element.is_object())
            malformed();
        const js::value* text = element.get_object().if_contains("text");
        if (text && text->is_string())
            joined += qText(text->get_string());
    }
    return joined;
}

// The lenient reader, for side fields such as the finish reason: a number or null there reads as
// an empty string and does not spoil the reply.
QString stringAt(const js::object& parent, std::string_view key) {
    const js::value* found = parent.if_contains(key);
    return found && found->is_string() ? qText(found->get_string()) : QString();
}

// A string member that may also be null or absent (both read as no text); any other type is not the shape.
QString optionalTextAt(const js::object& parent, std::string_view key) {
    const js::value* found = parent.if_contains(key);
    if (!found || found->is_null())
        return QString();
    if (!found->is_string())
        malformed();
    return qText(found->get_string());
}

// What the provider said, before it is judged: the text may be empty.
struct ReplyReading {
    QString text;
    // Set when the finish reason names the token limit. With some text the answer is still usable;
    // without any, completion reports the truncation as the error.
    bool truncated = false;
    QString blockReason; // the provider's own word when it withheld the answer
};

// The comparison is exact, case included. A finish reason outside this list is no block, so the
// candidate's text is read as usual, and MAX_TOKENS is left for the caller to turn into the
// truncated flag.
bool isGeminiBlock(const QString& finishReason) {
    static const QStringList blocks{
        QStringLiteral("SAFETY"),    QStringLiteral("RECITATION"), QStringLiteral("PROHIBITED_CONTENT"),
        QStringLiteral("BLOCKLIST"), QStringLiteral("SPII"),       QStringLiteral("IMAGE_SAFETY")};
    return blocks.contains(finishReason);
}

// The order of the checks matters: a filtered choice is recognised before its message is asked
// for, so one that comes without a message reads as blocked and not as malformed.
ReplyReading readChatCompletion(const js::object& reply) {
    const js::object& choice = firstObject(arrayAt(reply, "choices"));
    const QString finish = stringAt(choice, "finish_reason");
    if (finish == QLatin1String("content_filter"))
        return {{}, false, finish};
    const js::object& message = objectAt(choice, "message");
    // Null or absent content is let through as empty text, because a refusal or an exhausted
    // budget can leave it so. The refusal counts only when the content is blank; otherwise the
    // content wins.
    QString content = optionalTextAt(message, "content");
    // A model that declines leaves the content empty and says why in "refusal".
    if (content.trimmed().isEmpty() && !stringAt(message, "refusal").trimmed().isEmpty())
        return {{}, false, QStringLiteral("refusal")};
    return {std::move(content), finish == QLatin1String("length"), {}};
}

// The refusal is tested before content is required. Content blocks without a "text" string add
// nothing, so a reply made only of such blocks gives an empty text.
ReplyReading readAnthropic(const js::object& reply) {
    const QString stop = stringAt(reply, "stop_reason");
    if (stop == QLatin1String("refusal"))
        return {{}, false, stop};
    return {joinedTexts(arrayAt(reply, "content")), stop == QLatin1String("max_tokens"), {}};
}

// A candidate may come without content or parts when the model spent its budget thinking or was stopped.
ReplyReading readGemini(const js::object& reply) {
    const js::value* candidates = reply.if_contains("candidates");
    // No candidates, or an empty list, means the prompt itself may have been turned away, and the
    // reason then stands in promptFeedback. Without a reason the reply is malformed. A
    // "candidates" value that is no array passes this test and is refused by arrayAt below.
    if (!candidates || (candidates->is_array() && candidates->get_array().empty())) {
        if (const js::value* feedback = reply.if_contains("promptFeedback");
            feedback && feedback->is_object())
            if (const QString reason = stringAt(feedback->get_object(), "blockReason"); !reason.isEmpty())
                return {{}, false, reason};
        malformed();
    }
    const js::object& candidate = firstObject(arrayAt(reply, "candidates"));
    const QString finish = stringAt(candidate, "finishReason");
    // A block outranks the text: whatever the candidate wrote before it was stopped is dropped.
    if (isGeminiBlock(finish))
        return {{}, false, finish};
    QString text;
    // A candidate {"content":{"role":"model"},"finishReason":"MAX_TOKENS"} has no parts, so the
    // text stays empty and truncated becomes true. Completion turns that into the truncated error,
    // while a ping accepts it.
    if (const js::value* content = candidate.if_contains("content")) {
        if (!content->is_object())
            malformed();
        if (content->get_object().contains("parts"))
            text = joinedTexts(arrayAt(content->get_object(), "parts"));
    }
    return {std::move(text), finish == QLatin1String("MAX_TOKENS"), {}};
}

// The block reason is left empty here, so a reply in this dialect is never reported as blocked.
ReplyReading readOllama(const js::object& reply) {
    return {optionalTextAt(objectAt(reply, "message"), "content"),
            stringAtEquals(reply, "done_reason", "length"),
            {}};
}

ReplyReading readReply(LLMDialect dialect, const js::object& reply) {
    // There is no default label, so the compiler can point out a dialect added to the enum but not
    // handled here. Azure shares the reader of the chat completions, since its replies have the
    // same shape.
    switch (dialect) {
    case LLMDialect::anthropic:
        return readAnthropic(reply);
    case LLMDialect::gemini:
        return readGemini(reply);
    case LLMDialect::ollama:
        return readOllama(reply);
    case LLMDialect::openAICompatible:
    case LLMDialect::azure:
        break;
    }
    return readChatCompletion(reply);
}

// System messages stay in the list at their own place. The Anthropic and Gemini builders cannot
// use this, because those dialects take the system text apart from the conversation.
js::array roleMessages(const Messages& messages) {
    js::array list;
    for (const auto& message : messages)
        list.push_back(js::object{{"role", jsonText(LLMChatMessage::rawValue(message.role))},
                                  {"content", jsonText(message.content)}});
    return list;
}

// System messages "A" and "B" become "A\nB", in the order given and wherever they stood in the
// conversation. With none the result is empty, and the callers then leave the system field out.
QString systemText(const Messages& messages) {
    QStringList parts;
    for (const auto& message : messages)
        if (message.role == Role::system)
            parts.push_back(message.content);
    return parts.join(QLatin1Char('\n'));
}

// The path, query, headers and body are parameters by value and so live in the coroutine's frame
// until the request is done, also when the calling expression made them as temporaries.
Task<js::object> exchange(LLMClient client, QString path, UrlQuery::Items query, HttpHeaders headers,
                          js::object body, std::stop_token token) {
    // Validation comes before the address is built, so a configuration it rejects never leads to a
    // request.
    client.validate();
    const QUrl url = client.endpoint(path, query);
    co_return co_await client.perform(client.makeRequest(url, headers, body), std::move(token));
}

QByteArray keyBytes(const LLMConfiguration& configuration) {
    return configuration.apiKey.toUtf8();
}

Task<js::object> sendOpenAICompatible(LLMClient client, Messages messages, int maxTokens, double temperature,
                                      std::stop_token token) {
    // Read from the client held in this coroutine's own frame, so it stays usable across the
    // suspension below.
    const LLMConfiguration& configuration = client.configuration();
    HttpHeaders headers;
    // A blank key leaves the header out altogether, so that a local server without keys gets no
    // empty "Bearer".
    if (!configuration.apiKey.trimmed().isEmpty())
        headers.emplace_back("Authorization", "Bearer " + keyBytes(configuration));
    // Streaming is switched off because the reader expects one JSON object, not a series of
    // chunks.
    js::object body{{"model", jsonText(configuration.model)},
                    {"messages", roleMessages(messages)},
                    {"max_tokens", maxTokens},
                    {"temperature", jsonNumber(temperature)},
                    {"stream", false}};
    const js::object reply = co_await exchange(client, QStringLiteral("/chat/completions"), {},
                                               std::move(headers), std::move(body), std::move(token));
    co_return reply;
}

Task<js::object> sendAnthropic(LLMClient client, Messages messages, int maxTokens, double temperature,
                               std::stop_token token) {
    const LLMConfiguration& configuration = client.configuration();
    js::array conversation;
    // Every role other than assistant goes out as "user"; the system messages are skipped here and
    // gathered further down.
    for (const auto& message : messages)
        if (message.role != Role::system)
            conversation.push_back(
                js::object{{"role", js::string_view(message.role == Role::assistant ? "assistant" : "user")},
                           {"content", jsonText(message.content)}});
    // With system messages alone, or none at all, the conversation would be empty, which the API
    // does not accept; a short user turn fills it.
    if (conversation.empty())
        conversation.push_back(js::object{{"role", "user"}, {"content", "ping"}});
    // A budget of 0 or less is raised to 1 here, while the other dialects send the number as
    // given.
    js::object body{{"model", jsonText(configuration.model)},
                    {"max_tokens", std::max(maxTokens, 1)},
                    {"temperature", jsonNumber(temperature)},
                    {"messages", std::move(conversation)}};
    // The messages were copied into the conversation and not moved, so their texts are still there
    // to be gathered.
    if (const QString system = systemText(messages); !system.isEmpty())
        body["system"] = jsonText(system);
    HttpHeaders headers{{"x-api-key", keyBytes(configuration)}, {"anthropic-version", "2023-06-01"}};
    const js::object reply = co_await exchange(client, QStringLiteral("/messages"), {}, std::move(headers),
                                               std::move(body), std::move(token));
    co_return reply;
}

Task<js::object> sendGemini(LLMClient client, Messages messages, int maxTokens, double temperature,
                            std::stop_token token) {
    const LLMConfiguration& configuration = client.configuration();
    js::array contents;
    // The assistant is called "model" in this dialect and the text sits in a list of parts: an
    // assistant's "Hi" becomes {"role":"model","parts":[{"text":"Hi"}]}.
    for (const auto& message : messages)
        if (message.role != Role::system)
            contents.push_back(
                js::object{{"role", js::string_view(message.role == Role::assistant ? "model" : "user")},
                           {"parts", js::array{js::object{{"text", jsonText(message.content)}}}}});
    // Stands in for an empty conversation, as in the Anthropic builder, but in the shape of parts.
    if (contents.empty())
        contents.push_back(js::object{{"role", "user"}, {"parts", js::array{js::object{{"text", "ping"}}}}});
    js::object body{{"contents", std::move(contents)},
                    {"generationConfig",
                     js::object{{"maxOutputTokens", maxTokens}, {"temperature", jsonNumber(temperature)}}}};
    // The instruction has parts but no role, as it is not a turn of the conversation.
    if (const QString system = systemText(messages); !system.isEmpty())
        body["systemInstruction"] = js::object{{"parts", js::array{js::object{{"text", jsonText(system)}}}}};
    // The key travels in the query alone.
    const js::object reply = co_await exchange(
        client, QStringLiteral("/models/") + configuration.model + QStringLiteral(":generateContent"),
        {{QStringLiteral("key"), configuration.apiKey}}, {}, std::move(body), std::move(token));
    co_return reply;
}

Task<js::object> sendAzure(LLMClient client, Messages messages, int maxTokens, double temperature,
                           std::stop_token token) {
    const LLMConfiguration& configuration = client.configuration();
    // The body names no model: for Azure the configured model is the deployment's name and goes
    // into the path below.
    js::object body{{"messages", roleMessages(messages)},
                    {"max_tokens", maxTokens},
                    {"temperature", jsonNumber(temperature)}};
    const js::object reply = co_await exchange(
        client,
        QStringLiteral("/openai/deployments/") + configuration.model + QStringLiteral("/chat/completions"),
        {{QStringLiteral("api-version"), QStringLiteral("2024-10-21")}},
        {{"api-key", keyBytes(configuration)}}, std::move(body), std::move(token));
    co_return reply;
}

// Ollama never gets the key.
Task<js::object> sendOllama(LLMClient client, Messages messages, int maxTokens, double temperature,
                            std::stop_token token) {
    const LLMConfiguration& configuration = client.configuration();
    // Ollama streams unless told otherwise, so "stream" must be false for the reply to arrive as
    // one object. The token limit is called num_predict and belongs, like the temperature, under
    // "options".
    js::object body{
        {"model", jsonText(configuration.model)},
        {"messages", roleMessages(messages)},
        {"stream", false},
        {"options", js::object{{"temperature", jsonNumber(temperature)}, {"num_predict", maxTokens}}}};
    const js::object reply =
        co_await exchange(client, QStringLiteral("/api/chat"), {}, {}, std::move(body), std::move(token));
    co_return reply;
}

// Not a coroutine itself: it moves its arguments straight into the chosen builder, which keeps
// them in its own frame, and returns that builder's task.
Task<js::object> replyIn(LLMDialect dialect, LLMClient client, Messages messages, int maxTokens,
                         double temperature, std::stop_token token) {
    switch (dialect) {
    case LLMDialect::anthropic:
        return sendAnthropic(std::move(client), std::move(messages), maxTokens, temperature,
                             std::move(token));
    case LLMDialect::gemini:
        return sendGemini(std::move(client), std::move(messages), maxTokens, temperature, std::move(token));
    case LLMDialect::azure:
        return sendAzure(std::move(client), std::move(messages), maxTokens, temperature, std::move(token));
    case LLMDialect::ollama:
        return sendOllama(std::move(client), std::move(messages), maxTokens, temperature, std::move(token));
    case LLMDialect::openAICompatible:
        break;
    }
    return sendOpenAICompatible(std::move(client), std::move(messages), maxTokens, temperature,
                                std::move(token));
}

Task<LLMCompletion> sendIn(LLMDialect dialect, LLMClient client, Messages messages, int maxTokens,
                           double temperature, std::stop_token token) {
    const js::object reply = co_await replyIn(dialect, std::move(client), std::move(messages), maxTokens,
                                              temperature, std::move(token));
    co_return LLMClient::completion(dialect, reply);
}

// Any answer of the dialect's shape shows that address, key and model work, also an empty one or one cut
// at the one-token budget (a thinking model spends it before it writes).
Task<void> pingIn(LLMDialect dialect, LLMClient client, std::stop_token token) {
    const js::object reply = co_await replyIn(
        dialect, std::move(client), {{Role::user, QStringLiteral("ping")}}, 1, 0.0, std::move(token));
    // Reading the reply is the test of its shape, since the readers throw on a malformed one. Text
    // and truncation are left unused.
    if (const ReplyReading reading = readReply(dialect, reply); !reading.blockReason.isEmpty())
        throw LLMClientError::blocked(reading.blockReason);
}

} // namespace

// Blocks are judged first, then missing text. A cut "Hel" is returned with the truncated flag set,
// an empty cut answer throws Kind::truncated, and an empty answer that was not cut counts as
// malformed. Text of blanks alone is not empty here and passes.
LLMCompletion LLMClient::completion(LLMDialect dialect, const js::object& reply) {
    ReplyReading reading = readReply(dialect, reply);
    if (!reading.blockReason.isEmpty())
        throw LLMClientError::blocked(std::move(reading.blockReason));
    if (reading.text.isEmpty()) {
        if (reading.truncated)
            throw LLMClientError(LLMClientError::Kind::truncated);
        malformed();
    }
    return {std::move(reading.text), reading.truncated};
}

// Not a coroutine: *this is copied into sendIn before the task is returned, so the task does not
// need this client to stay alive.
Task<LLMCompletion> LLMClient::send(std::vector<LLMChatMessage> messages, int maxTokens, double temperature,
                                    std::stop_token token) const {
    return sendIn(llmProvider::dialect(configuration_.provider), *this, std::move(messages), maxTokens,
                  temperature, std::move(token));
}

// Copies the client for the task in the same way as send.
Task<void> LLMClient::ping(std::stop_token token) const {
    return pingIn(llmProvider::dialect(configuration_.provider), *this, std::move(token));
}

} // namespace tavlin
