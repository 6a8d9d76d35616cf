// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A translatable text with its own model and translation task: the translation when there is one (and
// the reader has not chosen the original), else the source text — or, when given, a styled version of it
// such as the review with a tag's words marked — with the translation control under it.

#include "graphics/Palette.h"
#include "graphics/Typography.h"
#include "translation/Translating.h"
#include "ui/kit/View.h"

#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;

namespace tavlin {

class TranslationModel;
class TranslationStore;
class TranslationTask;

struct TranslationTextOptions {
    FontSpec font = Font::subheadline;
    Color color = Color::textSecondary;
    int lineSpacing = 0; // extra pixels between lines
    // Builds the source text styled; shown in place of the plain source.
    std::function<QWidget*()> attributed = {};
};

class TranslationTextView : public QWidget {
    Q_OBJECT

public:
    TranslationTextView(QString text, QString appId, QString surface, TranslationTextOptions options,
                        Translating translating, QWidget* parent = nullptr);
    ~TranslationTextView() override;

    TranslationModel& model() { return *model_; }

private:
    void refresh();

    TranslationTextOptions options_;
    std::unique_ptr<TranslationModel> model_;
    std::unique_ptr<TranslationTask> task_; // after the model: it goes first
    QVBoxLayout* layout_;
    QWidget* shownText_ = nullptr;
    std::optional<std::pair<bool, QString>> shown_;
};

} // namespace tavlin
