// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/IntentPlanLLM.h"

#include "core/JsonCodec.h"
#include "llm/LLMClient.h"
#include "research/discovery/MissionGenreVocabulary.h"
#include "research/planning/MissionPromptLibrary.h"

namespace tavlin::IntentPlanLLM {

namespace {

// Turns loosely formed model replies into typed values, and asks the one short category question.
// rescueCategories() sends the request and hands the reply to decodeCategories(), which keeps only
// names the genre vocabulary knows. Unreadable text and failed requests come back as empty
// results, while a cancelled request still throws.
constexpr std::size_t categoryLimit = 3;
constexpr int rescueTokens = 200;

// JSON that parses but is not an object, such as a bare array, counts as unreadable too.
std::optional<boost::json::object> replyObject(const QString& reply) {
    auto parsed = json::parseAnswer(reply);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    return std::move(parsed->get_object());
}

QString textOf(const boost::json::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The member as a list of texts; none when it is missing or anything in it is not text.
std::optional<std::vector<QString>> texts(const boost::json::object& object, std::string_view key) {
    const auto* member = object.if_contains(key);
    if (!member || !member->is_array())
        return std::nullopt;
    std::vector<QString> names;
    for (const auto& entry : member->get_array()) {
        if (!entry.is_string())
            return std::nullopt;
        names.push_back(textOf(entry.get_string()));
    }
    return names;
}

} // namespace

std::optional<ResearchExecutionPlan> decode(const QString& reply) {
    return json::decodeAnswer<ResearchExecutionPlan>(reply);
}

std::vector<QString> decodeCategories(const QString& reply) {
    const auto object = replyObject(reply);
    if (!object)
        return {};
    std::vector<QString> raw;
    // A list with one entry that is not text is rejected whole, and "category" is tried instead.
    // An empty list is still a list: it gives no names, and "category" is not looked at.
    if (auto listed = texts(*object, "categories"))
        raw = std::move(*listed);
    else if (const auto* single = object->if_contains("category"); single && single->is_string())
        raw = {textOf(single->get_string())};
    std::vector<QString> names;
    for (const QString& name : raw) {
        // The limit counts accepted names, so unknown or repeated ones take up no place: of five
        // different names with two unknown, the other three are all kept.
        if (names.size() >= categoryLimit)
            break;
        const QString trimmed = name.trimmed();
        if (!MissionGenreVocabulary::genreID(trimmed))
            continue;
        // The first spelling wins; a later one that differs only in case is dropped.
        const bool repeated = std::any_of(names.begin(), names.end(), [&](const QString& taken) {
            return taken.compare(trimmed, Qt::CaseInsensitive) == 0;
        });
        if (!repeated)
            names.push_back(trimmed);
    }
    return names;
}

// The texts and the configuration are taken by value because the coroutine may outlive the
// caller's arguments while it is suspended. `http` is a reference and has to live until the task
// ends.
Task<std::optional<std::vector<QString>>> rescueCategories(QString prompt, QString region,
                                                           LLMConfiguration configuration, HttpClient& http,
                                                           std::stop_token token) {
    const LLMClient client(std::move(configuration), http);
    QString reply;
    try {
        const LLMCompletion completion = co_await client.send(
            {{LLMChatMessage::Role::system, MissionPromptLibrary::categoryRescueSystemPrompt()},
             {LLMChatMessage::Role::user, MissionPromptLibrary::categoryRescueUserPrompt(prompt, region)}},
            rescueTokens, 0.0, token);
        // Cancellation has to be caught ahead of the catch-all, or a cancelled mission would look
        // like a failed request and planning would go on.
        reply = completion.text;
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        co_return std::nullopt;
    }
    std::vector<QString> names = decodeCategories(reply);
    // Thanks to this check a returned list has at least one name.
    if (names.empty())
        co_return std::nullopt;
    co_return names;
}

} // namespace tavlin::IntentPlanLLM
