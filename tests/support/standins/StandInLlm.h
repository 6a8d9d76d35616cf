// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A stand-in LLM under one prefix (/llm by default) that speaks the provider dialects the program sends:
// OpenAI-style chat completions (also Azure's deployment form), Anthropic messages, Gemini generateContent
// and Ollama's chat. It checks each dialect's key header or parameter and the shape of the body, refusing
// as the real services do, and answers in the dialect's own shape.
//
// What it answers: first whatever a test queued, in order; then the first prompt rule that matches; else a
// short plausible text about the request. Rule answers are cut at the request's token budget (one word a
// token) and then marked truncated.

#include "tests/support/standins/StandInServer.h"

#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavlin::standins {

enum class LlmDialect { chatCompletions, azure, anthropic, gemini, ollama };

// A request as the stand-in understood it.
struct LlmPrompt {
    LlmDialect dialect = LlmDialect::chatCompletions;
    QString model;
    QString system;                                    // every system text, joined with line feeds
    std::vector<std::pair<QString, QString>> messages; // role and text of the other turns, in order
    qint64 maxTokens = 0;

    QString lastUserText() const;
};

struct LlmAnswer {
    QString text;
    bool truncated = false;
    int status = 200; // another status answers with the dialect's error shape, `text` its message
    std::optional<QByteArray> rawBody; // sent as it stands, with `status`, in place of the dialect's shape
    std::chrono::milliseconds delay{0};
    HeaderList headers; // sent with a raw body

    static LlmAnswer saying(QString text) { return {std::move(text), false, 200, std::nullopt, {}, {}}; }
    static LlmAnswer cut(QString text) { return {std::move(text), true, 200, std::nullopt, {}, {}}; }
    static LlmAnswer failing(int status, QString message) {
        return {std::move(message), false, status, {}, {}, {}};
    }
    static LlmAnswer raw(QByteArray body, int status = 200, HeaderList headers = {}) {
        return {{}, false, status, std::move(body), {}, std::move(headers)};
    }
    LlmAnswer after(std::chrono::milliseconds pause) const {
        LlmAnswer later = *this;
        later.delay = pause;
        return later;
    }
};

// One entry of the table of prompts the stand-in knows.
struct LlmPromptRule {
    QString name;
    std::function<bool(const LlmPrompt&)> matches;
    std::function<QString(const LlmPrompt&)> answer;
};

// The rules for the program's own prompts, in the order they are tried.
const std::vector<LlmPromptRule>& knownLlmPrompts();
// What it says to a prompt it does not know.
QString plausibleLlmAnswer(const LlmPrompt& prompt);

class StandInLlm {
public:
    // Serves `prefix` on the server; the server must outlive every request, and the route keeps what it
    // needs alive, so this object may go first.
    explicit StandInLlm(StandInServer& server, const QString& prefix = QStringLiteral("/llm"));

    void queue(LlmAnswer answer);
    // Only this key is accepted from then on; by default any key that is not blank is.
    void requireKey(QString key);
    // Tried before the known prompts.
    void addRule(LlmPromptRule rule);

    // The prompts it has answered, oldest first.
    const std::vector<LlmPrompt>& prompts() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// The stand-in LLM of the stand-in services, with /control/llm to queue answers from another process:
// POST {"text": "...", "truncated": false, "status": 200, "delayMs": 0}.
void addLlmRoute(StandInServer& server);

} // namespace tavlin::standins
