// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// English word classes and lemmas from WordNet's index files and exception lists, with closed-class word
// lists for the function words WordNet leaves out and a little context from the word before. A word that
// WordNet does not know is a noun. The files are read on first use; immutable once loaded; safe from any
// thread.

#include "nlp/TaggedWord.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavlin {

class EnglishTagger {
public:
    // Reads the WordNet files of the folder when first asked; with none readable every open-class word
    // reads as a noun.
    explicit EnglishTagger(QString wordNetFolder);
    // Where the system's WordNet is.
    static QString systemFolder();

    bool hasDictionary() const { return !dictionary().index.empty(); }
    std::vector<TaggedWord> tag(QStringView text) const;

private:
    enum Pos { noun, verb, adjective, adverb, posCount };
    struct Reading {
        std::array<float, posCount> weight{}; // how often WordNet's tagged corpus saw each class; 0: none
    };
    // What a word is on its own, before the word in front of it is considered.
    struct Analysis {
        QString closedClass; // a function word's class; empty for open-class words
        std::array<QString, posCount> lemmas;
        std::array<float, posCount> score{};
        QString unknownLemma; // for a word WordNet does not know
        bool isTo = false;
        bool isDeterminer = false;
        bool isPronoun = false;
        bool isBeForm = false;
        bool isModal = false;
        bool isDegreeWord = false;
        bool isPastParticiple = false; // ends in "-ed"
        // "amazing", "annoyed": WordNet lists the written form as an adjective.
        bool isParticipleAdjective = false;
    };

    struct Dictionary {
        std::unordered_map<std::string, Reading> index;
        std::array<std::unordered_map<std::string, std::string>, posCount> exceptions;
    };

    const Dictionary& dictionary() const;
    Analysis analyse(const std::string& word) const;
    const Analysis& analysis(const QString& lowerWord) const;
    static std::pair<QString, QString> choose(const Analysis& word, const Analysis* previous,
                                              bool previousWasAdjective);
    static void loadIndex(const QString& path, Pos pos, Dictionary& into);
    static void loadExceptions(const QString& path, Pos pos, Dictionary& into);
    std::array<std::string, posCount> lemmas(const std::string& word) const;
    float weight(const std::string& lemma, Pos pos) const;

    QString folder_;
    // Tells this tagger's memo of analysed words from that of one that lived at the same address before.
    std::uint64_t identity_;
    mutable std::once_flag loading_;
    mutable Dictionary dictionary_;
};

} // namespace tavlin
