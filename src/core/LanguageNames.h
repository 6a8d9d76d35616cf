// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Names of languages in the interface language, for text a person reads. Safe from any thread.

#include <QString>
#include <QStringList>

namespace tavlin {

// The name of a language code ("es", "pt-BR", "zh-Hans") in the interface language ("Spanish", "espagnol");
// the code itself when it names no language.
QString languageName(const QString& code);
// The names of the codes as a list in the interface language ("Spanish and French", "espagnol et français").
QString languageListText(const QStringList& codes);

} // namespace tavlin
