// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Words and phrases that say nothing about a topic on their own ("love it", "works", "好用").

#include <QSet>
#include <QString>

namespace tavlin::NLPGenericTerms {

const QSet<QString>& all();
// Whether a term is generic: itself, any of its space-separated pieces, or (for a term with an ideograph)
// its ending is one of `all`.
bool isGeneric(const QString& term);

} // namespace tavlin::NLPGenericTerms
