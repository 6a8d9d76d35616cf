// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/pdf/PdfText.h"

#include "graphics/BidiText.h"
#include "graphics/Typography.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QSet>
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
    // A reader's copy takes a letter gap wider than a tenth of the size for a space, unless every gap of the
    // line is the same: letter-spaced text is set without pair kerning, so that it copies as its words.
    font.setKerning(style.kern == 0);
    if (style.kern != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, units(style.kern));
    return font;
}

bool PdfText::isColourFont(const QRawFont& font) {
    return font.familyName().contains(QLatin1String("Emoji"), Qt::CaseInsensitive);
}

namespace {

// The scripts whose text reads right without shaping; the others keep their forms whatever is asked.
bool readsUnshaped(char32_t codePoint) {
    switch (QChar::script(codePoint)) {
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Common:
        return true;
    default:
        return false;
    }
}

// Scripts whose letters join one another: spacing between them would pull each word apart.
bool joinsLetters(QStringView text) {
    for (const char32_t codePoint : text.toUcs4()) {
        switch (QChar::script(codePoint)) {
        case QChar::Script_Arabic:
        case QChar::Script_Syriac:
        case QChar::Script_Nko:
        case QChar::Script_Mongolian:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool isMark(char32_t codePoint) {
    return QChar::isMark(codePoint) || codePoint == 0x200D;
}

// Whether some glyph of `runs` is none that the font's character map gives for `text`.
bool hasSubstitutedGlyph(const QList<QGlyphRun>& runs, const QString& text) {
    for (const QGlyphRun& run : runs) {
        if (PdfText::isColourFont(run.rawFont()))
            continue;
        const QList<quint32> indexes = run.rawFont().glyphIndexesForString(text);
        const QSet<quint32> mapped(indexes.begin(), indexes.end());
        for (const quint32 glyph : run.glyphIndexes()) {
            if (!mapped.contains(glyph))
                return true;
        }
    }
    return false;
}

} // namespace

qreal TextLines::height() const {
    if (lines_.empty())
        return 0;
    return std::ceil(lines_.back().top + lines_.back().height - 1e-6);
}

TextBlock& TextBlock::append(QString outside, TextStyle style) {
    return appendText(std::move(outside), style, false);
}

TextBlock& TextBlock::append(const ProgramText& program, TextStyle style) {
    return appendText(program.text(), style, true);
}

TextBlock& TextBlock::appendText(QString text, TextStyle style, bool program) {
    if (runs_.empty())
        programParagraph_ = program;
    // A line break of outside text ends a line of its own, and what no font can draw is left out. Emoji
    // selectors are left out too: the emoji face has no glyph for them, and the one that has would split
    // the sequence they belong to.
    text = drawableText(text.replace(QLatin1Char('\n'), QChar::LineSeparator)).remove(QChar(0xFE0F));
    plainCharacters_.reset();
    lastLayout_.reset();
    runs_.push_back({text_.size(), text.size(), style});
    text_ += text;
    return *this;
}

// The PDF writer names each glyph's character by the font's character map, so a glyph reached only through
// a contextual form or a ligature (Inter's hyphen before a figure, its colon between figures, Quicksand's
// "ffl") is copied and searched as nothing: "-10" would read "10", "Offline" "O ine". Such characters are
// set again from their plain glyphs; every other character keeps the font's shaping and kerning.
const std::vector<bool>& TextBlock::plainCharacters() const {
    if (plainCharacters_)
        return *plainCharacters_;
    std::vector<bool> plain;
    // A bracket set plainly is not turned round in right-to-left text: "(12%)" would read ")12%(".
    const bool mirrors = hasRightToLeftLetter(text_);
    // Setting characters plainly changes their neighbours' context, so look again until nothing changes.
    for (int pass = 0; pass < 3; ++pass) {
        TextLines natural = layOutWith(plain, 1e5, PdfText::unlimited);
        const QTextLayout& layout = natural.layout();
        if (!hasSubstitutedGlyph(layout.glyphRuns(), text_))
            break;
        plain.resize(static_cast<std::size_t>(text_.size()), false);
        bool changed = false;
        for (int at = 0; at < text_.size();) {
            const char32_t codePoint = text_.at(at).isHighSurrogate() && at + 1 < text_.size()
                                           ? QChar::surrogateToUcs4(text_.at(at), text_.at(at + 1))
                                           : text_.at(at).unicode();
            const int length = QChar::requiresSurrogates(codePoint) ? 2 : 1;
            const bool alone = !isMark(codePoint) &&
                               (at + length >= text_.size() || !isMark(text_.at(at + length).unicode()));
            if (alone && readsUnshaped(codePoint) && !(mirrors && QChar::hasMirrored(codePoint)) &&
                !plain[static_cast<std::size_t>(at)] &&
                hasSubstitutedGlyph(layout.glyphRuns(at, length), text_.mid(at, length))) {
                for (int i = at; i < at + length; ++i)
                    plain[static_cast<std::size_t>(i)] = true;
                changed = true;
            }
            at += length;
        }
        if (!changed)
            break;
    }
    plainCharacters_ = std::move(plain);
    return *plainCharacters_;
}

QList<QTextLayout::FormatRange> TextBlock::formats(const std::vector<bool>& plain) const {
    const auto isPlain = [&](qsizetype at) {
        return static_cast<std::size_t>(at) < plain.size() && plain[static_cast<std::size_t>(at)];
    };
    QList<QTextLayout::FormatRange> formats;
    for (const Run& run : runs_) {
        for (qsizetype start = run.start; start < run.start + run.length;) {
            qsizetype end = start + 1;
            while (end < run.start + run.length && isPlain(end) == isPlain(start))
                ++end;
            QFont font = PdfText::font(run.style);
            if (run.style.kern != 0 && joinsLetters(QStringView(text_).sliced(start, end - start))) {
                font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
                font.setKerning(true);
            }
            if (isPlain(start))
                font.setStyleStrategy(QFont::PreferNoShaping);
            QTextCharFormat format;
            format.setFont(font);
            format.setForeground(run.style.color);
            formats.append({static_cast<int>(start), static_cast<int>(end - start), format});
            start = end;
        }
    }
    // Emoji from the emoji face, each sequence one picture.
    formats.append(emojiFormats(text_));
    return formats;
}

// Most text has no character to set plainly: its first layout is checked as it stands, and only text with
// a substituted glyph is looked at character by character.
TextLines TextBlock::layOut(qreal width, qreal heightLimit) const {
    if (lastLayout_ && lastLayout_->width == width && lastLayout_->heightLimit == heightLimit)
        return lastLayout_->lines;
    TextLines lines;
    if (!plainCharacters_) {
        lines = layOutWith({}, width, heightLimit);
        if (coversText(lines) && !hasSubstitutedGlyph(lines.layout().glyphRuns(), text_))
            plainCharacters_.emplace();
    }
    if (!plainCharacters_ || !plainCharacters_->empty() || !lines.layout_)
        lines = layOutWith(plainCharacters(), width, heightLimit);
    lastLayout_ = LastLayout{width, heightLimit, lines};
    return lines;
}

bool TextBlock::coversText(const TextLines& lines) const {
    if (lines.lines_.empty())
        return text_.isEmpty();
    const QTextLine& last = lines.lines_.back().line;
    return last.textStart() + last.textLength() >= text_.size();
}

TextLines TextBlock::layOutWith(const std::vector<bool>& plain, qreal width, qreal heightLimit) const {
    TextLines result;
    result.layout_ = std::make_shared<QTextLayout>(text_);
    if (runs_.empty())
        return result;
    const TextStyle& paragraph = runs_.front().style;
    result.align_ = paragraph.align;
    QTextLayout& layout = *result.layout_;
    layout.setFont(PdfText::font(paragraph));
    layout.setFormats(formats(plain));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A figure or a tally from outside ("2 / 3") keeps its left-to-right order.
    const bool rightToLeft =
        (programParagraph_ ? interfaceDirection() : ownDirection(text_, Qt::LeftToRight)) == Qt::RightToLeft;
    result.rightToLeft_ = rightToLeft;
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    switch (paragraph.align) {
    case TextAlign::natural:
        option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        break;
    case TextAlign::left:
        option.setAlignment(Qt::AlignLeft);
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
        // The first line stays whatever its height: another script's face can set a label's one line taller
        // than the box its Latin text was given, and a label must not vanish for it.
        if (!result.lines_.empty() && top + lineHeight > heightLimit + 0.01)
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
