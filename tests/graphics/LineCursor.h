// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where a character is drawn in a single line of text, for checking the order the bidi rules give it.

#include <QFont>
#include <QTextLayout>

namespace tavlin::test {

// Where the character at `index` starts, in one line of `text` whose paragraph runs in `direction`.
inline qreal cursorX(const QString& text, int index, Qt::LayoutDirection direction) {
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    return line.cursorToX(index);
}

} // namespace tavlin::test
