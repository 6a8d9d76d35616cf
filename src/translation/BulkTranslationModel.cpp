// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "translation/BulkTranslationModel.h"

#include "core/Numbers.h"
#include "translation/TranslationModel.h"
#include "translation/TranslationStore.h"

namespace tavlin {

// Keeps a queue of texts to translate and works it off in batches. `start` fills `pending_` and
// asks for a run through `requestRun`; `translate`, called by the host's task, takes batches from
// the head and stores the answers. Both work on the same queue and counters, and `start` may run
// while `translate` waits for a batch.
BulkTranslationModel::BulkTranslationModel(TranslationStore& store, QObject* parent)
    : QObject(parent)
    , store_(&store) {}

void BulkTranslationModel::setTranslating(bool on) {
    if (isTranslating_ == on)
        return;
    isTranslating_ = on;
    Q_EMIT changed();
}

void BulkTranslationModel::setFailed(bool on) {
    if (failed_ == on)
        return;
    failed_ = on;
    Q_EMIT changed();
}

void BulkTranslationModel::setProgress(int done, int total) {
    if (done_ == done && total_ == total)
        return;
    done_ = done;
    total_ = total;
    Q_EMIT changed();
}

void BulkTranslationModel::requestRun() {
    // The qualifier is needed: the member of the same name hides the free function.
    tavlin::requestRun(configuration_, store_->currentLanguage());
    Q_EMIT configurationChanged();
}

void BulkTranslationModel::start(const QStringList& texts, const QString& appId, const QString& surface) {
    appId_ = appId;
    surface_ = surface;
    const QStringList missing = store_->untranslated(texts, appId);
    if (isTranslating_) {
        QStringList extra;
        // The batch in flight stays in `pending_` until it is answered, so its texts are not
        // queued twice.
        for (const QString& text : missing)
            if (!pending_.contains(text))
                extra.append(text);
        if (extra.isEmpty())
            return;
        pending_.append(extra);
        // Only the total grows: 4 of 12 done with 3 new texts becomes 4 of 15.
        setProgress(done_, saturatingAdd(total_, int(extra.size())));
        setFailed(false);
        if (configuration_)
            requestRun();
        return;
    }
    if (missing.isEmpty())
        return;
    pending_ = missing;
    setProgress(0, int(missing.size()));
    setFailed(false);
    setTranslating(true);
    requestRun();
}

Task<void> BulkTranslationModel::translate(TranslationSession session, std::stop_token token) {
    setTranslating(true);
    while (!pending_.isEmpty()) {
        // A queue of 23 goes out as 10, 10 and 3.
        const QStringList batch = pending_.mid(0, batchSize);
        std::vector<TranslationRequest> requests;
        for (const QString& text : batch)
            requests.push_back({text, text});
        std::vector<TranslationResponse> responses;
        try {
            responses = co_await session.translations(std::move(requests), token);
        } catch (const Cancelled&) {
            co_return; // superseded by a new run, or the owner is gone: touch nothing
        } catch (const std::exception&) {
            setFailed(true);
            setTranslating(false);
            co_return;
        }
        for (const TranslationResponse& response : responses)
            if (response.clientIdentifier)
                store_->store(response.targetText,
                              TranslationStore::key(appId_, session.target(), *response.clientIdentifier));
        // Removed only after the answers are stored; new texts join at the tail, so the head is
        // still this batch.
        pending_.remove(0, std::min(batch.size(), pending_.size()));
        // Counts the texts sent, not the answers, so a text without an answer still moves the
        // progress on.
        setProgress(saturatingAdd(done_, int(batch.size())), total_);
    }
    setFailed(false);
    setTranslating(false);
}

} // namespace tavlin
