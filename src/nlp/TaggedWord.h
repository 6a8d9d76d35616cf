// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One word of a tagged text: the word as written, its lemma (the word itself when there is none) and its
// lexical class ("Noun", "Verb", "Adjective", "Adverb", "Conjunction", ...), empty when it has none. Where
// the language negates a word around it or after it (French "ne marche pas", Japanese "表示されない"), the
// tagger gives the negated word as it reads in a phrase.

#include <QString>

namespace tavlin {

struct TaggedWord {
    QString word;
    QString lemma;
    QString lexicalClass;
    QString negated; // empty when the word is not negated that way
};

} // namespace tavlin
