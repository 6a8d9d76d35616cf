// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What a screen attaches to a translation model: while the model's configuration is there, every new value
// of it (set, renewed or invalidated) stops the run under way and starts the model's translate() again
// with a fresh session for the configuration's target. Nothing runs while it is absent. Destroying the
// task stops its run; keep the task no longer than its model.

#include "core/TaskScope.h"
#include "translation/TranslationConfiguration.h"
#include "translation/TranslationService.h"
#include "translation/TranslationSession.h"

#include <QObject>
#include <functional>
#include <optional>

namespace tavlin {

class BulkTranslationModel;
class TranslationModel;

class TranslationTask : public QObject {
    Q_OBJECT

public:
    using Action = std::function<Task<void>(TranslationSession, std::stop_token)>;

    TranslationTask(Action action, TranslationService::Engine engine, QObject* parent = nullptr);
    // Follows the model's configuration from now on.
    static TranslationTask* attach(TranslationModel& model, TranslationService::Engine engine,
                                   QObject* parent);
    static TranslationTask* attach(BulkTranslationModel& model, TranslationService::Engine engine,
                                   QObject* parent);

    void setConfiguration(const std::optional<TranslationConfiguration>& configuration);
    int runs() const { return runs_; }

private:
    Action action_;
    TranslationService::Engine engine_;
    std::optional<TranslationConfiguration> configuration_;
    TaskScope scope_;
    int runs_ = 0;
};

} // namespace tavlin
