// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Translates a whole list of texts (the reviews on screen) in batches of ten through one session and files
// every answer in the translation store. Texts already translated, empty or repeated are not sent; texts
// that arrive during a run join it. The first translator error ends the run as failed; a stopped call
// changes nothing, and the next run carries on from the head of the queue. GUI thread.

#include "core/Task.h"
#include "translation/TranslationConfiguration.h"
#include "translation/TranslationSession.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <stop_token>

namespace tavlin {

class TranslationStore;

class BulkTranslationModel : public QObject {
    Q_OBJECT

public:
    static constexpr int batchSize = 10;

    explicit BulkTranslationModel(TranslationStore& store, QObject* parent = nullptr);

    bool isTranslating() const { return isTranslating_; }
    bool failed() const { return failed_; }
    int done() const { return done_; }
    int total() const { return total_; }
    const std::optional<TranslationConfiguration>& configuration() const { return configuration_; }
    const QStringList& pending() const { return pending_; }
    const QString& surface() const { return surface_; }

    void start(const QStringList& texts, const QString& appId, const QString& surface);
    // Run by the host's translation task.
    Task<void> translate(TranslationSession session, std::stop_token token);

Q_SIGNALS:
    void changed();
    void configurationChanged();

private:
    void setTranslating(bool on);
    void setFailed(bool on);
    void setProgress(int done, int total);
    void requestRun();

    TranslationStore* store_;
    bool isTranslating_ = false;
    bool failed_ = false;
    int done_ = 0;
    int total_ = 0;
    std::optional<TranslationConfiguration> configuration_;
    QString appId_;
    QString surface_;
    QStringList pending_;
};

} // namespace tavlin
