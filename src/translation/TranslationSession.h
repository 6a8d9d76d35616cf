// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A translator bound to one target language, handed by a translation task to the model it runs. One text
// at a time, or a batch whose answers carry their requests' identifiers. Throws TranslationError or
// Cancelled.

#include "core/Task.h"
#include "translation/TranslationService.h"

#include <QString>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

struct TranslationRequest {
    QString sourceText;
    std::optional<QString> clientIdentifier;
};

struct TranslationResponse {
    QString targetText;
    std::optional<QString> clientIdentifier;
    friend bool operator==(const TranslationResponse&, const TranslationResponse&) = default;
};

class TranslationSession {
public:
    TranslationSession(TranslationService::Engine engine, QString target)
        : engine_(std::move(engine))
        , target_(std::move(target)) {}

    // The interface language code the session translates into.
    const QString& target() const { return target_; }

    Task<TranslationResponse> translate(QString text, std::stop_token token) const;
    // One answer per request, in order; the first failure ends the batch.
    Task<std::vector<TranslationResponse>> translations(std::vector<TranslationRequest> requests,
                                                        std::stop_token token) const;

private:
    TranslationService::Engine engine_;
    QString target_;
};

} // namespace tavlin
