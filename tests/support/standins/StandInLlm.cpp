// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/StandInLlm.h"

#include "tests/support/standins/StandInRoutes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tavlin::standins {

// Serves chat requests in five LLM dialects under one route prefix. respond leads each request
// through a fixed sequence: addressed picks the dialect from the path, readBody checks the body
// and fills an LlmPrompt, checkKey examines the credentials, and only then is the prompt recorded
// and answered. Answers come from the queue first, then from the added rules, the known prompts
// and finally a plausible text. The handlers share this state through a shared_ptr, so it outlives
// the StandInLlm object, whose methods change what later requests get.
struct StandInLlm::State {
    std::deque<LlmAnswer> queued;
    std::optional<QString> requiredKey;
    std::vector<LlmPromptRule> rules;
    std::vector<LlmPrompt> prompts;
    qint64 answered = 0;
};

namespace {

using Json = QJsonObject;

Reply jsonReply(const QJsonObject& object, int status = 200) {
    return Reply{status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact), {}};
}

// A refusal in the shape the dialect's service uses.
Reply refusal(LlmDialect dialect, int status, const QString& message) {
    switch (dialect) {
    case LlmDialect::chatCompletions:
    case LlmDialect::azure:
        // Only 401 is reported as a key problem, with a code to match; other statuses carry a null
        // code.
        return jsonReply(
            Json{{u"error"_s, Json{{u"message"_s, message},
                                   {u"type"_s, status == 401 ? u"invalid_request_error"_s : u"api_error"_s},
                                   {u"param"_s, QJsonValue::Null},
                                   {u"code"_s, status == 401 ? QJsonValue(u"invalid_api_key"_s)
                                                             : QJsonValue(QJsonValue::Null)}}}},
            status);
    case LlmDialect::anthropic:
        return jsonReply(Json{{u"type"_s, u"error"_s},
                              {u"error"_s, Json{{u"type"_s, status == 401 ? u"authentication_error"_s
                                                                          : u"invalid_request_error"_s},
                                                {u"message"_s, message}}}},
                         status);
    case LlmDialect::gemini:
        // The status name hangs on 403 alone, so a wrong key, which checkKey refuses with 400,
        // reads INVALID_ARGUMENT.
        return jsonReply(Json{{u"error"_s, Json{{u"code"_s, status},
                                                {u"message"_s, message},
                                                {u"status"_s, status == 403 ? u"PERMISSION_DENIED"_s
                                                                            : u"INVALID_ARGUMENT"_s}}}},
                         status);
    case LlmDialect::ollama:
        return jsonReply(Json{{u"error"_s, message}}, status);
    }
    return jsonReply(Json{{u"error"_s, message}}, status);
}

// A refusal before it has a dialect's shape. The readers and checkKey return one to refuse and
// nullopt to accept, and respond passes it to refusal.
struct Refused {
    int status;
    QString message;
};

// JSON numbers are doubles, so 256.0 passes and 0.5 does not. The finite check is needed because
// the floor of infinity equals infinity.
bool isWholeNumber(const QJsonValue& value) {
    return value.isDouble() && std::isfinite(value.toDouble()) &&
           std::floor(value.toDouble()) == value.toDouble();
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// {u"role"_s: ..., u"content"_s: u"..."_s} turns; `allowed` are the roles the dialect takes in the list.
std::optional<Refused> readTurns(const QJsonValue& value, const QStringList& allowed, LlmPrompt& prompt) {
    if (!value.isArray() || value.toArray().isEmpty())
        return Refused{400, QStringLiteral("messages: at least one message is required")};
    // System turns are taken out of the list wherever they stand, so prompt.messages holds only
    // the other roles. The turns system "A", user "Q", system "B" give the system text "A\nB" and
    // one message.
    QStringList systems;
    for (const QJsonValue& entry : value.toArray()) {
        // An entry that is not an object becomes an empty one, whose empty role is then refused.
        const QJsonObject turn = entry.toObject();
        const QString role = turn.value(u"role"_s).toString();
        if (!allowed.contains(role))
            return Refused{400, QStringLiteral("messages: unexpected role \"%1\"").arg(role)};
        if (!turn.value(u"content"_s).isString())
            return Refused{400, QStringLiteral("messages: content must be a string")};
        if (role == u"system"_s)
            systems.push_back(turn.value(u"content"_s).toString());
        else
            prompt.messages.emplace_back(role, turn.value(u"content"_s).toString());
    }
    if (!systems.isEmpty())
        prompt.system = systems.join(QLatin1Char('\n'));
    return std::nullopt;
}

// An absent limit leaves maxTokens as it was, unless the dialect requires one. An explicit null is
// not absent, so it is refused as not being a whole number. Zero passes here, and withinBudget
// takes it as no limit.
std::optional<Refused> readBudget(const QJsonValue& value, bool required, LlmPrompt& prompt) {
    if (value.isUndefined())
        return required ? std::optional<Refused>(Refused{400, QStringLiteral("max_tokens: field required")})
                        : std::nullopt;
    if (!isWholeNumber(value) || value.toDouble() < 0)
        return Refused{400, QStringLiteral("the token limit must be a whole number")};
    prompt.maxTokens = static_cast<qint64>(value.toDouble());
    return std::nullopt;
}

std::optional<Refused> readModel(const QJsonObject& body, LlmPrompt& prompt) {
    if (!body.value(u"model"_s).isString() || isBlank(body.value(u"model"_s).toString()))
        return Refused{400, QStringLiteral("model: field required")};
    prompt.model = body.value(u"model"_s).toString();
    return std::nullopt;
}

// `withModel` is false for Azure, where the model comes from the path; a model in the body is then
// neither read nor refused.
std::optional<Refused> readChatBody(const QJsonObject& body, LlmPrompt& prompt, bool withModel) {
    if (withModel)
        if (auto refused = readModel(body, prompt))
            return refused;
    if (auto refused = readTurns(body.value(u"messages"_s), {u"system"_s, u"user"_s, u"assistant"_s}, prompt))
        return refused;
    // Leaving stream out is fine here, while readOllamaBody insists on an explicit false.
    if (body.contains(u"stream"_s) && body.value(u"stream"_s) != QJsonValue(false))
        return Refused{400, QStringLiteral("stream: only whole answers are served here")};
    if (body.contains(u"temperature"_s) && !body.value(u"temperature"_s).isDouble())
        return Refused{400, QStringLiteral("temperature must be a number")};
    return readBudget(body.value(u"max_tokens"_s), false, prompt);
}

std::optional<Refused> readAnthropicBody(const QJsonObject& body, LlmPrompt& prompt) {
    if (auto refused = readModel(body, prompt))
        return refused;
    if (auto refused = readBudget(body.value(u"max_tokens"_s), true, prompt))
        return refused;
    // readBudget lets 0 through, so this dialect's stricter minimum needs its own check.
    if (prompt.maxTokens < 1)
        return Refused{400, QStringLiteral("max_tokens: must be at least 1")};
    // "system" is not an allowed role here: the system text has its own top-level field, read
    // below.
    if (auto refused = readTurns(body.value(u"messages"_s), {u"user"_s, u"assistant"_s}, prompt))
        return refused;
    if (body.contains(u"system"_s)) {
        if (!body.value(u"system"_s).isString())
            return Refused{400, QStringLiteral("system: must be a string")};
        prompt.system = body.value(u"system"_s).toString();
    }
    return std::nullopt;
}

// Joins the parts with nothing between them, so "Hel" and "lo" give "Hello". One part without a
// text string voids the whole, since skipping it would silently change the prompt.
std::optional<QString> partsText(const QJsonValue& parts) {
    if (!parts.isArray() || parts.toArray().isEmpty())
        return std::nullopt;
    QString text;
    for (const QJsonValue& part : parts.toArray()) {
        if (!part.toObject().value(u"text"_s).isString())
            return std::nullopt;
        text += part.toObject().value(u"text"_s).toString();
    }
    return text;
}

std::optional<Refused> readGeminiBody(const QJsonObject& body, LlmPrompt& prompt) {
    const QJsonValue contents = body.value(u"contents"_s);
    if (!contents.isArray() || contents.toArray().isEmpty())
        return Refused{400, QStringLiteral("* GenerateContentRequest.contents: contents is not specified")};
    for (const QJsonValue& entry : contents.toArray()) {
        const QString role = entry.toObject().value(u"role"_s).toString();
        const auto text = partsText(entry.toObject().value(u"parts"_s));
        if ((role != u"user"_s && role != u"model"_s) || !text)
            return Refused{400, QStringLiteral("Please use a valid role: user, model.")};
        // "model" is stored as "assistant", so rules and tests see the same role names whatever
        // the dialect.
        prompt.messages.emplace_back(role == u"model"_s ? QStringLiteral("assistant") : role, *text);
    }
    if (body.contains(u"systemInstruction"_s)) {
        const auto text = partsText(body.value(u"systemInstruction"_s).toObject().value(u"parts"_s));
        if (!text)
            return Refused{400, QStringLiteral("systemInstruction: parts with text are required")};
        prompt.system = *text;
    }
    // The model was already taken from the path, so a body that names one is refused.
    if (body.contains(u"model"_s))
        return Refused{400, QStringLiteral("Invalid JSON payload received. Unknown name \"model\"")};
    // Without a generationConfig the lookup goes through an empty object and ends as undefined,
    // which counts as no limit.
    return readBudget(body.value(u"generationConfig"_s).toObject().value(u"maxOutputTokens"_s), false,
                      prompt);
}

std::optional<Refused> readOllamaBody(const QJsonObject& body, LlmPrompt& prompt) {
    if (auto refused = readModel(body, prompt))
        return refused;
    if (auto refused = readTurns(body.value(u"messages"_s), {u"system"_s, u"user"_s, u"assistant"_s}, prompt))
        return refused;
    // Ollama streams unless told not to.
    if (body.value(u"stream"_s) != QJsonValue(false))
        return Refused{400, QStringLiteral("stream must be false: only whole answers are served here")};
    return readBudget(body.value(u"options"_s).toObject().value(u"num_predict"_s), false, prompt);
}

std::optional<Refused> checkKey(LlmDialect dialect, const ReceivedRequest& request,
                                const std::optional<QString>& required) {
    // With a required key only an exact match will do; without one, anything that is not blank is
    // accepted.
    const auto accepts = [&](const QString& key) { return required ? key == *required : !isBlank(key); };
    switch (dialect) {
    case LlmDialect::chatCompletions: {
        // Local servers and custom endpoints run without a key.
        const QString authorization = QString::fromUtf8(request.header("Authorization"));
        // A missing header passes only while no key is required. A header that is present is
        // checked either way, so "Bearer " followed by blanks is refused even then.
        if (authorization.isEmpty())
            return required ? std::optional<Refused>(
                                  Refused{401, QStringLiteral("You didn't provide an API key.")})
                            : std::nullopt;
        if (!authorization.startsWith(u"Bearer "_s))
            return Refused{401, QStringLiteral("Invalid authorization header.")};
        // 7 is the length of "Bearer " with its space.
        const QString key = authorization.mid(7);
        if (!accepts(key))
            return Refused{401, QStringLiteral("Incorrect API key provided: %1.").arg(key)};
        return std::nullopt;
    }
    case LlmDialect::azure:
        // Checked before the key, so a request lacking both gets the 404.
        if (!request.query.hasQueryItem(u"api-version"_s))
            return Refused{404, QStringLiteral("Resource not found")};
        if (!accepts(QString::fromUtf8(request.header("api-key"))))
            return Refused{401, QStringLiteral("Access denied due to invalid subscription key.")};
        return std::nullopt;
    case LlmDialect::anthropic:
        // The version must match exactly and is checked before the key, so a wrong version gives
        // 400 even with a bad key.
        if (request.header("anthropic-version") != "2023-06-01")
            return Refused{400, QStringLiteral("anthropic-version: header is required")};
        if (!accepts(QString::fromUtf8(request.header("x-api-key"))))
            return Refused{401, QStringLiteral("invalid x-api-key")};
        return std::nullopt;
    case LlmDialect::gemini: {
        // Fully decoded, so that a key sent as a%2Bb is compared as a+b.
        const QString key = request.query.queryItemValue(u"key"_s, QUrl::FullyDecoded);
        // A missing key and a wrong one differ here: 403 for the first, 400 for the second.
        if (key.isEmpty())
            return Refused{403, QStringLiteral("Method doesn't allow unregistered callers.")};
        if (!accepts(key))
            return Refused{400, QStringLiteral("API key not valid. Please pass a valid API key.")};
        return std::nullopt;
    }
    // No key is looked at for this dialect, so requireKey has no effect on it.
    case LlmDialect::ollama:
        return std::nullopt;
    }
    return std::nullopt;
}

// modelInPath is filled for Azure and Gemini only; the other dialects name the model in the body.
struct Addressed {
    LlmDialect dialect;
    QString modelInPath;
};

// What the path below the prefix asks for.
std::optional<Addressed> addressed(const QString& rest) {
    static const QString deployments = QStringLiteral("/openai/deployments/");
    static const QString completions = QStringLiteral("/chat/completions");
    static const QString models = QStringLiteral("/models/");
    static const QString generate = QStringLiteral(":generateContent");
    // Two dialects share this ending, and the deployments segment tells them apart. For
    // "/openai/deployments/demo/chat/completions" `from` is 20 and the length 41 - 17 - 20 = 4,
    // which leaves "demo".
    if (rest.endsWith(completions)) {
        const qsizetype at = rest.indexOf(deployments);
        if (at < 0)
            return Addressed{LlmDialect::chatCompletions, {}};
        const qsizetype from = at + deployments.size();
        return Addressed{LlmDialect::azure, rest.mid(from, rest.size() - completions.size() - from)};
    }
    // Only the ending is compared, so a version segment such as "/v1" may come before it.
    if (rest.endsWith(u"/messages"_s))
        return Addressed{LlmDialect::anthropic, {}};
    if (rest.endsWith(generate) && rest.contains(models)) {
        // The model is what stands between "/models/" and ":generateContent". A path ending in
        // ":streamGenerateContent" does not match and gets the 404 for unknown endpoints.
        const qsizetype from = rest.indexOf(models) + models.size();
        return Addressed{LlmDialect::gemini, rest.mid(from, rest.size() - generate.size() - from)};
    }
    if (rest.endsWith(u"/api/chat"_s))
        return Addressed{LlmDialect::ollama, {}};
    return std::nullopt;
}

std::optional<Refused> readBody(LlmDialect dialect, const QJsonObject& body, LlmPrompt& prompt) {
    switch (dialect) {
    case LlmDialect::chatCompletions:
        return readChatBody(body, prompt, true);
    case LlmDialect::azure:
        return readChatBody(body, prompt, false);
    case LlmDialect::anthropic:
        return readAnthropicBody(body, prompt);
    case LlmDialect::gemini:
        return readGeminiBody(body, prompt);
    case LlmDialect::ollama:
        return readOllamaBody(body, prompt);
    }
    return std::nullopt;
}

// `serial` makes the ids differ from one answer to the next, except for Ollama, whose reply has
// none. `truncated` becomes each dialect's own stop reason, which is how a client learns that the
// text was cut.
Reply answerIn(LlmDialect dialect, const LlmPrompt& prompt, const QString& text, bool truncated,
               qint64 serial) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    switch (dialect) {
    case LlmDialect::chatCompletions:
    case LlmDialect::azure:
        return jsonReply(Json{
            {u"id"_s, QStringLiteral("chatcmpl-standin-%1").arg(serial)},
            {u"object"_s, u"chat.completion"_s},
            {u"created"_s, now},
            {u"model"_s, prompt.model},
            {u"choices"_s,
             QJsonArray{Json{{u"index"_s, 0},
                             {u"message"_s, Json{{u"role"_s, u"assistant"_s}, {u"content"_s, text}}},
                             {u"finish_reason"_s, truncated ? u"length"_s : u"stop"_s}}}},
        });
    case LlmDialect::anthropic:
        return jsonReply(Json{
            {u"id"_s, QStringLiteral("msg_standin_%1").arg(serial)},
            {u"type"_s, u"message"_s},
            {u"role"_s, u"assistant"_s},
            {u"model"_s, prompt.model},
            {u"content"_s, QJsonArray{Json{{u"type"_s, u"text"_s}, {u"text"_s, text}}}},
            {u"stop_reason"_s, truncated ? u"max_tokens"_s : u"end_turn"_s},
            {u"stop_sequence"_s, QJsonValue::Null},
        });
    case LlmDialect::gemini:
        return jsonReply(Json{
            {u"candidates"_s,
             QJsonArray{Json{{u"content"_s, Json{{u"parts"_s, QJsonArray{Json{{u"text"_s, text}}}},
                                                 {u"role"_s, u"model"_s}}},
                             {u"finishReason"_s, truncated ? u"MAX_TOKENS"_s : u"STOP"_s},
                             {u"index"_s, 0}}}},
            {u"modelVersion"_s, prompt.model},
            {u"responseId"_s, QStringLiteral("standin-%1").arg(serial)},
        });
    case LlmDialect::ollama:
        return jsonReply(Json{
            {u"model"_s, prompt.model},
            {u"created_at"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
            {u"message"_s, Json{{u"role"_s, u"assistant"_s}, {u"content"_s, text}}},
            {u"done"_s, true},
            {u"done_reason"_s, truncated ? u"length"_s : u"stop"_s},
        });
    }
    return jsonReply(Json{});
}

// One word a token: an answer longer than the budget stops there, as a real model would.
std::pair<QString, bool> withinBudget(const QString& text, qint64 maxTokens) {
    // Only spaces separate words, so two words joined by a line break count as one.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Text that fits is returned untouched, with its spacing. A cut one is joined again with
    // single spaces: "one two three" with a budget of 2 becomes "one two" and true.
    if (maxTokens <= 0 || words.size() <= maxTokens)
        return {text, false};
    return {words.mid(0, qsizetype(maxTokens)).join(QLatin1Char(' ')), true};
}

Reply respond(StandInLlm::State& state, const QString& prefix, const ReceivedRequest& request) {
    const auto target = addressed(request.path.mid(prefix.size()));
    // Without a dialect there is no particular error shape to follow, so this reply is a generic
    // one.
    if (!target)
        return jsonReply(Json{{u"error"_s, u"no such endpoint"_s}}, 404);
    const LlmDialect dialect = target->dialect;
    if (request.method != "POST")
        return refusal(dialect, 405, QStringLiteral("Method not allowed"));
    // A prefix test, so that "application/json; charset=utf-8" passes too.
    if (!request.header("Content-Type").startsWith("application/json"))
        return refusal(dialect, 415, QStringLiteral("Content-Type must be application/json"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return refusal(dialect, 400, QStringLiteral("The body is not a JSON object"));

    LlmPrompt prompt;
    prompt.dialect = dialect;
    // Set before the body is read: readModel overwrites it in the dialects that name the model
    // there, and Azure and Gemini keep it.
    prompt.model = target->modelInPath;
    // The body is checked before the key, so a request that is wrong in both gets the complaint
    // about its body.
    if (auto refused = readBody(dialect, document.object(), prompt))
        return refusal(dialect, refused->status, refused->message);
    if (auto refused = checkKey(dialect, request, state.requiredKey))
        return refusal(dialect, refused->status, refused->message);
    // Only requests that passed all the checks are recorded and numbered. One that then gets a
    // queued error status is still among them.
    state.prompts.push_back(prompt);
    const qint64 serial = ++state.answered;

    if (!state.queued.empty()) {
        // Copied, not referenced, because pop_front destroys the element.
        const LlmAnswer answer = state.queued.front();
        state.queued.pop_front();
        // A raw body goes out as it is, with its own status and headers, and takes precedence over
        // the other two forms. Queued text is not cut to the prompt's budget; its truncated flag
        // is whatever the test set.
        Reply reply =
            answer.rawBody         ? Reply{answer.status, "application/json", *answer.rawBody, answer.headers}
            : answer.status != 200 ? refusal(dialect, answer.status, answer.text)
                                   : answerIn(dialect, prompt, answer.text, answer.truncated, serial);
        reply.delay = answer.delay;
        return reply;
    }
    QString text;
    // The first matching rule ends the search and fills `text`. The result tells whether a rule
    // matched, not whether its text has content, so a rule may answer with an empty string.
    const auto known = [&](const std::vector<LlmPromptRule>& rules) {
        for (const auto& rule : rules)
            if (rule.matches(prompt)) {
                text = rule.answer(prompt);
                return true;
            }
        return false;
    };
    // Added rules are tried before the known prompts, so a test can override a built-in answer.
    if (!known(state.rules) && !known(knownLlmPrompts()))
        text = plausibleLlmAnswer(prompt);
    const auto [cut, truncated] = withinBudget(text, prompt.maxTokens);
    return answerIn(dialect, prompt, cut, truncated, serial);
}

// Missing fields, and ones of the wrong type, fall back to an empty text, not truncated, status
// 200 and no delay; a status sent as the string "500" therefore counts as 200.
LlmAnswer answerFrom(const QJsonObject& object) {
    LlmAnswer answer;
    answer.text = object.value(u"text"_s).toString();
    answer.truncated = object.value(u"truncated"_s).toBool();
    answer.status = object.value(u"status"_s).toInt(200);
    answer.delay = std::chrono::milliseconds(object.value(u"delayMs"_s).toInt());
    return answer;
}

} // namespace

// Searches from the end, because a conversation may hold several user turns. Without one the
// result is an empty string.
QString LlmPrompt::lastUserText() const {
    for (auto turn = messages.rbegin(); turn != messages.rend(); ++turn)
        if (turn->first == u"user"_s)
            return turn->second;
    return QString();
}

StandInLlm::StandInLlm(StandInServer& server, const QString& prefix)
    : state_(std::make_shared<State>()) {
    // The handler holds its own copies of the pointer and the prefix, so it keeps working after
    // this object is gone.
    server.addRoute(prefix, [state = state_, prefix](const ReceivedRequest& request) {
        return respond(*state, prefix, request);
    });
    server.addRoute(
        QStringLiteral("/control/llm"),
        [state = state_](const ReceivedRequest& request) {
            const QJsonDocument document = QJsonDocument::fromJson(request.body);
            if (request.method != "POST" || !document.isObject())
                return Reply{400, "text/plain", "POST a JSON object: text, truncated, status, delayMs", {}};
            // Joins the same queue that queue() fills, behind whatever already waits there.
            state->queued.push_back(answerFrom(document.object()));
            return Reply{200, "text/plain", "queued", {}};
        },
        Logging::unrecorded);
}

// Each queued answer serves one accepted request, in the order they were added; refused requests
// use none up.
void StandInLlm::queue(LlmAnswer answer) {
    state_->queued.push_back(std::move(answer));
}

// Replaces any key set before and applies from the next request on.
void StandInLlm::requireKey(QString key) {
    state_->requiredKey = std::move(key);
}

// Rules are tried in the order they were added, so a later one cannot override an earlier one that
// matches the same prompt.
void StandInLlm::addRule(LlmPromptRule rule) {
    state_->rules.push_back(std::move(rule));
}

// This is the live list, not a copy: later requests append to it, which can invalidate references
// to its elements.
const std::vector<LlmPrompt>& StandInLlm::prompts() const {
    return state_->prompts;
}

// The local object is destroyed on return, but the routes it registered stay and keep the state
// alive.
void addLlmRoute(StandInServer& server) {
    StandInLlm llm(server);
}

} // namespace tavlin::standins
