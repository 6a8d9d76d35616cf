// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The screen model of one translatable text: whether it is being translated, whether the last try failed,
// and whether the reader chose the source or the translation. It asks its host's translation task for a
// run by setting or invalidating its configuration; the run calls translate(). GUI thread.

#include "core/Task.h"
#include "translation/TranslationConfiguration.h"
#include "translation/TranslationSession.h"

#include <QObject>
#include <QString>
#include <optional>
#include <stop_token>

namespace tavlin {

class TranslationStore;

class TranslationModel : public QObject {
    Q_OBJECT

public:
    TranslationModel(QString text, QString appId, QString surface, TranslationStore& store,
                     QObject* parent = nullptr);

    const QString& text() const { return text_; }
    const QString& appId() const { return appId_; }
    const QString& surface() const { return surface_; }
    bool isTranslating() const { return isTranslating_; }
    bool failed() const { return failed_; }
    std::optional<bool> userChoice() const { return userChoice_; }
    const std::optional<TranslationConfiguration>& configuration() const { return configuration_; }

    // The key this text's translation is filed under in the current interface language.
    QString translationKey() const;
    bool hasTranslation() const;
    // The reader's choice when made, else whether a translation is there.
    bool showsTranslation() const;
    // The source unless the reader chose it or there is no translation.
    QString displayText() const;

    void setUserChoice(std::optional<bool> choice);
    // Shows a translation that is there already, or asks for one.
    void start();
    // Run by the host's translation task. A stopped run changes nothing.
    Task<void> translate(TranslationSession session, std::stop_token token);

Q_SIGNALS:
    void changed();
    void configurationChanged();

private:
    void setTranslating(bool on);
    void setFailed(bool on);

    QString text_;
    QString appId_;
    QString surface_;
    TranslationStore* store_;
    bool isTranslating_ = false;
    bool failed_ = false;
    std::optional<bool> userChoice_;
    std::optional<TranslationConfiguration> configuration_;
};

// The configuration a start sets up: a new one for the current language, the same one invalidated, or —
// after a change of interface language — a renewed one for the new language.
void requestRun(std::optional<TranslationConfiguration>& configuration, const QString& currentLanguage);

} // namespace tavlin
