// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The control under a translatable text: "Translate" (or "Retry" after a failure), a busy row while it
// runs, or the switch between "Original" and "Translated" once a translation is there. It holds no state:
// the host owns the model (and the model's translation task).
//
//   auto* control = new TranslationControl(model);

#include "translation/TranslationModel.h"

#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace tavlin {

class TranslationControl : public QWidget {
    Q_OBJECT

public:
    explicit TranslationControl(TranslationModel& model, QWidget* parent = nullptr);

private:
    struct Shown {
        bool translating = false;
        bool hasTranslation = false;
        bool showsTranslation = false;
        bool failed = false;
        bool operator==(const Shown&) const = default;
    };
    void refresh();

    TranslationModel& model_;
    QVBoxLayout* layout_;
    std::optional<Shown> shown_;
};

} // namespace tavlin
