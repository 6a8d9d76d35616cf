// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "translation/TranslationError.h"

namespace tavlin {

namespace {

// Builds the message of a translation failure once, at construction: a fixed sentence for the
// kind, then the detail if there is one.
const char* kindText(TranslationError::Kind kind) {
    switch (kind) {
    case TranslationError::Kind::noTranslator:
        return "no translator for this language pair";
    case TranslationError::Kind::engineFailed:
        return "the translator failed";
    case TranslationError::Kind::emptyAnswer:
        return "the translator gave no translation";
    }
    return "translation failed";
}

} // namespace

TranslationError::TranslationError(Kind kind, QString detail)
    : kind_(kind)
    , message_(kindText(kind)) {
    // Kind noTranslator with the detail "no local LLM" reads "no translator for this language
    // pair: no local LLM".
    if (!detail.isEmpty())
        message_ += ": " + detail.toStdString();
}

} // namespace tavlin
