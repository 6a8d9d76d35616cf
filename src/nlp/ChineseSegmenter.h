#pragma once
// Chinese words by the most probable path through a frequency dictionary (jieba's dict.txt: word,
// frequency, class), which this program's own review vocabulary extends. Traditional text is segmented
// through its Simplified form; a word's lemma is that Simplified form. Latin words inside are read as
// English. Immutable once loaded; safe from any thread.

#include "nlp/TaggedWord.h"

#include <QHash>
#include <QString>
#include <vector>

namespace tavlin {

class ChineseSegmenter {
public:
    // Loads the dictionary file; without one every ideograph is a word of its own.
    explicit ChineseSegmenter(const QString& dictionaryPath);
    static const ChineseSegmenter& shared();

    bool hasDictionary() const { return total_ > 0; }
    std::vector<TaggedWord> tag(const QString& text) const;

private:
    struct Entry {
        double frequency = 0;
        QString lexicalClass;
    };

    void addReviewVocabulary();
    void segmentIdeographs(const QString& run, std::vector<TaggedWord>& into) const;

    QHash<QString, Entry> words_;
    double total_ = 0;
    qsizetype longest_ = 1;
};

} // namespace tavlin
