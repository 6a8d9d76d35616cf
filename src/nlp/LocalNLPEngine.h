// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The on-device text engine: cleaning, language guess, content-word tokens with class and lemma, topic
// phrases of up to three content words with negations attached, and word similarity by vectors. An
// immutable value; every operation is pure and may run on any thread at the same time.

#include "nlp/TaggedWord.h"
#include "nlp/Tagger.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavlin {

class NLPEmbeddingStore;

struct NLPToken {
    QString text;         // the lower-case lemma or word
    QString lexicalClass; // "Noun", "Verb", "Adjective", or "Word" when no class was found
    QString language;     // BCP 47 code, "und" when none was guessed

    friend bool operator==(const NLPToken&, const NLPToken&) = default;
};

size_t qHash(const NLPToken& token, size_t seed = 0);

// The topic phrases of one text, or the language whose tools could not read it now.
struct NLPTextPhrases {
    QStringList phrases;
    std::optional<QString> unreadLanguage; // "es": then no phrases

    friend bool operator==(const NLPTextPhrases&, const NLPTextPhrases&) = default;
};

class LocalNLPProviding {
public:
    virtual ~LocalNLPProviding() = default;
    virtual std::optional<QString> detectLanguage(const QString& text) const = 0;
    virtual std::vector<NLPToken> extractTokens(const QString& text,
                                                const QSet<QString>& customStopwords) const = 0;
    virtual QStringList extractPhrases(const QString& text, const QSet<QString>& customStopwords) const = 0;
    virtual QStringList extractTopicPhrases(const QString& text,
                                            const QSet<QString>& customStopwords) const = 0;
    virtual std::optional<double> semanticSimilarity(const QString& wordA, const QString& wordB,
                                                     const QString& language) const = 0;
    virtual QStringList nearestNeighbors(const QString& word, const QString& language,
                                         int maximumCount) const {
        Q_UNUSED(word);
        Q_UNUSED(language);
        Q_UNUSED(maximumCount);
        return {};
    }
};

class LocalNLPEngine final : public LocalNLPProviding {
public:
    // Words and their classes come from `tagger`, vectors from `embeddings`; ignores the full stopword list
    // plus `customStopwords`.
    LocalNLPEngine(Tagger tagger, NLPEmbeddingStore& embeddings, const QSet<QString>& customStopwords = {});

    const QSet<QString>& stopwords() const { return stopwords_; }

    std::optional<QString> detectLanguage(const QString& text) const override;
    std::vector<NLPToken> extractTokens(const QString& text,
                                        const QSet<QString>& customStopwords) const override;
    QStringList extractPhrases(const QString& text, const QSet<QString>& customStopwords) const override;
    QStringList extractTopicPhrases(const QString& text, const QSet<QString>& customStopwords) const override;
    // The phrases of every clause in order of first appearance; with `collapseSingletons`, runs of one word
    // give way to longer ones and generic words are trimmed from the ends.
    QStringList phrases(const QString& text, const QSet<QString>& customStopwords,
                        bool collapseSingletons) const;
    // The phrases of each text, as `phrases` gives them; the texts of one language are tagged together.
    std::vector<QStringList> phrasesOfEach(const QStringList& texts, const QSet<QString>& customStopwords,
                                           bool collapseSingletons) const;
    // As `phrasesOfEach`, but a text whose language has tools of its own that cannot be had now is left
    // unread, where `phrasesOfEach` reads its words without classes.
    std::vector<NLPTextPhrases> readPhrasesOfEach(const QStringList& texts,
                                                  const QSet<QString>& customStopwords,
                                                  bool collapseSingletons) const;
    std::optional<double> semanticSimilarity(const QString& wordA, const QString& wordB,
                                             const QString& language) const override;
    QStringList nearestNeighbors(const QString& word, const QString& language,
                                 int maximumCount) const override;

    static QString clean(const QString& text);
    static QStringList clauseSlices(const QString& text);
    static bool isMeaningful(const QString& word);

private:
    std::vector<NLPTextPhrases> phrasesOfEach(const QStringList& texts, const QSet<QString>& customStopwords,
                                              bool collapseSingletons, bool readUnclassed) const;
    QStringList clausePhrases(const std::vector<TaggedWord>& words, const QString& language,
                              const QString& clause, const QSet<QString>& ignored,
                              bool collapseSingletons) const;
    QStringList singleWords(const std::vector<TaggedWord>& words, const QString& separator,
                            const QSet<QString>& ignored) const;
    bool isIgnored(const QString& word, const QSet<QString>& custom) const;

    Tagger tagger_;
    NLPEmbeddingStore* embeddings_;
    QSet<QString> stopwords_;
};

} // namespace tavlin
