// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Text as the printed reports set it: runs of styled text wrapped into a column and measured before they
// are drawn. Sizes are in PDF points; the layout runs at ten device units a point, because the PDF
// writer rounds font sizes to whole device units.
//
//   TextBlock title = TextBlock(report.title, {.size = 27, .weight = QFont::Bold, .rounded = true,
//                                              .color = PdfInk::coverText(), .lineSpacing = 5});
//   const qreal height = title.height(507.28);

#include "core/ProgramText.h"

#include <QColor>
#include <QFont>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace tavlin {

// natural: in a left-to-right document from the side the text's own direction starts on, in a mirrored one
// from its leading (right) side, the text still read in its own direction; left and right: from that side
// of the box as laid out, the other side in a mirrored document; inside an unmirrored piece, such as a
// chart's labels beside their marks, as they stand.
enum class TextAlign { natural, left, right, centre };

struct TextStyle {
    qreal size = 10;
    QFont::Weight weight = QFont::Normal;
    bool rounded = false;
    QColor color = Qt::black;
    qreal kern = 0;        // between letters; none in a script whose letters join, such as Arabic
    qreal lineSpacing = 0; // added between two lines of a paragraph
    TextAlign align = TextAlign::natural;

    static TextStyle of(qreal size, QFont::Weight weight, bool rounded, QColor colour, qreal kern = 0,
                        TextAlign align = TextAlign::natural, qreal lineSpacing = 0) {
        return {.size = size,
                .weight = weight,
                .rounded = rounded,
                .color = colour,
                .kern = kern,
                .lineSpacing = lineSpacing,
                .align = align};
    }
};

namespace PdfText {
inline constexpr qreal unitsPerPoint = 10;
inline constexpr qreal unlimited = std::numeric_limits<qreal>::max();
// The theme's faces: Quicksand when rounded, Inter otherwise, with Noto for every other script and emoji.
QFont font(const TextStyle& style);
// Colour glyphs are drawn as pictures: the PDF writer drops them.
bool isColourFont(const QRawFont& font);
} // namespace PdfText

// One laid-out paragraph. Whose it is follows from its first run's type: the program's own (a translation, a
// format of one) reads in the document's direction, an outside QString (a store's text, a model's answer) in
// the direction of its own letters, or left to right when it has none (a figure, a tally). Lines are
// positioned from y = 0 in points. Copies share the layout.
class TextLines {
public:
    struct Line {
        QTextLine line;
        qreal top = 0;    // in points, from the block's top
        qreal height = 0; // in points, without the spacing after it
    };

    const std::vector<Line>& lines() const { return lines_; }
    // How the paragraph is set in its box, and in which direction it reads.
    TextAlign align() const { return align_; }
    bool isRightToLeft() const { return rightToLeft_; }
    qreal height() const; // ceil of the laid-out height, at least 0
    QTextLayout& layout() { return *layout_; }

private:
    friend class TextBlock;
    std::shared_ptr<QTextLayout> layout_;
    std::vector<Line> lines_;
    TextAlign align_ = TextAlign::natural;
    bool rightToLeft_ = false;
};

class TextBlock {
public:
    TextBlock() = default;
    TextBlock(QString outside, TextStyle style) { append(std::move(outside), style); }
    TextBlock(const ProgramText& program, TextStyle style) { append(program, style); }

    TextBlock& append(QString outside, TextStyle style);
    TextBlock& append(const ProgramText& program, TextStyle style);
    bool isEmpty() const { return text_.isEmpty(); }
    const QString& text() const { return text_; }
    const TextStyle& paragraphStyle() const { return runs_.front().style; }

    // Whole lines only when a height limit is given, and always the first. The last layout is kept: a block
    // is measured and then drawn at the same width.
    TextLines layOut(qreal width, qreal heightLimit = PdfText::unlimited) const;
    qreal height(qreal width, qreal heightLimit = PdfText::unlimited) const;
    // The height of the block's first line, the height it has when it does not wrap.
    qreal singleLineHeight() const;
    // Unwrapped width and height.
    QSizeF naturalSize() const;

private:
    struct Run {
        qsizetype start = 0;
        qsizetype length = 0;
        TextStyle style;
    };
    // Per character: set from the font's own glyph for it, without contextual forms and ligatures.
    QList<QTextLayout::FormatRange> formats(const std::vector<bool>& plain) const;
    TextLines layOutWith(const std::vector<bool>& plain, qreal width, qreal heightLimit) const;
    const std::vector<bool>& plainCharacters() const;
    bool coversText(const TextLines& lines) const;

    struct LastLayout {
        qreal width = 0;
        qreal heightLimit = 0;
        TextLines lines;
    };

    TextBlock& appendText(QString text, TextStyle style, bool program);

    QString text_;
    std::vector<Run> runs_;
    bool programParagraph_ = false;
    mutable std::optional<std::vector<bool>> plainCharacters_;
    mutable std::optional<LastLayout> lastLayout_;
};

} // namespace tavlin
