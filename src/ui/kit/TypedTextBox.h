// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A box of several lines the user types into. What is typed, or filled in, is set from the edge of its own
// direction, as a line edit's text is: an Arabic idea from the right and an English one from the left in a
// window of either direction. While it is empty its placeholder stands at the window's leading edge, inside
// the same margins as the text on both sides.
//
//   auto* editor = new TypedTextBox(localized("Describe a market…"));

#include <QPlainTextEdit>

namespace tavlin::kit {

class TypedTextBox final : public QPlainTextEdit {
public:
    explicit TypedTextBox(QString placeholder, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void alignToTheText();
    QString placeholder_;
};

} // namespace tavlin::kit
