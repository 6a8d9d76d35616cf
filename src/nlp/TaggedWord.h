#pragma once
// One word of a tagged text: the word as written, its lemma (the word itself when there is none) and its
// lexical class ("Noun", "Verb", "Adjective", "Adverb", "Conjunction", ...), empty when it has none.

#include <QString>

namespace tavlin {

struct TaggedWord {
    QString word;
    QString lemma;
    QString lexicalClass;
};

} // namespace tavlin
