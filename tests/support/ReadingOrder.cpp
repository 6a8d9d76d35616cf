// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/ReadingOrder.h"

#include "ui/kit/Text.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <optional>

namespace tavlin::test {

namespace {

// Direction marks and spaces have no glyph whose place could be judged. Also the predicate that
// strips them from a text before the patterns are tried.
bool isFormat(QChar c) {
    return c.category() == QChar::Other_Format || c.isSpace();
}

// Flags are written with code points U+1F1E6 to U+1F1FF, each two UTF-16 units long, so a high
// surrogate at the very end of the text is turned down before its partner is read.
bool isRegionalIndicatorAt(const QString& text, qsizetype at) {
    return at + 1 < text.size() && text.at(at).isHighSurrogate() &&
           QChar::surrogateToUcs4(text.at(at), text.at(at + 1)) >= 0x1F1E6 &&
           QChar::surrogateToUcs4(text.at(at), text.at(at + 1)) <= 0x1F1FF;
}

bool hasArabic(const QString& text) {
    static const QRegularExpression arabic(QStringLiteral("\\p{Arabic}"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return text.contains(arabic);
}

bool hasFlag(const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at)
        if (isRegionalIndicatorAt(text, at))
            return true;
    return false;
}

// The first and the last shown character (a flag or an emoji being one) of the first line, by their place
// in the text.
std::optional<std::pair<QRectF, QRectF>> endsOfFirstLine(const kit::TextView& view) {
    const QString& text = view.text();
    std::optional<QRectF> first;
    QRectF last;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // Steps by grapheme, so a flag of four UTF-16 units is measured once. The finder gives -1 past
    // the last boundary, which ends the loop.
    for (qsizetype at = 0; at >= 0 && at < text.size(); at = graphemes.toNextBoundary()) {
        if (isFormat(text.at(at)))
            continue;
        const QRectF box = view.characterBox(int(at));
        if (box.isNull())
            continue;
        // A box whose top differs from the first one's by more than a pixel belongs to the next
        // line, and the walk stops there.
        if (!first)
            first = box;
        else if (std::abs(box.top() - first->top()) > 1)
            break;
        last = box;
    }
    // One lone character has no order to judge, so it gives nothing, as does a text with no shown
    // character.
    if (!first || *first == last)
        return std::nullopt;
    return std::pair(*first, last);
}

} // namespace

// Each visible view is first tested for its rank signs, then against at most one of three rules,
// chosen by its text or name.
QStringList misreadTexts(const QWidget* within, const QStringList& programLines) {
    static const QRegularExpression signedFigure(QStringLiteral("^\\W*[+\\-\\x{2212}]\\d"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression outsideSentence(QStringLiteral("\\p{Latin}.*[.!?]$"),
                                                    QRegularExpression::UseUnicodePropertiesOption);
    QStringList misread;
    for (const kit::TextView* view : within->findChildren<kit::TextView*>()) {
        if (!view->isVisibleTo(within->window()) || view->width() <= 0)
            continue;
        // A rank's "#" stands before its digits, at their left, in a line of either direction.
        const QString& raw = view->text();
        // Searches the raw text, because characterBox() takes positions in it. A "#" without a
        // digit after it is passed over, and the first misplaced one ends the search, so a view is
        // reported once for this rule.
        for (qsizetype at = raw.indexOf(u'#'); at >= 0 && at + 1 < raw.size();
             at = raw.indexOf(u'#', at + 1)) {
            const QRectF sign = view->characterBox(int(at));
            const QRectF digit = view->characterBox(int(at + 1));
            if (raw.at(at + 1).isDigit() && !sign.isNull() && !digit.isNull() &&
                std::abs(sign.top() - digit.top()) < 1 && sign.center().x() > digit.center().x()) {
                misread << view->objectName() + QStringLiteral(": ") + raw +
                               QStringLiteral(" (a rank's sign is not before its digits)");
                break;
            }
        }
        QString text = view->text();
        // With marks and spaces gone, the patterns' anchors meet real characters: a full stop
        // followed by an invisible direction mark still counts as the end.
        text.removeIf(isFormat);
        const auto ends = endsOfFirstLine(*view);
        if (text.isEmpty() || !ends)
            continue;
        const auto& [first, last] = *ends;
        const QString shown = view->objectName() + QStringLiteral(": ") + view->text();
        // Asked first, so "+31" is held to left-to-right order even in a view named in
        // programLines. With Arabic letters beside it, the line falls to the next rule.
        if (text.contains(signedFigure) && !hasArabic(text)) {
            if (first.center().x() > last.center().x())
                misread << shown + QStringLiteral(" (its sign is not before its digits)");
        } else if (hasArabic(text) || hasFlag(text) || programLines.contains(view->objectName())) {
            // For a right-to-left line, a first character centred at 300 and a last at 20 pass;
            // equal centres are reported.
            if (first.center().x() <= last.center().x())
                misread << shown + QStringLiteral(" (the program's line does not begin at the right)");
        } else if (text.contains(outsideSentence) && view->text().count(QChar::LineSeparator) == 0 &&
                   !view->text().contains(u'\n')) {
            // Texts with an explicit line break do not get here, since the ends measured are the
            // first line's and the closing stop would stand on a later one.
            if (last.center().x() <= first.center().x())
                misread << shown + QStringLiteral(" (its full stop is not at its end)");
        }
    }
    return misread;
}

} // namespace tavlin::test
