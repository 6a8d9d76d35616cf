// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/translation/TranslateAllBar.h"

#include "core/NumberText.h"
#include "language/Localized.h"
#include "translation/BulkTranslationModel.h"
#include "translation/TranslationStore.h"
#include "translation/TranslationTask.h"
#include "ui/shared/translation/TranslationPillButton.h"

#include <QHBoxLayout>

namespace tavlin {

// Offers to translate a whole list of texts at once and shows how far that run has got. Model and
// store changes both lead to refresh, which rebuilds the single row from a snapshot of the state.
// A run begins from the button or from startIfAutomatic, and both end in the model's start with
// the current texts.
TranslateAllBar::TranslateAllBar(QString appId, QString surface, std::function<void()> onStart,
                                 Translating translating, QWidget* parent)
    : QWidget(parent)
    , appId_(std::move(appId))
    , surface_(std::move(surface))
    , onStart_(std::move(onStart))
    , store_(translating.store)
    , model_(std::make_unique<BulkTranslationModel>(translating.store))
    , layout_(new QHBoxLayout(this)) {
    // The task works on model_, which is therefore built first; being declared after it, task_ is
    // also destroyed first.
    task_.reset(TranslationTask::attach(*model_, std::move(translating.engine), nullptr));
    setObjectName(QStringLiteral("translateAllBar"));
    layout_->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(model_.get(), &BulkTranslationModel::changed, this, &TranslateAllBar::refresh);
    connect(&store_, &TranslationStore::changed, this, &TranslateAllBar::refresh);
    refresh();
}

TranslateAllBar::~TranslateAllBar() = default;

void TranslateAllBar::setTexts(const QStringList& texts) {
    // An unchanged list is ignored only once the bar has had something to show; before that it
    // still goes through refresh.
    if (texts == texts_ && wasShown_)
        return;
    texts_ = texts;
    refresh();
    startIfAutomatic();
}

void TranslateAllBar::startIfAutomatic() {
    if (autoStart_ && !store_.untranslated(texts_, appId_).isEmpty())
        model_->start(texts_, appId_, surface_);
}

void TranslateAllBar::startFromButton() {
    if (onStart_)
        onStart_();
    // A press starts the run whether or not automatic start is on; onStart_ has already run by
    // then, so a setting it changes is in place.
    model_->start(texts_, appId_, surface_);
}

void TranslateAllBar::refresh() {
    const bool missing = !store_.untranslated(texts_, appId_).isEmpty();
    const auto now =
        std::tuple{missing, model_->isTranslating(), model_->done(), model_->total(), model_->failed()};
    // Model and store can both signal for one change, so equal snapshots stop here and the row is
    // not rebuilt.
    if (shown_ == now)
        return;
    shown_ = now;
    // Deleting a layout item does not delete its widget, so both are deleted.
    while (QLayoutItem* item = layout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Nothing left to translate: nothing shown, and no automatic start.
    setVisible(missing);
    if (!missing)
        return;
    // Happens once, the first time a text lacks a translation. The queued call runs from the event
    // loop, so a host that calls setAutoStart right after setTexts is still heard.
    if (!wasShown_) {
        wasShown_ = true;
        QMetaObject::invokeMethod(this, &TranslateAllBar::startIfAutomatic, Qt::QueuedConnection);
    }
    if (model_->isTranslating()) {
        // With 3 of 12 texts done the row shows 3/12.
        layout_->addWidget(translationBusyRow(integerText(model_->done()) + QLatin1Char('/') +
                                              integerText(model_->total())));
        return;
    }
    const bool failed = model_->failed();
    auto* button =
        new TranslationPillButton(failed ? localized("Retry") : localized("Translate All"),
                                  failed ? Symbol("arrow.clockwise") : Symbol("translate"), failed);
    button->setObjectName(QStringLiteral("translateAllButton"));
    connect(button, &QAbstractButton::clicked, this, &TranslateAllBar::startFromButton);
    layout_->addWidget(button);
}

} // namespace tavlin
