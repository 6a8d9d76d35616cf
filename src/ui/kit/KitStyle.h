// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The one style of the program: the desktop's Fusion style with its colours, fields, menus, pop-up
// buttons, column titles, scroll bars and focus rings taken from the theme's roles.

#include <QProxyStyle>

namespace tavlin::kit {

class KitStyle final : public QProxyStyle {
    Q_OBJECT
public:
    KitStyle();

    QPalette standardPalette() const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;

private:
    void drawPopUpButton(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};

} // namespace tavlin::kit
