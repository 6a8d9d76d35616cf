// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/ChineseScript.h"

#include <QHash>
#include <memory>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace tavlin {
namespace {

icu::Transliterator* threadTransform() {
    thread_local std::unique_ptr<icu::Transliterator> transform = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> created(
            icu::Transliterator::createInstance("Traditional-Simplified", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(created) : nullptr;
    }();
    return transform.get();
}

} // namespace

bool containsIdeograph(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

// Character by character, each converted once per thread: the transform is far too slow to run over every
// review, and the rare conversions it makes across characters do not matter for finding words.
QString toSimplified(const QString& text) {
    if (!containsIdeograph(text))
        return text;
    icu::Transliterator* transform = threadTransform();
    if (!transform)
        return text;
    thread_local QHash<char16_t, char16_t> simplified;
    QString result = text;
    for (QChar& c : result) {
        if (c.unicode() < 0x3400 || c.isSurrogate())
            continue;
        auto found = simplified.constFind(c.unicode());
        if (found == simplified.constEnd()) {
            icu::UnicodeString one(UChar(c.unicode()));
            transform->transliterate(one);
            found = simplified.insert(c.unicode(), one.length() == 1 ? char16_t(one.charAt(0)) : c.unicode());
        }
        c = QChar(*found);
    }
    return result;
}

bool isTraditional(const QString& text) {
    return toSimplified(text) != text;
}

} // namespace tavlin
