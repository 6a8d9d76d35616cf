// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Text from anywhere, always plain: elided on one line, cut to N lines, wrapped, selectable, or with a
// searched term highlighted. Font and colour are roles, resolved when painted.
//
//   Text{name, Font::headline}.lines(1)
//   Text{summary, Font::subheadline, Color::textSecondary}.lines(3)
//   Text{stepTitle, Font::caption}.wholeWords()
//   Text{review, Font::body}.selectable()
//   Text{title, Font::callout}.highlight(query)
//   Text{review, Font::subheadline}.marks({{4, 9}})
//   Text{title + u'\n' + body, Font::subheadline}.strong({{0, title.size()}})
//   Text{formatLocalized(localized("%@ is trending"), name), Font::caption}
//
// Whose a text is follows from its type (core/ProgramText.h). The program's own (a translation, a format of
// one, a join of those with outside values) reads in the window's direction, each outside value in it
// keeping its own. A plain QString is outside text (a store's text, a feed's title, a model's answer, a
// name, what the user typed): it reads in the direction most of its letters have, so it keeps its full stop
// and its figures in place in a window of either direction, and an Arabic answer that a Latin name begins
// still reads right to left. A text with no letter (a figure, a tally) reads in the window's direction.
// Either kind stands where the window's direction puts it.

#include "core/ProgramText.h"
#include "graphics/Palette.h"
#include "graphics/Typography.h"

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;

namespace tavlin::kit {

struct TextLook {
    FontSpec font = Font::body;
    Color color = Color::textPrimary;
    qreal opacity = 1.0;
    int maxLines = 0; // 0: as many as the width needs
    // Lines break between words only; a word wider than the line is cut with an ellipsis instead.
    bool wholeWords = false;
    Qt::Alignment alignment = Qt::AlignLeading;
    qreal tracking = 0;  // extra pixels between letters
    int lineSpacing = 0; // extra pixels between lines
    bool uppercase = false;
    QString highlight = {};
    // Character ranges (start, length) drawn bold in `markColor`, such as a tag's words in a review.
    std::vector<std::pair<int, int>> marks = {};
    Color markColor = Color::accentBright;
    // Character ranges drawn bold in the text's own colour, such as a review's title above its body.
    std::vector<std::pair<int, int>> strong = {};
    // Set from the text's type: the program's own reads in the window's direction.
    bool programText = false;
};

// A painted text; height follows width when it wraps.
class TextView : public QWidget {
    Q_OBJECT
public:
    explicit TextView(QString text = {}, TextLook look = {}, QWidget* parent = nullptr);
    TextView(const ProgramText& text, TextLook look, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& outside);
    void setText(const ProgramText& program);
    void setColor(Color color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return look_.maxLines != 1; }
    int heightForWidth(int width) const override;
    // Whether some of the text is left out at the size it has now: cut with an ellipsis, past its last
    // line, or below its height.
    bool isCut() const;
    // The direction its paragraph reads in.
    Qt::LayoutDirection readingDirection() const { return paragraphDirection(); }
    // Where the character at `index` of the text is drawn at the size the view has now, in its own
    // coordinates, as an assistive tool or a check of the reading order asks; empty when it is not shown.
    QRectF characterBox(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QFont& font() const;
    const QString& shownText() const;
    // Where a position of the text lies in the shown text.
    int shownIndex(int index) const;
    QList<QTextLayout::FormatRange> formats() const;
    // The text laid out in lines of `width`, with its highlights and marks; the last one is kept, so
    // painting at a settled width lays nothing out again.
    const QTextLayout& layoutFor(int width) const;
    std::unique_ptr<QTextLayout> laidOutAt(int width) const;
    // The text on lines wider than any window: how many lines its breaks make and how wide the widest is.
    struct Unwrapped {
        int lines = 0;
        qreal widest = 0;
        std::unique_ptr<QTextLayout> layout; // kept while it is the one the view is drawn with
    };
    const Unwrapped& unwrapped() const;
    int lineCountFor(int width) const;
    Qt::LayoutDirection paragraphDirection() const;
    int lineHeight() const;
    // Where a line `advance` wide starts to stand where the alignment puts it.
    qreal alignedLeft(qreal advance) const;
    qreal lineShift(const QTextLine& line) const;
    qreal lineTop(int line, int shownLines) const;
    // The height of `lines` lines with their spacing between them.
    int blockHeight(int lines) const;
    void relayout();
    void takeText(const QString& text, bool programText);

    QString text_;
    TextLook look_;
    QFont font_;
    // Layouts ask the same questions again and again while they settle; the last answers are kept.
    mutable std::array<std::pair<int, int>, 4> measured_{};
    mutable std::size_t nextMeasure_ = 0;
    mutable std::optional<QSize> sizeHint_;
    mutable int lineHeight_ = -1;
    mutable std::optional<QString> shown_;
    mutable std::vector<int> droppedSelectors_; // positions in the text, ascending
    mutable QList<QTextLayout::FormatRange> emoji_;
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable int layoutWidth_ = -1;
    mutable std::optional<Unwrapped> unwrapped_;
};

// Plain text the reader can select and copy.
class SelectableText : public QWidget {
    Q_OBJECT
public:
    SelectableText(QString text, TextLook look, QWidget* parent = nullptr);
    SelectableText(const ProgramText& text, TextLook look, QWidget* parent = nullptr);
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColor();
    void applyAlignment();
    QLabel* label_;
    TextLook look_;
};

class Text {
public:
    // Outside text, read in its own direction.
    Text(QString text, FontSpec font = Font::body, Color color = Color::textPrimary)
        : text_(std::move(text)) {
        look_.font = font;
        look_.color = color;
    }
    // The program's own, read in the window's direction.
    Text(const ProgramText& text, FontSpec font = Font::body, Color color = Color::textPrimary)
        : text_(text.text()) {
        look_.font = font;
        look_.color = color;
        look_.programText = true;
    }

    Text& lines(int count) {
        look_.maxLines = std::max(0, count);
        return *this;
    }
    Text& wholeWords() {
        look_.wholeWords = true;
        return *this;
    }
    Text& align(Qt::Alignment alignment) {
        look_.alignment = alignment;
        return *this;
    }
    Text& tracking(qreal pixels) {
        look_.tracking = pixels;
        return *this;
    }
    Text& lineSpacing(int pixels) {
        look_.lineSpacing = std::max(0, pixels);
        return *this;
    }
    Text& uppercase() {
        look_.uppercase = true;
        return *this;
    }
    Text& opacity(qreal value) {
        look_.opacity = value;
        return *this;
    }
    Text& highlight(QString term) {
        look_.highlight = std::move(term);
        return *this;
    }
    Text& marks(std::vector<std::pair<int, int>> ranges, Color ink = Color::accentBright) {
        look_.marks = std::move(ranges);
        look_.markColor = ink;
        return *this;
    }
    Text& strong(std::vector<std::pair<int, int>> ranges) {
        look_.strong = std::move(ranges);
        return *this;
    }
    Text& selectable() {
        selectable_ = true;
        return *this;
    }
    Text& name(QString objectName) {
        name_ = std::move(objectName);
        return *this;
    }

    QWidget* build() const;

private:
    QString text_;
    TextLook look_;
    bool selectable_ = false;
    QString name_;
};

// The direction outside `text` reads in (`ownDirection`), or `otherwise` when it has no letter.
Qt::LayoutDirection directionOfLetters(const QString& text, Qt::LayoutDirection otherwise);

} // namespace tavlin::kit
