#include "nlp/ChineseScript.h"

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

QString toSimplified(const QString& text) {
    icu::Transliterator* transform = threadTransform();
    if (!transform || !containsIdeograph(text))
        return text;
    icu::UnicodeString converted(reinterpret_cast<const UChar*>(text.utf16()),
                                 static_cast<int32_t>(text.size()));
    transform->transliterate(converted);
    return QString(reinterpret_cast<const QChar*>(converted.getBuffer()), converted.length());
}

bool isTraditional(const QString& text) {
    return toSimplified(text) != text;
}

} // namespace tavlin
