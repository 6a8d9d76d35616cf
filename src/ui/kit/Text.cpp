// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Text.h"

#include "graphics/BidiText.h"
#include "ui/kit/Theme.h"

#include <QEvent>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tavlin::kit {

namespace {

// Wider than any window; keeps the measure of a very long line finite.
constexpr int widestLine = 100000;

QFont fontFor(const TextLook& look) {
    QFont font = toQFont(look.font);
    if (look.tracking != 0 && std::isfinite(look.tracking))
        font.setLetterSpacing(QFont::AbsoluteSpacing, look.tracking);
    return font;
}

// Lays `text` out in lines of `width` read in `direction`; returns the number of lines it needs.
int layOut(QTextLayout& layout, int width, Qt::LayoutDirection direction, bool wholeWords = false) {
    QTextOption option;
    option.setWrapMode(wholeWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++count;
    }
    layout.endLayout();
    return count;
}

QList<QTextLayout::FormatRange> highlightRanges(const QString& text, const QString& term,
                                                const QWidget* widget) {
    QList<QTextLayout::FormatRange> ranges;
    if (term.trimmed().isEmpty())
        return ranges;
    for (qsizetype at = text.indexOf(term, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(term, at + term.size(), Qt::CaseInsensitive)) {
        QTextLayout::FormatRange range;
        range.start = int(at);
        range.length = int(term.size());
        range.format.setBackground(color(widget, Color::accentSoft, 1.6));
        range.format.setForeground(color(widget, Color::textPrimary));
        range.format.setFontWeight(QFont::DemiBold);
        ranges.append(range);
    }
    return ranges;
}

Qt::LayoutDirection paragraphDirection(const QString& text, const TextLook& look,
                                       Qt::LayoutDirection window) {
    return look.programText ? window : ownDirection(text, window);
}

} // namespace

TextView::TextView(QString text, TextLook look, QWidget* parent)
    : QWidget(parent)
    , text_(std::move(text))
    , look_(std::move(look))
    , font_(fontFor(look_)) {
    QSizePolicy policy(QSizePolicy::Preferred,
                       look_.maxLines == 1 ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    policy.setHeightForWidth(hasHeightForWidth());
    setSizePolicy(policy);
    setAccessibleName(withoutIsolates(text_));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

TextView::TextView(const ProgramText& text, TextLook look, QWidget* parent)
    : TextView(
          text.text(),
          [&] {
              look.programText = true;
              return std::move(look);
          }(),
          parent) {}

void TextView::setText(const QString& outside) {
    takeText(outside, false);
}

void TextView::setText(const ProgramText& program) {
    takeText(program.text(), true);
}

void TextView::takeText(const QString& text, bool programText) {
    if (text == text_ && programText == look_.programText)
        return;
    text_ = text;
    look_.programText = programText;
    setAccessibleName(withoutIsolates(text_));
    relayout();
}

void TextView::setColor(Color color) {
    look_.color = color;
    update();
}

const QFont& TextView::font() const {
    return font_;
}

// Line breaks become line separators, so that a paragraph's lines and the blank lines between paragraphs
// are lines of one layout. Emoji are drawn from the emoji family, and their emoji selectors are left out:
// that family has no glyph for them, so the toolkit would hand them to another and split the sequence
// they belong to. Marks move with the characters they mark.
const QString& TextView::shownText() const {
    if (!shown_) {
        QString shown = look_.uppercase ? text_.toUpper() : text_;
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        shown = drawableText(shown);
        droppedSelectors_.clear();
        for (qsizetype at = shown.indexOf(QChar(0xFE0F)); at >= 0; at = shown.indexOf(QChar(0xFE0F), at + 1))
            droppedSelectors_.push_back(int(at));
        emoji_ = emojiFormats(shown);
        shown.remove(QChar(0xFE0F));
        shown_ = std::move(shown);
        for (QTextLayout::FormatRange& range : emoji_) {
            const int end = shownIndex(range.start + range.length);
            range.start = shownIndex(range.start);
            range.length = end - range.start;
        }
    }
    return *shown_;
}

int TextView::shownIndex(int index) const {
    return index - int(std::lower_bound(droppedSelectors_.begin(), droppedSelectors_.end(), index) -
                       droppedSelectors_.begin());
}

QList<QTextLayout::FormatRange> TextView::formats() const {
    const QString& shown = shownText();
    auto ranges = emoji_;
    ranges.append(highlightRanges(shown, look_.highlight, this));
    const auto bold = [&](const std::vector<std::pair<int, int>>& marked, std::optional<Color> ink) {
        for (const auto& [start, length] : marked) {
            const int from = shownIndex(start);
            const int to = std::min(shownIndex(start + length), int(shown.size()));
            if (start < 0 || length <= 0 || from >= to)
                continue;
            QTextLayout::FormatRange range;
            range.start = from;
            range.length = to - from;
            if (ink)
                range.format.setForeground(color(this, *ink));
            range.format.setFontWeight(QFont::Bold);
            ranges.append(range);
        }
    };
    // Marks come last, so that a marked word inside a strong range keeps its colour.
    bold(look_.strong, std::nullopt);
    bold(look_.marks, look_.markColor);
    return ranges;
}

// Shaping is most of what laying a text out costs, and a text of one line lays out the same at every width
// it fits in: most texts are shaped once, whatever widths the layouts try.
const QTextLayout& TextView::layoutFor(int width) const {
    const Unwrapped& natural = unwrapped();
    if (natural.lines == 1 && natural.widest <= width) {
        if (!natural.layout)
            unwrapped_->layout = laidOutAt(widestLine);
        return *unwrapped_->layout;
    }
    unwrapped_->layout.reset();
    if (!layout_ || layoutWidth_ != width) {
        layout_ = laidOutAt(width);
        layoutWidth_ = width;
    }
    return *layout_;
}

std::unique_ptr<QTextLayout> TextView::laidOutAt(int width) const {
    auto layout = std::make_unique<QTextLayout>(shownText(), font());
    layout->setFormats(formats());
    layOut(*layout, width, paragraphDirection(), look_.wholeWords);
    return layout;
}

const TextView::Unwrapped& TextView::unwrapped() const {
    if (!unwrapped_) {
        Unwrapped measured{.layout = laidOutAt(widestLine)};
        measured.lines = measured.layout->lineCount();
        for (int i = 0; i < measured.lines; ++i)
            measured.widest = std::max(measured.widest, measured.layout->lineAt(i).naturalTextWidth());
        unwrapped_ = std::move(measured);
    }
    return *unwrapped_;
}

int TextView::lineHeight() const {
    if (lineHeight_ < 0)
        lineHeight_ = QFontMetrics(font_).height();
    return lineHeight_;
}

int TextView::blockHeight(int lines) const {
    return lines * lineHeight() + std::max(0, lines - 1) * look_.lineSpacing;
}

int TextView::lineCountFor(int width) const {
    for (const auto& [measuredWidth, lines] : measured_)
        if (lines > 0 && measuredWidth == width)
            return lines;
    const int needed = layoutFor(width).lineCount();
    const int lines = look_.maxLines > 0 ? std::min(needed, look_.maxLines) : std::max(needed, 1);
    measured_[nextMeasure_] = {width, lines};
    nextMeasure_ = (nextMeasure_ + 1) % measured_.size();
    return lines;
}

// Measured as the lines are laid out, in fractions of a pixel and in the fonts the emoji and marks
// bring: a width rounded down, or measured otherwise, would wrap the text it was measured for.
QSize TextView::sizeHint() const {
    if (sizeHint_)
        return *sizeHint_;
    const Unwrapped& natural = unwrapped();
    const int lines =
        look_.maxLines > 0 ? std::min(natural.lines, look_.maxLines) : std::max(natural.lines, 1);
    sizeHint_ = QSize(std::min(int(std::ceil(natural.widest)), widestLine) + 1, blockHeight(lines));
    return *sizeHint_;
}

QSize TextView::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    const int some = std::min(sizeHint().width(), metrics.horizontalAdvance(QStringLiteral("Mm…")));
    return {some, lineHeight()};
}

int TextView::heightForWidth(int width) const {
    return blockHeight(lineCountFor(width));
}

bool TextView::isCut() const {
    const QTextLayout& layout = layoutFor(width());
    const int needed = layout.lineCount();
    const int allowed = look_.maxLines > 0 ? std::min(needed, look_.maxLines) : needed;
    if (allowed < needed || height() < blockHeight(allowed))
        return true;
    for (int i = 0; i < allowed; ++i)
        if (layout.lineAt(i).naturalTextWidth() > width())
            return true;
    return false;
}

QRectF TextView::characterBox(int index) const {
    if (index < 0 || index >= text_.size())
        return {};
    const QTextLayout& layout = layoutFor(width());
    const int at = std::min(shownIndex(index), int(shownText().size()) - 1);
    const QTextLine line = layout.lineForTextPosition(at);
    const int allowed =
        look_.maxLines > 0 ? std::min(layout.lineCount(), look_.maxLines) : layout.lineCount();
    if (at < 0 || !line.isValid() || line.lineNumber() >= allowed)
        return {};
    // From the glyphs themselves: a cursor's place beside an isolate is the paragraph's, not the letter's.
    const int length = QChar::isHighSurrogate(shownText().at(at).unicode()) ? 2 : 1;
    QRectF glyphs;
    for (const QGlyphRun& run : layout.glyphRuns(at, length))
        glyphs |= run.boundingRect();
    if (glyphs.isNull())
        return {};
    return {lineShift(line) - line.x() + glyphs.left(), lineTop(line.lineNumber(), allowed), glyphs.width(),
            qreal(lineHeight())};
}

qreal TextView::alignedLeft(qreal advance) const {
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), look_.alignment) & Qt::AlignHorizontal_Mask;
    return horizontal & Qt::AlignRight     ? width() - advance
           : horizontal & Qt::AlignHCenter ? (width() - advance) / 2
                                           : 0;
}

qreal TextView::lineShift(const QTextLine& line) const {
    return alignedLeft(line.naturalTextWidth());
}

qreal TextView::lineTop(int line, int shownLines) const {
    const qreal top = (look_.alignment & Qt::AlignVCenter) ? (height() - blockHeight(shownLines)) / 2.0 : 0;
    return top + line * (lineHeight() + look_.lineSpacing);
}

void TextView::relayout() {
    measured_ = {};
    sizeHint_.reset();
    shown_.reset();
    layout_.reset();
    unwrapped_.reset();
    updateGeometry();
    update();
}

Qt::LayoutDirection TextView::paragraphDirection() const {
    return kit::paragraphDirection(text_, look_, layoutDirection());
}

void TextView::changeEvent(QEvent* event) {
    // The highlights' colours and the paragraph's direction are in the layouts.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange) {
        layout_.reset();
        if (unwrapped_)
            unwrapped_->layout.reset();
        update();
    }
    QWidget::changeEvent(event);
}

// Every line sits on the same baseline pitch, whatever font a fallback script brought into it, so the
// lines fill exactly the height asked for.
void TextView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(color(this, look_.color, look_.opacity));
    const QString& shown = shownText();
    const QTextLayout& layout = layoutFor(width());
    const int needed = layout.lineCount();
    const int allowed = look_.maxLines > 0 ? std::min(needed, look_.maxLines) : needed;
    const QFontMetrics metrics(font());
    for (int i = 0; i < allowed; ++i) {
        const QTextLine line = layout.lineAt(i);
        const bool lastShown = i == allowed - 1 && allowed < needed;
        // Only with whole words can a line be wider than the widget: it holds one word too long for it.
        const bool cut = lastShown || line.naturalTextWidth() > width();
        QString cutText;
        if (cut) {
            // What follows the last line shown runs on after it, up to the ellipsis.
            cutText =
                lastShown ? shown.mid(line.textStart()) : shown.mid(line.textStart(), line.textLength());
            cutText.replace(QChar::LineSeparator, QLatin1Char(' '));
            cutText = metrics.elidedText(cutText.trimmed(), Qt::ElideRight, width());
        }
        const qreal x = cut ? alignedLeft(metrics.horizontalAdvance(cutText)) : lineShift(line);
        const qreal y = lineTop(i, allowed);
        if (cut) {
            // Set in the paragraph's direction, as the whole lines are.
            painter.setLayoutDirection(paragraphDirection());
            painter.drawText(QRectF(x, y, width() - x, lineHeight()),
                             Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine,
                             cutText);
        } else {
            line.draw(&painter, QPointF(x - line.x(), y + metrics.ascent() - line.ascent() - line.y()));
        }
    }
}

namespace {

// A selectable label lays its whole text out again for every width it is asked about, and nested layouts
// ask many times while they settle: the last answers are kept until its look changes.
class SelectableLabel final : public QLabel {
public:
    int heightForWidth(int width) const override {
        for (const auto& [measuredWidth, height] : heights_)
            if (height > 0 && measuredWidth == width)
                return height;
        const int height = QLabel::heightForWidth(width);
        heights_[next_] = {width, height};
        next_ = (next_ + 1) % heights_.size();
        return height;
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            heights_ = {};
        QLabel::changeEvent(event);
    }

private:
    mutable std::array<std::pair<int, int>, 4> heights_{};
    mutable std::size_t next_ = 0;
};

} // namespace

SelectableText::SelectableText(QString text, TextLook look, QWidget* parent)
    : QWidget(parent)
    , label_(new SelectableLabel)
    , look_(std::move(look)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setText(drawableText(look_.uppercase ? text.toUpper() : text));
    label_->setWordWrap(look_.maxLines != 1);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label_->setFont(fontFor(look_));
    applyAlignment();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(label_);
    setFocusProxy(label_);
    applyColor();
}

SelectableText::SelectableText(const ProgramText& text, TextLook look, QWidget* parent)
    : SelectableText(
          text.text(),
          [&] {
              look.programText = true;
              return std::move(look);
          }(),
          parent) {}

QString SelectableText::text() const {
    return label_->text();
}

void SelectableText::applyColor() {
    const QColor wanted = color(this, look_.color, look_.opacity);
    QPalette palette = label_->palette();
    if (label_->testAttribute(Qt::WA_SetPalette) && palette.color(QPalette::WindowText) == wanted)
        return;
    palette = this->palette();
    palette.setColor(QPalette::WindowText, wanted);
    palette.setColor(QPalette::Text, wanted);
    label_->setPalette(palette);
}

// Placed by the window's direction, as a text view is; outside text reads in the direction of its own
// letters, so an English value in a right-to-left window stands beside its label and reads whole.
void SelectableText::applyAlignment() {
    label_->setAlignment(QStyle::visualAlignment(layoutDirection(), look_.alignment) | Qt::AlignAbsolute);
    label_->setLayoutDirection(paragraphDirection(label_->text(), look_, layoutDirection()));
}

void SelectableText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        applyColor();
    if (event->type() == QEvent::LayoutDirectionChange)
        applyAlignment();
    QWidget::changeEvent(event);
}

QWidget* Text::build() const {
    QWidget* widget =
        selectable_ ? static_cast<QWidget*>(new SelectableText(text_, look_)) : new TextView(text_, look_);
    widget->setObjectName(name_);
    return widget;
}

Qt::LayoutDirection directionOfLetters(const QString& text, Qt::LayoutDirection otherwise) {
    return ownDirection(text, otherwise);
}

} // namespace tavlin::kit
