// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The on-device text engine on any text: cleaning, language guess, tokens, phrases and sentiment.

#include "FuzzSupport.h"
#include "nlp/LanguageRecognizer.h"
#include "nlp/LocalNLPEngine.h"
#include "nlp/NLPSentimentAnalyzer.h"
#include "tests/support/TextEngine.h"

using namespace tavlin;

// Runs any text through one of three groups of text engine calls, picked by the first byte modulo
// 3: language and clauses, tokens and phrases, or sentiment. The engine is shared between inputs,
// and results are dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const auto input = fuzz::split(data, size, 3);
    const QString text = input.text();
    const LocalNLPEngine& engine = test::textEngine();
    switch (input.kind) {
    // Clauses are cut from cleaned text, so cleaning and slicing are tried as a chain.
    case 0:
        (void)LanguageRecognizer::dominantLanguage(text);
        (void)engine.detectLanguage(text);
        (void)LocalNLPEngine::clauseSlices(LocalNLPEngine::clean(text));
        break;
    case 1:
        (void)engine.extractTokens(text, {});
        (void)engine.extractTopicPhrases(text, {});
        (void)engine.phrases(text, {}, true);
        break;
    default:
        (void)NLPSentimentAnalyzer::analyze(text);
        break;
    }
    return 0;
}
