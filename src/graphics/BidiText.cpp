// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/BidiText.h"

namespace tavlin {

namespace {

constexpr char16_t leftToRightIsolate = u'\u2066';
constexpr char16_t rightToLeftIsolate = u'\u2067';
constexpr char16_t firstStrongIsolate = u'\u2068';
constexpr char16_t popDirectionalIsolate = u'\u2069';

} // namespace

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
    return QChar(rightToLeftIsolate) + text + QChar(popDirectionalIsolate);
}

QString ownDirectionIsolated(const QString& text) {
    return QChar(firstStrongIsolate) + text + QChar(popDirectionalIsolate);
}

QString withoutIsolates(QString text) {
    text.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
    return text;
}

QString leftToRightIsolated(const QString& text) {
    return QChar(leftToRightIsolate) + text + QChar(popDirectionalIsolate);
}

} // namespace tavlin
