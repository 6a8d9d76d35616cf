// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The twenty interface languages and the rules that pick one.

#include <QString>
#include <QStringList>
#include <span>

namespace tavlin::AppLanguage {

struct Option {
    QString code; // a language identifier such as "zh-Hans"
    QString name; // the language's own name
    friend bool operator==(const Option&, const Option&) = default;
};

// In the order of the settings list.
std::span<const Option> options();
bool isSupported(const QString& code);

// Maps any language identifier ("zh_TW", "pt-BR", "") to a supported code.
QString matched(QString identifier);
// The language's own name; "English" for a code that is not supported.
QString displayName(const QString& code);
// The stored choice when it is supported, else the best match of the preferred languages.
QString currentCode(const QString& storedChoice, const QStringList& preferredLanguages);
// Whether text runs right to left in that language.
bool isRightToLeft(const QString& code);

} // namespace tavlin::AppLanguage
