// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/TextEngine.h"

#include "nlp/ChineseSegmenter.h"
#include "nlp/EnglishTagger.h"
#include "nlp/NLPEmbeddingStore.h"

namespace tavlin::test {
namespace {

// Builds the taggers, the word vectors and the engine as one object and lends out references to
// its parts. Members are built in the order they are declared, and the later ones take the earlier
// ones, so this order must stay.
struct SystemText {
    EnglishTagger english{EnglishTagger::systemFolder()};
    ChineseSegmenter chinese{ChineseSegmenter::systemDictionary, english};
    NLPEmbeddingStore vectors{NLPEmbeddingStore::systemFiles()};
    Tagger tagger{english, chinese};
    LocalNLPEngine engine{tagger, vectors};
};

SystemText& systemText() {
    // Built on the first call, so a test program that never asks for text loads nothing.
    static SystemText text;
    return text;
}

} // namespace

const LocalNLPEngine& textEngine() {
    return systemText().engine;
}

const Tagger& textTagger() {
    return systemText().tagger;
}

NLPEmbeddingStore& wordVectors() {
    return systemText().vectors;
}

} // namespace tavlin::test
