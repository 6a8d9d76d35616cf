// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/TypedTextBox.h"

#include "ui/kit/Text.h"

#include <QEvent>
#include <QPainter>
#include <QTextDocument>

namespace tavlin::kit {

TypedTextBox::TypedTextBox(QString placeholder, QWidget* parent)
    : QPlainTextEdit(parent)
    , placeholder_(std::move(placeholder)) {
    setAccessibleDescription(placeholder_);
    connect(this, &QPlainTextEdit::textChanged, this, &TypedTextBox::alignToTheText);
    alignToTheText();
}

void TypedTextBox::alignToTheText() {
    const Qt::LayoutDirection direction = directionOfLetters(toPlainText(), layoutDirection());
    QTextOption option = document()->defaultTextOption();
    const Qt::Alignment edge =
        (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    if (option.textDirection() == direction && option.alignment() == edge)
        return;
    option.setTextDirection(direction);
    option.setAlignment(edge);
    document()->setDefaultTextOption(option);
}

// The stock placeholder keeps a margin at the left only, so a right-to-left one touched the box's right edge
// and lost the stroke of its first letter: it is drawn here instead, with the text's margin on both sides.
void TypedTextBox::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (placeholder_.isEmpty() || !document()->isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const qreal margin = document()->documentMargin();
    const QRectF room = QRectF(viewport()->rect()).adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment leading = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(room, int(Qt::AlignTop | leading | Qt::AlignAbsolute | Qt::TextWordWrap), placeholder_);
}

void TypedTextBox::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        alignToTheText();
}

} // namespace tavlin::kit
