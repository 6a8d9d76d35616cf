// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/SearchField.h"

#include "graphics/Symbol.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace tavlin::kit {

namespace {

constexpr int glassEdge = 13;
// The text margin is derived from this, while `paintEvent` draws the glass from 10 to 23 (10 +
// `glassEdge`). Change them together, or the text runs into the glass.
constexpr int glassRoom = 30;

} // namespace

SearchFieldView::SearchFieldView(QString placeholder, QWidget* parent)
    : QLineEdit(parent) {
    setPlaceholderText(placeholder);
    setAccessibleName(placeholder);
    setClearButtonEnabled(true);
    setFont(toQFont(Font::body));
    placeTextBesideGlass();
    // Longer text, typed or pasted, is cut to this length.
    setMaxLength(500);
}

// The glass sits at the leading edge, which is the right one in a mirrored layout.
void SearchFieldView::placeTextBesideGlass() {
    setTextMargins(LeadingEdge(*this).place(QMargins(glassRoom - 8, 0, 0, 0)));
}

void SearchFieldView::changeEvent(QEvent* event) {
    // Text margins are plain left and right values that Qt does not mirror, so they are set anew
    // when the direction changes.
    if (event->type() == QEvent::LayoutDirectionChange)
        placeTextBesideGlass();
    QLineEdit::changeEvent(event);
}

QSize SearchFieldView::sizeHint() const {
    return {240, QFontMetrics(font()).height() + 14};
}

void SearchFieldView::paintEvent(QPaintEvent* event) {
    // The field paints first; its background would otherwise cover the glass.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    static const Symbol glass = "magnifyingglass";
    glass.paint(painter,
                LeadingEdge(*this).place(QRectF(10, (height() - glassEdge) / 2.0, glassEdge, glassEdge)),
                color(this, Color::textTertiary));
}

// Escape empties a field that holds text before it does anything else (goes back, closes a sheet).
bool SearchFieldView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && !text().isEmpty()) {
        // Accepting the override tells Qt to deliver Escape as an ordinary key press instead of
        // firing a shortcut such as the back action of `NavigationStack`. The press then reaches
        // `keyPressEvent`, which clears the text. With an empty field nothing is accepted here,
        // and the shortcut gets the key.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void SearchFieldView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
        // Emits `textChanged`, so a connected `onChange_` hears of the emptied field just as it
        // does of typing.
        clear();
        return;
    }
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier) {
        Q_EMIT movedDown();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QWidget* SearchField::build() const {
    auto* field = new SearchFieldView(placeholder_);
    field->setObjectName(name_);
    // Set before the connection is made, so the initial text does not call `onChange_`.
    field->setText(text_);
    if (onChange_)
        QObject::connect(field, &QLineEdit::textChanged, field, onChange_);
    return field;
}

} // namespace tavlin::kit
