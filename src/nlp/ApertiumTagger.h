// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// French, Spanish, Portuguese and Italian words with their classes and lemmas, by the morphological
// analyser and tagger of the installed translation data. One pipeline of the two programs runs per language
// for the life of the process and reads every text sent to it; a request of many pieces is one round trip,
// written and read at the same time so that no pipe fills. Safe from any thread: requests to one language
// take turns. When a program or a data file is missing, or the pipeline dies, the language has no tagger
// for a while and says so once in the log; a request after the pause (on the shared clock) starts the
// pipeline again. Pieces already read are remembered, so a review set read again (another mode, a refresh,
// the daily radar) costs no second reading.

#include "nlp/TaggedWord.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace tavlin {

class ApertiumTagger {
public:
    struct Files {
        QString analyser; // the language's .automorf.bin
        QString model;    // the tagger's .prob
    };

    // After a failure the pipeline is started again for the first request this long after it.
    static constexpr std::chrono::seconds retryPause{30};

    // A tagger of the language ("fr", "es", "pt" or "it") over the given files, started on first use.
    ApertiumTagger(QString language, Files files);
    ~ApertiumTagger();
    ApertiumTagger(const ApertiumTagger&) = delete;
    ApertiumTagger& operator=(const ApertiumTagger&) = delete;

    // The shared tagger of a language code ("fr", "es-419", "pt-BR", "it"), or null for other languages.
    static ApertiumTagger* forLanguage(const QString& languageCode);

    // "fr", "es", "pt" or "it".
    const QString& language() const { return language_; }

    // The words of each piece, or nothing when the language has no working tagger now.
    std::optional<std::vector<std::vector<TaggedWord>>> tag(const QStringList& pieces);

private:
    class Pipeline;
    std::optional<std::vector<std::vector<TaggedWord>>> readPieces(const QStringList& pieces);
    bool ensureStarted();
    void fail(const QString& why);

    QString language_;
    Files files_;
    std::mutex mutex_;
    std::unique_ptr<Pipeline> pipeline_;
    std::optional<QDateTime> retryAt_; // set while the tagger is failing
    bool failing_ = false;
    std::mutex memoMutex_;
    QHash<QString, std::vector<TaggedWord>> memo_;
};

} // namespace tavlin
