#pragma once
// Font roles in logical pixels. `Font` holds the text styles and the system font at a chosen size;
// `Typography` the program's named fonts, built from them.
//
//   QFont title = toQFont(Typography::pageTitle);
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
} // namespace Font

namespace Typography {
inline constexpr FontSpec eyebrow = Font::system(11, QFont::DemiBold);
inline constexpr FontSpec appName = Font::system(12, QFont::DemiBold);
inline constexpr FontSpec pageTitle = Font::system(16, QFont::DemiBold);
inline constexpr FontSpec sectionTitle = Font::headline;
inline constexpr FontSpec rowTitle = Font::subheadline.weighted(QFont::Medium);
inline constexpr FontSpec detailTitle = Font::title2.weighted(QFont::DemiBold);
inline constexpr FontSpec body = Font::subheadline;
inline constexpr FontSpec caption = Font::caption;
inline constexpr FontSpec micro = Font::caption2.weighted(QFont::DemiBold);
inline constexpr FontSpec ratingHero = Font::system(44, QFont::Bold).digits();
inline constexpr FontSpec heroNumber = Font::system(30, QFont::Bold).digits();
inline constexpr FontSpec statValue = Font::system(16, QFont::DemiBold).digits();
inline constexpr FontSpec rank = Font::title3.digits().weighted(QFont::DemiBold);
inline constexpr FontSpec digit = Font::footnote.digits().weighted(QFont::Medium);
inline constexpr FontSpec tableDigit = Font::callout.digits().weighted(QFont::DemiBold);
} // namespace Typography

// The families behind the roles. Digits that must line up in columns take a monospaced family, as the
// toolkit has no switch for tabular figures.
QFont toQFont(const FontSpec& spec);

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
