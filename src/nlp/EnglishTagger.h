#pragma once
// English word classes and lemmas from WordNet's index files and exception lists, with closed-class word
// lists for the function words WordNet leaves out and a little context from the word before. A word that
// WordNet does not know is a noun. Immutable once loaded; safe from any thread.

#include "nlp/TaggedWord.h"

#include <QStringView>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavlin {

class EnglishTagger {
public:
    // Loads the WordNet files of the folder; with none readable every open-class word reads as a noun.
    explicit EnglishTagger(const QString& wordNetFolder);
    // The instance over the system's WordNet, loaded on first use.
    static const EnglishTagger& shared();

    bool hasDictionary() const { return !index_.empty(); }
    std::vector<TaggedWord> tag(QStringView text) const;

private:
    enum Pos { noun, verb, adjective, adverb, posCount };
    struct Reading {
        std::array<float, posCount> weight{}; // how often WordNet's tagged corpus saw each class; 0: none
    };
    struct Choice {
        QString lexicalClass;
        std::string lemma;
    };

    void loadIndex(const QString& path, Pos pos);
    void loadExceptions(const QString& path, Pos pos);
    std::array<std::string, posCount> lemmas(const std::string& word) const;
    Choice choose(const std::string& word, const QString& previousClass,
                  const std::string& previousWord) const;
    float weight(const std::string& lemma, Pos pos) const;

    std::unordered_map<std::string, Reading> index_;
    std::array<std::unordered_map<std::string, std::string>, posCount> exceptions_;
};

} // namespace tavlin
