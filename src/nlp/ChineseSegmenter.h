#pragma once
// Chinese words by the most probable path through a frequency dictionary (ChineseDictionary), which this
// program's own review vocabulary extends. Traditional text is segmented
// through its Simplified form; a word's lemma is that Simplified form. Latin words inside are read as
// English. Immutable once loaded; safe from any thread.

#include "nlp/ChineseDictionary.h"
#include "nlp/TaggedWord.h"

#include <QHash>
#include <QString>
#include <vector>

namespace tavlin {

class ChineseSegmenter {
public:
    // Without a dictionary every ideograph is a word of its own.
    explicit ChineseSegmenter(ChineseDictionary dictionary);
    // Reads the text dictionary at `dictionaryPath`.
    explicit ChineseSegmenter(const QString& dictionaryPath);
    static const ChineseSegmenter& shared();

    bool hasDictionary() const { return !dictionary_.isEmpty(); }
    bool isMapped() const { return dictionary_.isMapped(); }
    std::vector<TaggedWord> tag(const QString& text) const;

private:
    void addReviewVocabulary();
    void segmentIdeographs(const QString& run, std::vector<TaggedWord>& into) const;

    ChineseDictionary dictionary_;
};

} // namespace tavlin
