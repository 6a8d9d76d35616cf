// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Word lists written as one space-separated literal, as the tables of this folder are.

#include <QSet>
#include <QString>
#include <QStringList>

namespace tavlin {

QStringList wordList(const char* spaceSeparated);
QSet<QString> wordSet(const char* spaceSeparated);

} // namespace tavlin
