// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Translates one text on this computer into an interface language. The text's language is guessed first;
// a text already in the target language comes back unchanged. Apertium serves the pairs it has; any other
// pair goes to an LLM that runs on this computer. With neither, or when the translator fails, the call
// throws TranslationError: the text is never handed back as its own translation.

#include "core/Task.h"
#include "translation/ApertiumTranslator.h"
#include "translation/LocalLLMTranslator.h"

#include <QString>
#include <functional>
#include <optional>
#include <stop_token>

namespace tavlin {

class TranslationService {
public:
    // What the translation sessions call: the text and the target code; throws or gives the translation.
    using Engine = std::function<Task<QString>(QString text, QString target, std::stop_token token)>;

    TranslationService(ApertiumTranslator apertium, LocalLLMTranslator llm);

    // Whether two language codes name one language: "pt" and "pt-BR" do; "zh-Hans" and "zh-Hant" don't.
    static bool sameLanguage(const QString& a, const QString& b);
    // "pt-BR" → "pt"; Chinese keeps its script ("zh-Hant").
    static QString baseLanguage(const QString& code);

    Task<QString> translate(QString text, QString target, std::stop_token token) const;
    // This service as the sessions' engine; the service must outlive the sessions.
    Engine engine() const;

private:
    ApertiumTranslator apertium_;
    LocalLLMTranslator llm_;
};

} // namespace tavlin
