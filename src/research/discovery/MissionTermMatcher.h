// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The one rule by which a search term, a constraint's signal or an excluded trait is found in an app's
// text, with the terms prepared once so that many texts can be tested against them.
//
// Texts are in the search form (lower case, Traditional Chinese folded to Simplified). A term is folded
// the same way; one of fewer than 2 characters never matches. A term with characters outside ASCII
// matches where it occurs, white space ignored on both sides. An ASCII term matches where its singular or
// plural form (of at least 3 characters) stands as a whole word; under the lenient rule it also matches
// where one of its distinctive words does, so that "habit tracker" is found in a text about a "tracker".
// Immutable once built; safe to share between threads.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavlin {

enum class MissionMatchRule {
    lenient,     // search terms and excluded traits
    wholePhrase, // product-form signals: the phrase itself, never its single words
};

class MissionTermMatcher {
public:
    MissionTermMatcher() = default;
    explicit MissionTermMatcher(const std::vector<QString>& terms,
                                MissionMatchRule rule = MissionMatchRule::lenient);

    // Adds a term; its position in the results is the number of terms added before it.
    void add(const QString& term, MissionMatchRule rule);
    std::size_t size() const { return terms_.size(); }

    // For each term in order, whether it occurs in the text. Reads the text once for all the terms.
    std::vector<bool> matches(QStringView searchText) const;

private:
    // One way for an ASCII term to be present: a phrase standing as a whole word, and the words it is made
    // of, each of which must then be a word of the text.
    struct Alternative {
        QString phrase;
        std::vector<std::size_t> words; // the numbers of its words in words_
        bool isSingleWord = false;
    };
    struct PreparedTerm {
        QString compactKey; // for a term with characters outside ASCII: the folded key without white space
        std::vector<Alternative> alternatives;
    };

    std::size_t wordIndex(QStringView word);
    void addAlternative(PreparedTerm& term, const QString& phrase);

    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view word) const {
            return std::hash<std::u16string_view>{}(word);
        }
    };

    std::vector<PreparedTerm> terms_;
    std::unordered_map<std::u16string, std::size_t, WordHash, std::equal_to<>> words_;
    std::uint64_t wordLengths_ = 0; // bit n: a word of length n (63: longer)
    bool needsCompact_ = false;
    bool needsWords_ = false;
};

} // namespace tavlin
