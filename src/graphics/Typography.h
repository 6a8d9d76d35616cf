// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Font roles in logical pixels, all in one vocabulary, `Font`: the text styles, the named fonts the
// program's screens and reports share, and the system font at a chosen size.
//
//   QFont title = toQFont(Font::pageTitle);
//   QFont chip = toQFont(Font::footnote.rounded().weighted(QFont::DemiBold));

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

namespace tavlin {

enum class FontDesign { standard, rounded };

struct FontSpec {
    qreal size = 13;
    QFont::Weight weight = QFont::Normal;
    FontDesign design = FontDesign::standard;
    bool monospacedDigits = false;

    constexpr FontSpec weighted(QFont::Weight w) const { return {size, w, design, monospacedDigits}; }
    constexpr FontSpec rounded() const { return {size, weight, FontDesign::rounded, monospacedDigits}; }
    constexpr FontSpec digits() const { return {size, weight, design, true}; }
    friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

namespace Font {
inline constexpr FontSpec title2{17};
inline constexpr FontSpec title3{15};
inline constexpr FontSpec headline{13, QFont::Bold};
inline constexpr FontSpec body{13};
inline constexpr FontSpec callout{12};
inline constexpr FontSpec subheadline{11};
inline constexpr FontSpec footnote{10};
inline constexpr FontSpec caption{10};
inline constexpr FontSpec caption2{10};

constexpr FontSpec system(qreal size, QFont::Weight weight = QFont::Normal) {
    return {size, weight};
}

inline constexpr FontSpec eyebrow = system(11, QFont::DemiBold);
inline constexpr FontSpec appName = system(12, QFont::DemiBold);
inline constexpr FontSpec pageTitle = system(16, QFont::DemiBold);
inline constexpr FontSpec rowTitle = subheadline.weighted(QFont::Medium);
inline constexpr FontSpec detailTitle = title2.weighted(QFont::DemiBold);
inline constexpr FontSpec micro = caption2.weighted(QFont::DemiBold);
inline constexpr FontSpec ratingHero = system(44, QFont::Bold).digits();
inline constexpr FontSpec heroNumber = system(30, QFont::Bold).digits();
inline constexpr FontSpec statValue = system(16, QFont::DemiBold).digits();
inline constexpr FontSpec rank = title3.digits().weighted(QFont::DemiBold);
inline constexpr FontSpec digit = footnote.digits().weighted(QFont::Medium);
inline constexpr FontSpec tableDigit = callout.digits().weighted(QFont::DemiBold);
} // namespace Font

// The families behind the roles. Digits that must line up in columns take a monospaced family, as the
// toolkit has no switch for tabular figures.
QFont toQFont(const FontSpec& spec);

// Has a worker ask the system once which fonts stand in for every script and for emoji, in each family
// of the roles: the answers are shared by every thread, so the window's first text of another script
// does not wait for that search (tens of milliseconds at start-up). Call once the application is up.
void findFallbacksAhead();

// `text` with every character that no installed font can draw made invisible, so that none shows as an
// empty box. Its length and the positions of the others stay as they were; joiners, variation selectors
// and other marks that are not drawn by themselves stay. Safe on any thread.
QString drawableText(const QString& text);

// The emoji of `text` (pictographs shown as emoji, with their skin tones, joiners and selectors, and
// flags) as ranges drawn from the colour emoji family, so that a sequence joined by zero-width joiners
// is shaped by one font into one picture instead of falling apart between families.
QList<QTextLayout::FormatRange> emojiFormats(const QString& text);

// True when the three families the roles name are installed.
bool themeFontsInstalled();

} // namespace tavlin
