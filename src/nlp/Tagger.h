// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The words of a text with their classes and lemmas, by the tools of its language: English by WordNet,
// Chinese by its frequency dictionary, Japanese by MeCab, French, Spanish, Portuguese and Italian by the
// translation data's analysers and taggers, any other language (or one whose tagger is missing) by ICU word
// breaks without classes. With no language, the writing system chooses. Spaces and punctuation are left out.
// `read` tells a language whose own tools cannot be had now from one that has none.

#include "nlp/TaggedWord.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavlin {

class ChineseSegmenter;
class EnglishTagger;

class Tagger {
public:
    struct Reading {
        std::vector<std::vector<TaggedWord>> words; // of each text; none when unread
        // The language ("es") whose own tools could not be had now, so that the texts were not read: read
        // without classes, their little words would stand for topics.
        std::optional<QString> unreadLanguage;
    };

    Tagger(const EnglishTagger& english, const ChineseSegmenter& chinese);

    std::vector<TaggedWord> tag(const QString& text, const QString& languageCode) const;
    // The words of each text. Taggers that run as a separate pipeline read all the texts in one request, so
    // callers with many texts of one language hand them over together.
    std::vector<std::vector<TaggedWord>> tagEach(const QStringList& texts, const QString& languageCode) const;
    // As `tagEach`, but a language whose tools of its own cannot be had now leaves the texts unread.
    Reading read(const QStringList& texts, const QString& languageCode) const;

private:
    std::vector<TaggedWord> tagOne(const QString& text, const QString& languageCode) const;

    const EnglishTagger* english_;
    const ChineseSegmenter* chinese_;
};

} // namespace tavlin
