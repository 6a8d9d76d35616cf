// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "translation/TranslationModel.h"

#include "translation/TranslationStore.h"

namespace tavlin {

// Drives one text from source to translation. start() shows a stored translation at once;
// otherwise it resets the state, moves the configuration on through requestRun() and signals. The
// host then calls translate(), which files the answer in the store and switches the view to it.
// The configuration must differ after each request, since an equal value starts no run: {de, 0}
// becomes {de, 1}, and after a switch to French {fr, 2}.
void requestRun(std::optional<TranslationConfiguration>& configuration, const QString& currentLanguage) {
    if (!configuration) {
        configuration = TranslationConfiguration{currentLanguage, 0};
    } else if (configuration->target != currentLanguage) {
        configuration = TranslationConfiguration{currentLanguage, configuration->generation + 1};
    } else {
        configuration->invalidate();
    }
}

TranslationModel::TranslationModel(QString text, QString appId, QString surface, TranslationStore& store,
                                   QObject* parent)
    : QObject(parent)
    , text_(std::move(text))
    , appId_(std::move(appId))
    , surface_(std::move(surface))
    , store_(&store) {
    // The store's signal is passed on because a filing, an eviction or a language change can alter
    // what this text shows.
    connect(store_, &TranslationStore::changed, this, &TranslationModel::changed);
}

QString TranslationModel::translationKey() const {
    return store_->keyFor(appId_, text_);
}

bool TranslationModel::hasTranslation() const {
    return store_->translation(translationKey()).has_value();
}

bool TranslationModel::showsTranslation() const {
    return userChoice_.value_or(hasTranslation());
}

QString TranslationModel::displayText() const {
    // An unset choice does not equal false, so it goes on to the lookup.
    if (userChoice_ == false)
        return text_;
    return store_->translation(translationKey()).value_or(text_);
}

void TranslationModel::setUserChoice(std::optional<bool> choice) {
    if (userChoice_ == choice)
        return;
    userChoice_ = choice;
    Q_EMIT changed();
}

void TranslationModel::setTranslating(bool on) {
    if (isTranslating_ == on)
        return;
    isTranslating_ = on;
    Q_EMIT changed();
}

void TranslationModel::setFailed(bool on) {
    if (failed_ == on)
        return;
    failed_ = on;
    Q_EMIT changed();
}

void TranslationModel::start() {
    if (text_.isEmpty() || isTranslating_)
        return;
    if (hasTranslation()) {
        setUserChoice(true);
        return;
    }
    setFailed(false);
    // The source stays on screen during the run; translate() sets the choice to true on success.
    setUserChoice(false);
    // Set before the signal below, so that a second start() during the run returns at the top.
    setTranslating(true);
    requestRun(configuration_, store_->currentLanguage());
    Q_EMIT configurationChanged();
}

Task<void> TranslationModel::translate(TranslationSession session, std::stop_token token) {
    TranslationResponse response;
    try {
        response = co_await session.translate(text_, token);
    } catch (const Cancelled&) {
        co_return; // the owner may be gone: touch nothing
    } catch (const std::exception&) {
        setFailed(true);
        setTranslating(false);
        co_return;
    }
    // Filed under the language the session translated into, which a switch since may have left behind.
    store_->store(response.targetText, TranslationStore::key(appId_, session.target(), text_));
    setUserChoice(true);
    setFailed(false);
    setTranslating(false);
}

} // namespace tavlin
