#include "ui/kit/Text.h"

#include "ui/kit/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>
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

// Lays `text` out in lines of `width`; returns the number of lines it needs.
int layOut(QTextLayout& layout, int width, bool wholeWords = false) {
    QTextOption option;
    option.setWrapMode(wholeWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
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
    setAccessibleName(text_);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TextView::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text_);
    relayout();
}

void TextView::setColor(Color color) {
    look_.color = color;
    update();
}

const QFont& TextView::font() const {
    return font_;
}

QString TextView::shownText() const {
    QString shown = look_.uppercase ? text_.toUpper() : text_;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

int TextView::lineHeight() const {
    if (lineHeight_ < 0)
        lineHeight_ = QFontMetrics(font_).height();
    return lineHeight_;
}

int TextView::lineCountFor(int width) const {
    for (const auto& [measuredWidth, lines] : measured_)
        if (lines > 0 && measuredWidth == width)
            return lines;
    QTextLayout layout(shownText(), font());
    const int needed = layOut(layout, width, look_.wholeWords);
    const int lines = look_.maxLines > 0 ? std::min(needed, look_.maxLines) : std::max(needed, 1);
    measured_[nextMeasure_] = {width, lines};
    nextMeasure_ = (nextMeasure_ + 1) % measured_.size();
    return lines;
}

// Measured in fractions of a pixel, as lines are laid out: a width rounded down would wrap the text it
// was measured for.
QSize TextView::sizeHint() const {
    if (sizeHint_)
        return *sizeHint_;
    const QFontMetricsF metrics(font_);
    const QStringList given = shownText().split(QChar::LineSeparator);
    int widest = 0;
    for (const QString& line : given)
        widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(line))));
    // Each given line fits its own width; only one wider than the widest allowed wraps.
    const int lines =
        look_.maxLines == 1 ? 1
        : widest < widestLine
            ? (look_.maxLines > 0 ? std::min(int(given.size()), look_.maxLines) : int(given.size()))
            : lineCountFor(widestLine + 1);
    widest = std::min(widest, widestLine);
    sizeHint_ = QSize(widest + 1, lines * lineHeight());
    return *sizeHint_;
}

QSize TextView::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    const int some = std::min(sizeHint().width(), metrics.horizontalAdvance(QStringLiteral("Mm…")));
    return {some, lineHeight()};
}

int TextView::heightForWidth(int width) const {
    return lineCountFor(width) * lineHeight();
}

void TextView::relayout() {
    measured_ = {};
    sizeHint_.reset();
    updateGeometry();
    update();
}

void TextView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange)
        update();
    QWidget::changeEvent(event);
}

void TextView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont shownFont = font();
    painter.setFont(shownFont);
    painter.setPen(color(this, look_.color, look_.opacity));
    const QString shown = shownText();
    QTextLayout layout(shown, shownFont);
    const int needed = layOut(layout, width(), look_.wholeWords);
    const int allowed = look_.maxLines > 0 ? std::min(needed, look_.maxLines) : needed;
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), look_.alignment) & Qt::AlignHorizontal_Mask;
    const qreal blockHeight = allowed * lineHeight();
    const qreal top = (look_.alignment & Qt::AlignVCenter) ? (height() - blockHeight) / 2 : 0;
    auto ranges = highlightRanges(shown, look_.highlight, this);
    for (const auto& [start, length] : look_.marks) {
        if (start < 0 || length <= 0 || start >= shown.size())
            continue;
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = int(std::min<qsizetype>(length, shown.size() - start));
        range.format.setForeground(color(this, look_.markColor));
        range.format.setFontWeight(QFont::Bold);
        ranges.append(range);
    }
    for (int i = 0; i < allowed; ++i) {
        const QTextLine line = layout.lineAt(i);
        const bool lastShown = i == allowed - 1 && allowed < needed;
        // Only with whole words can a line be wider than the widget: it holds one word too long for it.
        const bool overflows = line.naturalTextWidth() > width();
        const bool cut = lastShown || overflows;
        const QString lineText = cut ? QFontMetrics(shownFont).elidedText(
                                           lastShown ? shown.mid(line.textStart())
                                                     : shown.mid(line.textStart(), line.textLength()),
                                           Qt::ElideRight, width())
                                     : shown.mid(line.textStart(), line.textLength());
        const qreal advance =
            cut ? QFontMetrics(shownFont).horizontalAdvance(lineText) : line.naturalTextWidth();
        const qreal x = horizontal & Qt::AlignRight     ? width() - advance
                        : horizontal & Qt::AlignHCenter ? (width() - advance) / 2
                                                        : 0;
        const qreal y = top + i * lineHeight();
        if (cut || ranges.isEmpty()) {
            painter.drawText(QRectF(x, y, width() - x, lineHeight()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lineText);
        } else {
            QTextLayout single(lineText, shownFont);
            QList<QTextLayout::FormatRange> lineRanges;
            for (QTextLayout::FormatRange range : ranges) {
                const int start = std::max(range.start, line.textStart());
                const int end = std::min(range.start + range.length, line.textStart() + line.textLength());
                if (end <= start)
                    continue;
                range.start = start - line.textStart();
                range.length = end - start;
                lineRanges.append(range);
            }
            single.setFormats(lineRanges);
            layOut(single, widestLine);
            single.draw(&painter, QPointF(x, y));
        }
    }
}

SelectableText::SelectableText(QString text, TextLook look, QWidget* parent)
    : QWidget(parent)
    , label_(new QLabel)
    , look_(std::move(look)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setText(look_.uppercase ? text.toUpper() : text);
    label_->setWordWrap(look_.maxLines != 1);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label_->setFont(fontFor(look_));
    label_->setAlignment(look_.alignment);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(label_);
    setFocusProxy(label_);
    applyColor();
}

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

void SelectableText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        applyColor();
    QWidget::changeEvent(event);
}

QWidget* Text::build() const {
    QWidget* widget =
        selectable_ ? static_cast<QWidget*>(new SelectableText(text_, look_)) : new TextView(text_, look_);
    widget->setObjectName(name_);
    return widget;
}

} // namespace tavlin::kit
