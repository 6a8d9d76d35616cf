// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/KitStyle.h"

#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace tavlin::kit {

namespace {

// Restyles the desktop controls over a Fusion base: the drawing and measuring overrides answer for
// the elements they know and hand the others to QProxyStyle. Colours are resolved at paint time
// from the appearance of the widget being drawn. Painting and mouse handling of pop-up buttons and
// scroll bars both rest on subControlRect(), so a change of geometry there moves what is seen and
// what is clicked together. The pop-up constants here serve sizeFromContents() and
// subControlRect(), which have to agree on them.
constexpr int scrollBarExtent = 10;
constexpr int popUpTextInset = 10;
constexpr int popUpArrowWidth = 22;

// Shared by fields, menus, tips, focus rings and the scroll thumb. A stroke with zero alpha means
// no outline, which the thumb uses; Qt::NoBrush as the fill leaves just the outline, which the
// focus ring uses.
void fillRounded(QPainter* painter, const QRectF& rect, qreal radius, const QBrush& fill,
                 const QColor& stroke) {
    // The painter belongs to the caller and goes on to draw other things, so its pen, brush and
    // hints are put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(stroke.alpha() ? QPen(stroke, 1) : QPen(Qt::NoPen));
    painter->setBrush(fill);
    // The half-pixel inset centres the one-pixel pen on pixel centres: a rectangle of 100 by 26
    // becomes an outline of 99 by 25 whose stroke still ends inside the original.
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->restore();
}

} // namespace

// QProxyStyle takes ownership of the Fusion style handed to it, so this class has nothing to
// delete.
KitStyle::KitStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QSize KitStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                 const QWidget* widget) const {
    // Contents of 80 by 16 give 80 + 10 + 22 + 4 = 116 by 26, since 16 + 8 falls short of the
    // least height. The edit field from subControlRect() is then 84 wide, 4 more than the
    // contents.
    if (type == CT_ComboBox)
        return {contents.width() + popUpTextInset + popUpArrowWidth + 4, std::max(contents.height() + 8, 26)};
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

QIcon KitStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon != SP_LineEditClearButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    static constexpr Symbol clear = "xmark.circle.fill";
    // The symbol is rasterised at the widget's pixel ratio so that it stays sharp on dense
    // screens. Its colour is fixed in the pixmap, so an icon fetched under one appearance does not
    // follow a later change.
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    return QIcon(QPixmap::fromImage(
        clear.image(QSizeF(14, 14), ratio, resolve(Color::textTertiary, appearanceOf(widget)))));
}

QPalette KitStyle::standardPalette() const {
    return paletteFor(appearanceOf(nullptr));
}

int KitStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_UnderlineShortcut:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_ScrollBar_ContextMenu:
        return 0;
    case SH_ScrollBar_Transient:
        return 1;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

int KitStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_ScrollBarExtent:
        return scrollBarExtent;
    case PM_ScrollBarSliderMin:
        return 32;
    // No overlap: a scroll area gives the bar a strip of its own beside the content instead of
    // laying it over the content's edge.
    case PM_ScrollView_ScrollBarOverlap:
        return 0;
    case PM_DefaultFrameWidth:
        return 1;
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void KitStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const Appearance appearance = appearanceOf(widget);
    switch (element) {
    case PE_FrameFocusRect:
        fillRounded(painter, option->rect, 6, Qt::NoBrush, resolve(Color::accent, appearance, 0.9));
        return;
    case PE_PanelLineEdit: {
        // A frameless field sits on a panel of its own and draws none.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && frame->lineWidth == 0)
            return;
        const bool focused = option->state & State_HasFocus;
        fillRounded(painter, option->rect, 8, resolve(Color::inset, appearance),
                    focused ? resolve(Color::accent, appearance, 0.8)
                            : resolve(Color::cardStroke, appearance));
        return;
    }
    // PE_PanelLineEdit paints the fill and the border in one go, so a frame drawn here would put a
    // second border on the field.
    case PE_FrameLineEdit:
        return;
    case PE_PanelItemViewRow:
        // The program's lists paint their own rows, the selected one in a readable tint; the desktop's full
        // highlight under them would put light text on lime.
        return;
    case PE_PanelMenu:
    case PE_FrameMenu:
        fillRounded(painter, option->rect, 8, resolve(Color::surfaceElevated, appearance),
                    resolve(Color::stroke, appearance));
        return;
    // The same box as a menu's, with a smaller radius of 6.
    case PE_PanelTipLabel:
        fillRounded(painter, option->rect, 6, resolve(Color::surfaceElevated, appearance),
                    resolve(Color::stroke, appearance));
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void KitStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    const Appearance appearance = appearanceOf(widget);
    switch (element) {
    // The stretch beyond the last column gets the same surface as the titles, so the bar reads as
    // one band.
    case CE_HeaderEmptyArea:
        painter->fillRect(option->rect, resolve(Color::surface, appearance));
        return;
    case CE_HeaderSection: {
        // A quiet column title bar: the surface, a hairline below and a short divider between titles.
        painter->fillRect(option->rect, resolve(Color::surface, appearance));
        const QRect r = option->rect;
        // QRect::bottom() is the last row inside the rectangle, so the hairline stays within the
        // section and is not painted over by what lies below.
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), resolve(Color::stroke, appearance));
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        // The last or only title has no neighbour to be divided from. An option of another type
        // leaves this false, and the divider is drawn.
        const bool last = header && (header->position == QStyleOptionHeader::End ||
                                     header->position == QStyleOptionHeader::OnlyOneSection);
        // The divider takes the middle half of the height: in a bar 24 high it starts 6 down and
        // is 12 long. Its position is worked out for left-to-right and passed through LeadingEdge
        // with the option's direction.
        if (!last)
            painter->fillRect(LeadingEdge(QRectF(r), option->direction)
                                  .place(QRectF(r.right(), r.top() + r.height() / 4, 1, r.height() / 2)),
                              resolve(Color::stroke, appearance));
        return;
    }
    case CE_HeaderLabel: {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (!header)
            return;
        // The font and pen set here would otherwise carry over to whatever the header draws next
        // with this painter.
        painter->save();
        painter->setFont(toQFont(Font::subheadline.weighted(QFont::Medium)));
        painter->setPen(resolve(Color::textSecondary, appearance));
        // Eliding uses the width of this inset rectangle, so a long title ends in an ellipsis 8
        // pixels short of the section's edge.
        const QRect text = option->rect.adjusted(8, 0, -8, 0);
        painter->drawText(text, int(header->textAlignment | Qt::AlignVCenter),
                          painter->fontMetrics().elidedText(header->text, Qt::ElideRight, text.width()));
        painter->restore();
        return;
    }
    case CE_MenuItem: {
        // A destructive item reads in the danger colour, also while highlighted.
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const auto* menu = qobject_cast<const QMenu*>(widget);
        // The style option does not say which action it stands for, so the action is looked up by
        // the centre of the item's rectangle, which is in the menu's coordinates. Without a QMenu
        // as the widget the item is drawn in the usual way.
        if (item && menu && isDestructive(menu->actionAt(option->rect.center()))) {
            // The ink goes into a copy of the option, since the caller's is const. setColor()
            // without a group sets the role for active, inactive and disabled alike.
            QStyleOptionMenuItem danger = *item;
            const QColor ink = resolve(Color::danger, appearance);
            for (const QPalette::ColorRole role :
                 {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                danger.palette.setColor(role, ink);
            QProxyStyle::drawControl(element, &danger, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void KitStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (control == CC_ComboBox) {
        drawPopUpButton(option, painter, widget);
        return;
    }
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A thin rounded thumb on a clear track, darker while hovered or dragged.
    const QRect slider = subControlRect(control, option, SC_ScrollBarSlider, widget);
    const bool active = option->state & (State_MouseOver | State_Sunken);
    const QRectF thumb = QRectF(slider).adjusted(2, 2, -2, -2);
    // Half of the shorter side gives fully round ends in both orientations: a vertical bar 10 wide
    // leaves a thumb 6 wide and a radius of 3.
    const qreal radius = std::min(thumb.width(), thumb.height()) / 2;
    fillRounded(painter, thumb, radius,
                resolve(Color::textTertiary, appearanceOf(widget), active ? 0.7 : 0.4), Qt::transparent);
}

// A pop-up menu button: an inset rounded field with its value and a small chevron, the accent ring
// while it has the keyboard focus.
void KitStyle::drawPopUpButton(const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const {
    // Just the field and the chevron are painted here; QComboBox asks for the value's text
    // separately, as CE_ComboBoxLabel. Hover picks the fill and focus picks the outline, so a
    // button can show both at once.
    const Appearance appearance = appearanceOf(widget);
    const bool focused = option->state & State_HasFocus;
    const bool hovered = option->state & State_MouseOver;
    const bool enabled = option->state & State_Enabled;
    fillRounded(painter, option->rect, 8, resolve(hovered ? Color::chip : Color::inset, appearance),
                focused ? resolve(Color::accent, appearance, 0.8) : resolve(Color::cardStroke, appearance));
    // This rectangle is already mirrored for right-to-left layouts, so the chevron needs no
    // further turning and is simply centred in it.
    const QRect arrow = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
    static constexpr Symbol chevron = "chevron.down";
    const QSizeF glyph(9, 9);
    chevron.paint(*painter,
                  QRectF(QPointF(arrow.center()) - QPointF(glyph.width() / 2, glyph.height() / 2), glyph),
                  resolve(enabled ? Color::textTertiary : Color::stroke, appearance));
}

QRect KitStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                               const QWidget* widget) const {
    if (control == CC_ComboBox) {
        const QRect r = option->rect;
        // QRect::right() is the last column inside, hence the + 1: in a button 116 wide at x 0 the
        // arrow starts at 94 and ends on column 115. The edit field covers 10 to 93, so the two
        // meet without overlapping.
        const QRect arrow(r.right() - popUpArrowWidth + 1, r.top(), popUpArrowWidth, r.height());
        switch (sub) {
        case SC_ComboBoxArrow:
            return visualRect(option->direction, r, arrow);
        case SC_ComboBoxEditField:
            return visualRect(option->direction, r,
                              QRect(r.left() + popUpTextInset, r.top() + 1,
                                    r.width() - popUpTextInset - popUpArrowWidth, r.height() - 2));
        case SC_ComboBoxFrame:
            return r;
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
    }
    if (control != CC_ScrollBar)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    // No arrow buttons: the track is the whole bar.
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Without slider values there is nothing to compute from, so the base style answers.
    if (!bar)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect whole = bar->rect;
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int length = horizontal ? whole.width() : whole.height();
    // Widened before subtracting, as the difference between two ints may not fit in an int.
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    const int minimumThumb = pixelMetric(PM_ScrollBarSliderMin, option, widget);
    // The thumb takes the page's share of the whole: a track of 200 with a range of 300 and a page
    // of 100 gives 200 * 100 / 400 = 50. A page of 10 would give 6 and is raised to 32. On a track
    // shorter than 32 the lower bound drops to the track's length, because std::clamp needs its
    // bounds in order. With no range the thumb fills the track.
    const int thumb =
        range <= 0
            ? length
            : std::clamp(int(qint64(length) * bar->pageStep / std::max<qint64>(1, range + bar->pageStep)),
                         std::min(minimumThumb, length), length);
    // The thumb travels over what it leaves free: with length 200, thumb 50 and range 300,
    // position 150 starts it at 75, and position 300 starts it at 150, so it ends exactly at the
    // track's end.
    const int start =
        range <= 0 ? 0 : int(qint64(length - thumb) * (qint64(bar->sliderPosition) - bar->minimum) / range);
    // The slider and the two page areas tile the track along its length: in the example above 0 to
    // 75 pages back, 75 to 125 is the thumb and 125 to 200 pages on.
    switch (sub) {
    case SC_ScrollBarSlider:
        return horizontal ? QRect(whole.x() + start, whole.y(), thumb, whole.height())
                          : QRect(whole.x(), whole.y() + start, whole.width(), thumb);
    case SC_ScrollBarGroove:
        return whole;
    case SC_ScrollBarSubPage:
        return horizontal ? QRect(whole.x(), whole.y(), start, whole.height())
                          : QRect(whole.x(), whole.y(), whole.width(), start);
    case SC_ScrollBarAddPage:
        return horizontal
                   ? QRect(whole.x() + start + thumb, whole.y(), length - start - thumb, whole.height())
                   : QRect(whole.x(), whole.y() + start + thumb, whole.width(), length - start - thumb);
    // An empty rectangle for the arrow buttons and the other parts, so that a click cannot land on
    // them.
    default:
        return {};
    }
}

} // namespace tavlin::kit
