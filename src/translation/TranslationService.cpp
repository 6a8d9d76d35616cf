// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "translation/TranslationService.h"

#include "nlp/LanguageRecognizer.h"
#include "translation/TranslationError.h"

#include <QRegularExpression>

namespace tavlin {

// Routes one text to a translator. translate() guesses the source language, returns the text as it
// is when source and target share a base language, then takes Apertium if it has a route and the
// local LLM if not. engine() wraps that call for the sessions.
TranslationService::TranslationService(ApertiumTranslator apertium, LocalLLMTranslator llm)
    : apertium_(std::move(apertium))
    , llm_(llm) {}

QString TranslationService::baseLanguage(const QString& code) {
    // "zh-TW" and "zh-HK" give "zh-Hant"; a bare "zh" gives "zh-Hans".
    if (code.startsWith(QLatin1String("zh")))
        return code.contains(QLatin1String("Hant")) || code.endsWith(QLatin1String("TW")) ||
                       code.endsWith(QLatin1String("HK"))
                   ? QStringLiteral("zh-Hant")
                   : QStringLiteral("zh-Hans");
    const qsizetype cut = code.indexOf(QRegularExpression(QStringLiteral("[-_]")));
    return (cut < 0 ? code : code.left(cut)).toLower();
}

bool TranslationService::sameLanguage(const QString& a, const QString& b) {
    return baseLanguage(a) == baseLanguage(b);
}

Task<QString> TranslationService::translate(QString text, QString target, std::stop_token token) const {
    throwIfStopped(token);
    const std::optional<QString> source = LanguageRecognizer::dominantLanguage(text);
    if (source && sameLanguage(*source, target))
        co_return text;
    const QString to = baseLanguage(target);
    // An unrecognised source skips Apertium, whose route needs one. A failure in Apertium leaves
    // as an exception and does not fall back to the LLM.
    if (source && apertium_.route(baseLanguage(*source), to))
        co_return co_await apertium_.translate(text, baseLanguage(*source), to, token);
    // Gets the full target code, not the base one, as the language name in the prompt is made from
    // it.
    co_return co_await llm_.translate(text, target, token);
}

TranslationService::Engine TranslationService::engine() const {
    return [this](QString text, QString target, std::stop_token token) {
        return translate(std::move(text), std::move(target), std::move(token));
    };
}

} // namespace tavlin
