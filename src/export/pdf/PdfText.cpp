#include "export/pdf/PdfText.h"

#include "graphics/Typography.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace tavlin {

namespace {

const QStringList& fallbackFamilies() {
    static const QStringList families{
        QStringLiteral("Noto Sans"),         QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("Noto Sans Arabic"),  QStringLiteral("Noto Sans Hebrew"),
        QStringLiteral("Noto Sans Thai"),    QStringLiteral("Noto Sans Devanagari"),
        QStringLiteral("Noto Sans Symbols"), QStringLiteral("Noto Sans Symbols2"),
        QStringLiteral("Noto Color Emoji")};
    return families;
}

qreal units(qreal points) {
    return points * PdfText::unitsPerPoint;
}
qreal points(qreal units) {
    return units / PdfText::unitsPerPoint;
}

} // namespace

QFont PdfText::font(const TextStyle& style) {
    QFont font;
    font.setFamilies(QStringList{style.rounded ? QStringLiteral("Quicksand") : QStringLiteral("Inter")} +
                     fallbackFamilies());
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(units(std::clamp(style.size, 0.1, 400.0))))));
    font.setWeight(style.weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    if (style.kern != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, units(style.kern));
    return font;
}

qreal TextLines::height() const {
    if (lines_.empty())
        return 0;
    return std::ceil(lines_.back().top + lines_.back().height - 1e-6);
}

TextBlock& TextBlock::append(QString text, TextStyle style) {
    // A line break of outside text ends a line of its own, and what no font can draw is left out. Emoji
    // come from a monochrome font here, as the page keeps no colour glyphs, so their skin tones would be
    // swatches beside them.
    static const QRegularExpression skinTones(QStringLiteral("[\\x{1F3FB}-\\x{1F3FF}]"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    text = drawableText(text.replace(QLatin1Char('\n'), QChar::LineSeparator).remove(skinTones));
    runs_.push_back({text_.size(), text.size(), style});
    text_ += text;
    return *this;
}

TextLines TextBlock::layOut(qreal width, qreal heightLimit) const {
    TextLines result;
    result.layout_ = std::make_unique<QTextLayout>(text_);
    if (runs_.empty())
        return result;
    const TextStyle& paragraph = runs_.front().style;
    QTextLayout& layout = *result.layout_;
    layout.setFont(PdfText::font(paragraph));
    QList<QTextLayout::FormatRange> formats;
    for (const Run& run : runs_) {
        QTextCharFormat format;
        format.setFont(PdfText::font(run.style));
        format.setForeground(run.style.color);
        formats.append({static_cast<int>(run.start), static_cast<int>(run.length), format});
    }
    layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const bool rightToLeft = text_.isRightToLeft();
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    switch (paragraph.align) {
    case TextAlign::natural:
        option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        break;
    case TextAlign::right:
        option.setAlignment(Qt::AlignRight);
        break;
    case TextAlign::centre:
        option.setAlignment(Qt::AlignHCenter);
        break;
    }
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal lineWidth = units(std::clamp(width, 1.0, 1e5));
    qreal top = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        const qreal lineHeight = points(line.height());
        if (!result.lines_.empty() && top + lineHeight > heightLimit + 0.01)
            break;
        if (result.lines_.empty() && lineHeight > heightLimit + 0.01)
            break;
        line.setPosition(QPointF(0, units(top)));
        result.lines_.push_back({line, top, lineHeight});
        top += lineHeight + paragraph.lineSpacing;
    }
    layout.endLayout();
    return result;
}

qreal TextBlock::height(qreal width, qreal heightLimit) const {
    return layOut(width, heightLimit).height();
}

qreal TextBlock::singleLineHeight() const {
    if (runs_.empty())
        return 0;
    const QFontMetricsF metrics(PdfText::font(runs_.front().style));
    return std::ceil(points(metrics.height() + std::max<qreal>(0, metrics.leading())) - 1e-6);
}

QSizeF TextBlock::naturalSize() const {
    TextLines lines = layOut(1e5);
    qreal width = 0;
    for (const auto& line : lines.lines())
        width = std::max(width, points(line.line.naturalTextWidth()));
    return {width, lines.height()};
}

} // namespace tavlin
