// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Words the text engine never returns as tokens or topic words: function words of several languages,
// app-review filler, what cleaning leaves of English contractions, and the store's own vocabulary.

#include <QSet>
#include <QString>

namespace tavlin::NLPStopwords {

// Every stopword, lower case; matching is exact.
const QSet<QString>& all();

} // namespace tavlin::NLPStopwords
