// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/translation/TranslationControl.h"

#include "language/Localized.h"
#include "ui/kit/FilterChip.h"
#include "ui/kit/Stack.h"
#include "ui/shared/translation/TranslationPillButton.h"

#include <QVBoxLayout>

namespace tavlin {

// Shows one of three parts for a single text's translation: a busy row, a pair of chips, or a
// start button. The model's changed signal leads to refresh, which swaps the part, and presses go
// straight back to the model. The model is held by reference, so it has to outlive the control.
TranslationControl::TranslationControl(TranslationModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&model_, &TranslationModel::changed, this, &TranslationControl::refresh);
    refresh();
}

void TranslationControl::refresh() {
    const Shown now{model_.isTranslating(), model_.hasTranslation(), model_.showsTranslation(),
                    model_.failed()};
    // shown_ is empty at first, so the constructor's refresh always builds a part; later ones stop
    // here when none of the four flags moved.
    if (shown_ == now)
        return;
    shown_ = now;
    while (QLayoutItem* item = layout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* part = nullptr;
    // The order matters: a running translation hides the chips even if an earlier result exists,
    // and a failure shows only when there is no translation to switch to.
    if (now.translating) {
        part = translationBusyRow();
    } else if (now.hasTranslation) {
        using namespace kit;
        // The chip callbacks capture the model's pointer rather than this, so they depend on the
        // model alone.
        TranslationModel* model = &model_;
        part = Row{{.spacing = 4, .align = Align::center},
                   FilterChip{localized("Original"), !now.showsTranslation,
                              [model] { model->setUserChoice(false); }},
                   FilterChip{localized("Translated"), now.showsTranslation,
                              [model] { model->setUserChoice(true); }},
                   Stretch{}}
                   .build();
    } else {
        auto* button = new TranslationPillButton(now.failed ? localized("Retry") : localized("Translate"),
                                                 now.failed ? Symbol("arrow.clockwise") : Symbol("translate"),
                                                 now.failed);
        button->setObjectName(QStringLiteral("translateButton"));
        connect(button, &QAbstractButton::clicked, &model_, &TranslationModel::start);
        part = button;
    }
    // The alignment keeps the part at its own width on the leading side instead of stretching it
    // across the control.
    layout_->addWidget(part, 0, Qt::AlignLeading);
}

} // namespace tavlin
