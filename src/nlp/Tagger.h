#pragma once
// The words of a text with their classes and lemmas, by the tools of its language: English by WordNet,
// Chinese by its frequency dictionary, Japanese by MeCab, any other language by ICU word breaks without
// classes. With no language, the writing system chooses. Spaces and punctuation are left out.

#include "nlp/TaggedWord.h"

#include <QString>
#include <vector>

namespace tavlin::Tagger {

std::vector<TaggedWord> tag(const QString& text, const QString& languageCode);

} // namespace tavlin::Tagger
