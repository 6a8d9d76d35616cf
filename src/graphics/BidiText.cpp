// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/BidiText.h"

#include "core/ProgramText.h"

namespace tavlin {

// Wraps a text in invisible Unicode isolate marks, so that its direction and that of its
// surroundings do not disturb each other, and strips such marks again. The letter test walks whole
// code points, because a letter above U+FFFF takes two QChars.
bool hasRightToLeftLetter(const QString& text) {
    for (const char32_t point : text.toUcs4()) {
        const QChar::Direction direction = QChar::direction(point);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

QString rightToLeftIsolated(const QString& text) {
    if (!hasRightToLeftLetter(text))
        return text;
    return QChar(isolates::rightToLeft) + text + QChar(isolates::pop);
}

QString ownDirectionIsolated(const QString& text) {
    return QChar(isolates::firstStrong) + text + QChar(isolates::pop);
}

QString withoutIsolates(QString text) {
    // The range holds the three opening isolates and the closing one, so marks the text already
    // carried go too.
    text.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
    return text;
}

QString leftToRightIsolated(const QString& text) {
    return QChar(isolates::leftToRight) + text + QChar(isolates::pop);
}

} // namespace tavlin
