// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The translate-all bar over a list of texts (the reviews on screen). It owns a bulk model and its
// translation task, shows "Translate All" (or "Retry", or the busy row with done/total), and hides itself
// while every text has a translation. With automatic start on, it starts by itself when shown and
// whenever its texts change; the host turns that on from `onStart`, which a press calls first.

#include "translation/Translating.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

class QHBoxLayout;
class QVBoxLayout;

namespace tavlin {

class BulkTranslationModel;
class TranslationStore;
class TranslationTask;

class TranslateAllBar : public QWidget {
    Q_OBJECT

public:
    TranslateAllBar(QString appId, QString surface, std::function<void()> onStart, Translating translating,
                    QWidget* parent = nullptr);
    ~TranslateAllBar() override;

    // Compared as a whole list; a new list starts a run when automatic start is on.
    void setTexts(const QStringList& texts);
    void setAutoStart(bool on) { autoStart_ = on; }
    BulkTranslationModel& model() { return *model_; }

private:
    void refresh();
    void startFromButton();
    void startIfAutomatic();

    QString appId_;
    QString surface_;
    std::function<void()> onStart_;
    TranslationStore& store_;
    std::unique_ptr<BulkTranslationModel> model_;
    std::unique_ptr<TranslationTask> task_;
    QHBoxLayout* layout_;
    QStringList texts_;
    bool autoStart_ = false;
    bool wasShown_ = false;
    std::optional<std::tuple<bool, bool, int, int, bool>> shown_;
};

} // namespace tavlin
