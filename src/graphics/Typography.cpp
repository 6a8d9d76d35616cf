#include "graphics/Typography.h"

#include <QFontDatabase>
#include <QStringList>

namespace tavlin {

namespace {

const QString& bodyFamily() {
    static const QString family = QStringLiteral("Inter");
    return family;
}
const QString& roundedFamily() {
    static const QString family = QStringLiteral("Quicksand");
    return family;
}
const QString& digitFamily() {
    static const QString family = QStringLiteral("JetBrains Mono");
    return family;
}

// Other scripts and emoji come from Noto, in this order after the role's own family.
const QStringList& fallbackFamilies() {
    static const QStringList families{QStringLiteral("Noto Sans"),
                                      QStringLiteral("Noto Sans CJK SC"),
                                      QStringLiteral("Noto Sans Arabic"),
                                      QStringLiteral("Noto Sans Thai"),
                                      QStringLiteral("Noto Sans Devanagari"),
                                      QStringLiteral("Noto Color Emoji")};
    return families;
}

} // namespace

QFont toQFont(const FontSpec& spec) {
    const QString& family = spec.monospacedDigits                ? digitFamily()
                            : spec.design == FontDesign::rounded ? roundedFamily()
                                                                 : bodyFamily();
    QFont font;
    font.setFamilies(QStringList{family} + fallbackFamilies());
    font.setPixelSize(qMax(1, qRound(spec.size)));
    font.setWeight(spec.weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool themeFontsInstalled() {
    const QStringList installed = QFontDatabase::families();
    return installed.contains(bodyFamily()) && installed.contains(roundedFamily()) &&
           installed.contains(digitFamily());
}

} // namespace tavlin
