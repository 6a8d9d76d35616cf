// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "translation/TranslationTask.h"

#include "translation/BulkTranslationModel.h"
#include "translation/TranslationModel.h"

namespace tavlin {

// Turns configuration changes into runs of an action. attach() ties a model's configurationChanged
// signal to setConfiguration(), which stops the current run and queues a new one. The queued call
// builds a session for the target and spawns the action in the scope.
TranslationTask::TranslationTask(Action action, TranslationService::Engine engine, QObject* parent)
    : QObject(parent)
    , action_(std::move(action))
    , engine_(std::move(engine)) {}

template <class Model>
static TranslationTask* attachTo(Model& model, TranslationService::Engine engine, QObject* parent) {
    auto* task = new TranslationTask(
        [model = &model](TranslationSession session, std::stop_token token) {
            return model->translate(std::move(session), std::move(token));
        },
        std::move(engine), parent);
    // With the task as context, the connection ends when either object is destroyed.
    QObject::connect(&model, &Model::configurationChanged, task,
                     [task, model = &model] { task->setConfiguration(model->configuration()); });
    // Picks up a configuration set before the attachment, for which no signal will come.
    task->setConfiguration(model.configuration());
    return task;
}

TranslationTask* TranslationTask::attach(TranslationModel& model, TranslationService::Engine engine,
                                         QObject* parent) {
    return attachTo(model, std::move(engine), parent);
}

TranslationTask* TranslationTask::attach(BulkTranslationModel& model, TranslationService::Engine engine,
                                         QObject* parent) {
    return attachTo(model, std::move(engine), parent);
}

void TranslationTask::setConfiguration(const std::optional<TranslationConfiguration>& configuration) {
    if (configuration_ == configuration)
        return;
    configuration_ = configuration;
    scope_.stop();
    if (!configuration_)
        return;
    // The run starts from the event loop, as the screen's next update would: never inside the model's
    // own start().
    const int run = ++runs_;
    // Posted to this object, so a call still pending when the task is destroyed is dropped.
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            // Two changes before the event loop turns queue runs 1 and 2; run 1 then finds runs_
            // at 2 and gives way. Clearing the configuration leaves runs_ as it is, hence the
            // second test.
            if (run != runs_ || !configuration_)
                return;
            scope_.spawn([action = action_, session = TranslationSession(engine_, configuration_->target)](
                             std::stop_token token) { return action(session, std::move(token)); });
        },
        Qt::QueuedConnection);
}

} // namespace tavlin
