// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Groups of variants of one topic word; the first word of a group is its canonical form.

#include <QString>
#include <QStringList>
#include <vector>

namespace tavlin::NLPSynonymRules {

const std::vector<QStringList>& groups();
// The canonical form of the lower-cased word, or the word unchanged when no group holds it.
QString canonical(const QString& word);
bool contains(const QString& word);

} // namespace tavlin::NLPSynonymRules
