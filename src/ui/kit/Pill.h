// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A small capsule label in a tint: the tint at low opacity behind, the tint as ink.
//
//   Pill{rankText(app), Color::accent}
//   Pill{localized("NEW"), Color::newEntry}.symbol("sparkles")

#include "graphics/Palette.h"
#include "graphics/Symbol.h"

#include <QWidget>
#include <optional>

namespace tavlin::kit {

class PillView : public QWidget {
    Q_OBJECT
public:
    PillView(QString text, Color tint, std::optional<Symbol> symbol = std::nullopt,
             QWidget* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Color tint_;
    std::optional<Symbol> symbol_;
};

class Pill {
public:
    Pill(QString text, Color tint = Color::accent)
        : text_(std::move(text))
        , tint_(tint) {}
    Pill& symbol(Symbol symbol) {
        symbol_ = symbol;
        return *this;
    }
    QWidget* build() const { return new PillView(text_, tint_, symbol_); }

private:
    QString text_;
    Color tint_;
    std::optional<Symbol> symbol_;
};

} // namespace tavlin::kit
