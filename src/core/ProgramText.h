// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Whose a line is, and so the direction it reads in, follows from how it was made.
//
// A `ProgramText` is the program's own words: a translation (`localized`), a format of one
// (`formatLocalized`), or a join of those with values from outside. It reads in the interface's direction;
// an outside value inside it whose letters run the other way is held in an isolate, so that it keeps its own
// ("Prism Notes" in an Arabic sentence, an Arabic name in an English one). A plain `QString` is outside
// text: a store's, a feed's, a model's, a name, what the user typed. Shown alone it reads in the direction of
// its own letters.
//
//   ProgramText score = localized("Opportunity Score") + u' ' + integerText(finding.score);
//   ProgramText meta = joined({flagLed(region.flag(), region.code().toUpper()), category, u"#" + rank},
//                             u" · ");
//   Text{meta, Font::caption}          // reads in the window's direction
//   Text{review.body, Font::body}      // reads in its own
//
// It converts to a QString wherever one is needed (a tooltip, an accessible name, a model): that string
// keeps the isolates, and what is left outside them is the program's, so even read again as outside text
// it falls to the window's direction.

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace tavlin {

// The marks that hold a piece of a line in a direction of its own, and the one that ends the hold.
namespace isolates {
inline constexpr char16_t leftToRight = u'\u2066';
inline constexpr char16_t rightToLeft = u'\u2067';
inline constexpr char16_t firstStrong = u'\u2068';
inline constexpr char16_t pop = u'\u2069';
} // namespace isolates

class ProgramText {
public:
    ProgramText() = default;
    // Words the program made earlier and kept as a string: a radar conclusion written from its
    // translations, a briefing sentence. Never for text from outside.
    static ProgramText own(QString text);
    // An outside value as a piece of the program's line, isolated where its letters run the other way, or,
    // in a right-to-left line, where it is a flag with no letter beside it (its regional indicators would
    // pull the figures after it into a left-to-right run).
    static ProgramText value(QStringView text);
    // The program's words as one part of a longer line, such as a joined one or a format's value: held
    // apart where their letters run against the interface, so that a figure after them ("Hacker News · 412
    // نقطة") is not drawn into them.
    static ProgramText part(const ProgramText& program);
    // A line a format made: in a right-to-left interface each rank ("#12") is held left to right, so that
    // its sign stays before its digits as the bidi algorithm of the toolkit would otherwise not keep it.
    static ProgramText withRanksHeld(QString text);

    // With the isolates that keep each outside value in its own direction.
    const QString& text() const { return text_; }
    operator QString() const { return text_; } // NOLINT(google-explicit-constructor)
    // Without the isolates, as a screen reader or a comparison takes it.
    QString plain() const;
    bool isEmpty() const { return text_.isEmpty(); }
    ProgramText toUpper() const { return own(text_.toUpper()); }

    ProgramText& operator+=(const ProgramText& more);
    ProgramText& operator+=(QStringView outside);
    ProgramText& operator+=(const QString& outside) { return *this += QStringView(outside); }
    // A literal of the program's own: a separator, a sign.
    ProgramText& operator+=(QChar literal);
    ProgramText& operator+=(const char16_t* literal);

    friend bool operator==(const ProgramText&, const ProgramText&) = default;

private:
    QString text_;
};

ProgramText operator+(ProgramText program, const ProgramText& more);
ProgramText operator+(ProgramText program, const QString& outside);
ProgramText operator+(ProgramText program, QChar literal);
ProgramText operator+(ProgramText program, const char16_t* literal);
ProgramText operator+(const QString& outside, const ProgramText& program);
ProgramText operator+(QChar literal, const ProgramText& program);
ProgramText operator+(const char16_t* literal, const ProgramText& program);

// One piece of a joined line: the program's words as they are, an outside value isolated where needed.
class TextPiece {
public:
    TextPiece(const ProgramText& program) // NOLINT(google-explicit-constructor)
        : text_(ProgramText::part(program)) {}
    TextPiece(const QString& outside) // NOLINT(google-explicit-constructor)
        : text_(ProgramText::value(outside)) {}
    TextPiece(const char16_t* literal) // NOLINT(google-explicit-constructor)
        : text_(ProgramText::own(QString::fromUtf16(literal))) {}
    const ProgramText& text() const { return text_; }

private:
    ProgramText text_;
};

ProgramText joined(std::initializer_list<TextPiece> pieces, const TextPiece& separator);
ProgramText joined(const std::vector<TextPiece>& pieces, const TextPiece& separator);

// A flag and the short label it leads, a storefront's code or a rank ("🇸🇦 US", "🇸🇦 #1"): the flag comes
// first for a reader of either direction. A flag's regional indicators are left-to-right letters to the bidi
// algorithm, so without the label held apart "🇸🇦 #1" would be one left-to-right run, "#1" first for a
// right-to-left reader. Without a flag, the label alone.
ProgramText flagLed(const QString& flag, const QString& label);

// The direction `text`'s own letters give it: right to left when most of its letters outside isolates are
// right-to-left ones, even where a Latin name begins it, left to right when most are left-to-right ones;
// at a tie, its first such letter's. A flag is a picture, not a letter. Nothing when it has no letter.
std::optional<Qt::LayoutDirection> letterDirection(QStringView text);
// The direction outside text reads in: its letters', else `otherwise`.
Qt::LayoutDirection ownDirection(QStringView text, Qt::LayoutDirection otherwise);
// The direction of the interface language, in which the program's own lines read.
Qt::LayoutDirection interfaceDirection();

} // namespace tavlin
