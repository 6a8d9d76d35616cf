// The prompts the stand-in LLM knows, one rule each: a matcher over the request and a builder of the answer.
// New prompts of the program get a rule here; what no rule matches gets a short plausible text.
#include "tests/support/standins/StandInLlm.h"

#include <QStringList>

namespace tavlin::standins {

namespace {

bool isConnectionTest(const LlmPrompt& prompt) {
    return prompt.system.isEmpty() && prompt.messages.size() == 1 &&
           prompt.lastUserText() == QLatin1String("ping");
}

// The first few words of the request, for an answer that visibly belongs to it.
QString gist(const QString& text) {
    QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool longer = words.size() > 8;
    words = words.mid(0, 8);
    QString joined = words.join(QLatin1Char(' '));
    while (!joined.isEmpty() && !joined.back().isLetterOrNumber())
        joined.chop(1);
    return longer ? joined + QStringLiteral("…") : joined;
}

} // namespace

const std::vector<LlmPromptRule>& knownLlmPrompts() {
    static const std::vector<LlmPromptRule> rules{
        {QStringLiteral("connection test"), isConnectionTest,
         [](const LlmPrompt&) { return QStringLiteral("pong"); }},
    };
    return rules;
}

QString plausibleLlmAnswer(const LlmPrompt& prompt) {
    const QString topic = gist(prompt.lastUserText());
    if (topic.isEmpty())
        return QStringLiteral(
            "There is room for a small, focused app here: keep the first version simple and "
            "listen to what early reviews ask for.");
    return QStringLiteral("On “%1”: there is room for a small, focused app. Keep the first version simple, "
                          "price it plainly and listen to what early reviews ask for.")
        .arg(topic);
}

} // namespace tavlin::standins
