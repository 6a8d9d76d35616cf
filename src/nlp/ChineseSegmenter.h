// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Chinese words by the most probable path through a frequency dictionary (ChineseDictionary), which this
// program's own review vocabulary extends. Traditional text is segmented
// through its Simplified form; a word's lemma is that Simplified form. Latin words inside are read as
// English. The dictionary is loaded on first use; immutable once loaded; safe from any thread.

#include "nlp/ChineseDictionary.h"
#include "nlp/TaggedWord.h"

#include <QHash>
#include <QString>
#include <functional>
#include <mutex>
#include <vector>

namespace tavlin {

class EnglishTagger;

class ChineseSegmenter {
public:
    using DictionarySource = std::function<ChineseDictionary()>;

    // Without a dictionary every ideograph is a word of its own. `english` reads the Latin words.
    ChineseSegmenter(ChineseDictionary dictionary, const EnglishTagger& english);
    // Reads the text dictionary at `dictionaryPath`.
    ChineseSegmenter(const QString& dictionaryPath, const EnglishTagger& english);
    // Loads the dictionary `source` gives when it is first needed.
    ChineseSegmenter(DictionarySource source, const EnglishTagger& english);
    // The table the set-up builds (an installed program carries its own copy), else the text it is built
    // from.
    static ChineseDictionary systemDictionary();

    bool hasDictionary() const { return !dictionary().isEmpty(); }
    bool isMapped() const { return dictionary().isMapped(); }
    std::vector<TaggedWord> tag(const QString& text) const;

private:
    const ChineseDictionary& dictionary() const;
    void addReviewVocabulary() const;
    void segmentIdeographs(const QString& run, std::vector<TaggedWord>& into) const;

    mutable DictionarySource source_; // until the dictionary is loaded
    const EnglishTagger& english_;
    mutable std::once_flag loading_;
    mutable ChineseDictionary dictionary_;
};

} // namespace tavlin
