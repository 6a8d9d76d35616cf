// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A rounded shape in colour roles behind one child: the stat tiles, the entry rows, chips and insets.
//
//   Backdrop{{.fill = Color::inset, .stroke = Color::cardStroke}, Column{...}}
//   Backdrop{{.fill = Color::accentSoft, .stroke = Color::accent, .strokeOpacity = 0.3}, row}

#include "graphics/Palette.h"
#include "ui/kit/View.h"

#include <QWidget>
#include <optional>

namespace tavlin::kit {

struct BackdropStyle {
    Color fill = Color::inset;
    qreal fillOpacity = 1.0;
    std::optional<Color> stroke = Color::cardStroke;
    qreal strokeOpacity = 1.0;
    qreal strokeWidth = 1.0;
    qreal cornerRadius = 12; // a capsule when larger than half the height
    Insets padding = Insets::all(8);
    QString name = {};
};

class BackdropView : public QWidget {
    Q_OBJECT
public:
    explicit BackdropView(BackdropStyle style, QWidget* parent = nullptr);
    // A tint that is not a role (a rank band); an invalid colour returns to the style's roles.
    void setTint(const QColor& fill, const QColor& stroke);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BackdropStyle style_;
    QColor fillTint_;
    QColor strokeTint_;
};

class Backdrop {
public:
    Backdrop(BackdropStyle style, View content)
        : style_(std::move(style))
        , content_(std::move(content)) {}
    QWidget* build() const;

private:
    BackdropStyle style_;
    View content_;
};

} // namespace tavlin::kit
