// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The capsule button of the translation controls: a symbol and a short text in the accent colours, or in
// the danger colours after a failed try.

#include "graphics/Symbol.h"
#include "ui/kit/Pressable.h"

namespace tavlin {

class TranslationPillButton : public kit::PressableBase {
    Q_OBJECT

public:
    TranslationPillButton(QString title, Symbol symbol, bool failed, QWidget* parent = nullptr);
    const QString& title() const { return title_; }
    bool isFailed() const { return failed_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    Symbol symbol_;
    bool failed_;
};

// The busy row: a small spinner and "Translating…".
QWidget* translationBusyRow(const QString& progress = {});

} // namespace tavlin
