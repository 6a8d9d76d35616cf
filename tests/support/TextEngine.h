// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The text engine over this computer's dictionaries and word vectors, as the program builds it. Loading
// them takes a while, so the test program builds it once and every test shares it.

#include "nlp/LocalNLPEngine.h"

namespace tavlin {
class NLPEmbeddingStore;
} // namespace tavlin

namespace tavlin::test {

const LocalNLPEngine& textEngine();
// The tagger and the word vectors the engine reads with.
const Tagger& textTagger();
NLPEmbeddingStore& wordVectors();

} // namespace tavlin::test
