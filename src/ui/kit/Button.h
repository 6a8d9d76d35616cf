// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Buttons with a label drawn as plain text (an "&" stays an "&").
//
//   Button{localized("Retry"), retry}                          the lime prominent button
//   Button{localized("Cancel"), close, ButtonKind::secondary}
//   Button{localized("Share"), share, ButtonKind::plain}.symbol("square.and.arrow.up")

#include "graphics/Symbol.h"
#include "ui/kit/Pressable.h"

#include <optional>

namespace tavlin::kit {

enum class ButtonKind { prominent, secondary, plain, destructive };

// The prominent button's opacity: 0.45 disabled whether pressed or not, 0.82 while pressed, else 1.
qreal prominentOpacity(bool enabled, bool pressed);

class KitButton : public PressableBase {
    Q_OBJECT
public:
    KitButton(QString title, ButtonKind kind, std::optional<Symbol> symbol = std::nullopt,
              QWidget* parent = nullptr);
    const QString& title() const { return title_; }
    void setTitle(const QString& title);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    ButtonKind kind_;
    std::optional<Symbol> symbol_;
};

class Button {
public:
    Button(QString title, std::function<void()> action, ButtonKind kind = ButtonKind::prominent)
        : title_(std::move(title))
        , action_(std::move(action))
        , kind_(kind) {}
    Button& symbol(Symbol symbol) {
        symbol_ = symbol;
        return *this;
    }
    Button& name(QString objectName) {
        name_ = std::move(objectName);
        return *this;
    }
    Button& enabled(bool on) {
        enabled_ = on;
        return *this;
    }
    QWidget* build() const;

private:
    QString title_;
    std::function<void()> action_;
    ButtonKind kind_;
    std::optional<Symbol> symbol_;
    QString name_;
    bool enabled_ = true;
};

} // namespace tavlin::kit
