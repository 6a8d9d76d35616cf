// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Word vectors by language, loaded on first use and kept while the store lives. Only English has a
// vector file; a language whose vectors are not there leaves nothing behind, so a later call looks again.
// The lock guards the map only; it is never held while a file loads.

#include "nlp/WordVectors.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

namespace tavlin {

class NLPEmbeddingStore {
public:
    // The file of a language's vectors; empty for a language that has none.
    using PathOfLanguage = std::function<QString(const QString& languageCode)>;

    explicit NLPEmbeddingStore(PathOfLanguage pathOfLanguage);
    // English vectors from the file the set-up converts (see TAVLIN_ENGLISH_VECTORS), no others.
    static PathOfLanguage systemFiles();

    std::shared_ptr<const WordVectors> embedding(const QString& languageCode);

private:
    PathOfLanguage pathOfLanguage_;
    std::mutex lock_;
    QHash<QString, std::shared_ptr<const WordVectors>> cache_;
};

} // namespace tavlin
