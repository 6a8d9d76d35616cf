// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/NLPEmbeddingStore.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <atomic>

#ifndef TAVLIN_ENGLISH_VECTORS
#define TAVLIN_ENGLISH_VECTORS ""
#endif

namespace tavlin {
namespace {

QString englishVectorFile() {
    QString configured = QStringLiteral(TAVLIN_ENGLISH_VECTORS);
    if (!configured.isEmpty() && QFileInfo::exists(configured))
        return configured;
    // An installed program carries its own copy in share/tavlin-online; a build tree may have one beside
    // the program.
    const QString programDir = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {programDir + QStringLiteral("/../share/tavlin-online/english-vectors-100d-neighbours.bin"),
          programDir + QStringLiteral("/english-vectors-100d-neighbours.bin")}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return configured;
}

} // namespace

NLPEmbeddingStore::NLPEmbeddingStore(PathOfLanguage pathOfLanguage)
    : pathOfLanguage_(std::move(pathOfLanguage)) {}

NLPEmbeddingStore::PathOfLanguage NLPEmbeddingStore::systemFiles() {
    return
        [](const QString& languageCode) { return languageCode == u"en" ? englishVectorFile() : QString(); };
}

std::shared_ptr<const WordVectors> NLPEmbeddingStore::embedding(const QString& languageCode) {
    {
        const std::lock_guard guard(lock_);
        if (const auto found = cache_.constFind(languageCode); found != cache_.constEnd())
            return *found;
    }
    const QString path = pathOfLanguage_(languageCode);
    if (path.isEmpty())
        return nullptr;
    std::shared_ptr<const WordVectors> loaded = WordVectors::open(path);
    if (!loaded) {
        static std::atomic_bool logged = false;
        if (!logged.exchange(true))
            qCWarning(logNLP) << "No word vectors at" << path << "- topics are not merged by meaning";
    }
    // A missing file is remembered too, so that it is looked for once and not for every phrase.
    const std::lock_guard guard(lock_);
    cache_.insert(languageCode, loaded);
    return loaded;
}

} // namespace tavlin
