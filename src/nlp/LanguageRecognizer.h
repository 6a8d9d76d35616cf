// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The dominant language of a text as a BCP 47 code ("en", "zh-Hans", "zh-Hant", "ja", ...). The statistical
// guess reads short texts on a best-effort basis; when it abstains, the writing system decides where it
// names one language. Safe from any thread.

#include <QString>
#include <optional>

namespace tavlin::LanguageRecognizer {

std::optional<QString> dominantLanguage(const QString& text);
// The language a writing system names on its own (kana, Hangul, Han, Thai, ...), if any.
std::optional<QString> languageOfScript(const QString& text);

} // namespace tavlin::LanguageRecognizer
