// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "translation/TranslationSession.h"

namespace tavlin {

// Runs texts through the engine with the session's target, checking for a stop after each answer
// so that a late one is dropped. The engine is copied first, so nothing is read from the session
// after the first await.
Task<TranslationResponse> TranslationSession::translate(QString text, std::stop_token token) const {
    const TranslationService::Engine engine = engine_;
    QString translated = co_await engine(std::move(text), target_, token);
    throwIfStopped(token);
    co_return TranslationResponse{std::move(translated), std::nullopt};
}

Task<std::vector<TranslationResponse>>
TranslationSession::translations(std::vector<TranslationRequest> requests, std::stop_token token) const {
    const TranslationService::Engine engine = engine_;
    const QString target = target_;
    std::vector<TranslationResponse> responses;
    responses.reserve(requests.size());
    for (TranslationRequest& request : requests) {
        // One request at a time: the next is sent only after the previous answer is in.
        QString translated = co_await engine(std::move(request.sourceText), target, token);
        throwIfStopped(token);
        responses.push_back({std::move(translated), request.clientIdentifier});
    }
    co_return responses;
}

} // namespace tavlin
