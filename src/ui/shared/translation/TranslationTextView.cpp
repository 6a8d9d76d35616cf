// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/translation/TranslationTextView.h"

#include "translation/TranslationModel.h"
#include "translation/TranslationStore.h"
#include "translation/TranslationTask.h"
#include "ui/kit/Text.h"
#include "ui/shared/translation/TranslationControl.h"

#include <QVBoxLayout>

namespace tavlin {

// Puts a translatable text above its TranslationControl and keeps the two in step through one
// model. A press in the control changes the model, whose changed signal makes refresh replace the
// text widget. The control stays for the widget's whole life; only the text above it is rebuilt.
TranslationTextView::TranslationTextView(QString text, QString appId, QString surface,
                                         TranslationTextOptions options, Translating translating,
                                         QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , model_(std::make_unique<TranslationModel>(std::move(text), std::move(appId), std::move(surface),
                                                translating.store))
    , layout_(new QVBoxLayout(this)) {
    task_.reset(TranslationTask::attach(*model_, std::move(translating.engine), nullptr));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(8);
    layout_->addWidget(new TranslationControl(*model_));
    connect(model_.get(), &TranslationModel::changed, this, &TranslationTextView::refresh);
    refresh();
}

TranslationTextView::~TranslationTextView() = default;

void TranslationTextView::refresh() {
    // The styled builder knows only the source text, so it is used just while the original is
    // showing.
    const bool styled = !model_->showsTranslation() && options_.attributed;
    const QString text = model_->displayText();
    const std::pair<bool, QString> now{styled, text};
    // The styled flag is part of the comparison because a translation can equal its source: the
    // text would match while the look must change.
    if (shown_ == now)
        return;
    shown_ = now;
    // Deleting a widget also takes it out of its layout, so inserting at 0 below puts the new text
    // above the control again. On the first call shownText_ is null and the delete does nothing.
    delete shownText_;
    shownText_ =
        styled ? options_.attributed()
               : kit::Text{text, options_.font, options_.color}.lineSpacing(options_.lineSpacing).build();
    shownText_->setObjectName(QStringLiteral("translatableText"));
    layout_->insertWidget(0, shownText_);
}

} // namespace tavlin
