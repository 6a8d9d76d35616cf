// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The fixed word lists of the lexicon sentiment: scored words, negators, intensifiers and diminishers.

#include <QHash>
#include <QSet>
#include <QString>
#include <utility>
#include <vector>

namespace tavlin::NLPSentimentLexicon {

struct Entry {
    QString word;
    double weight = 0; // the strength, always positive
    bool isPositive = false;
    bool isCJK = false; // found by substring search rather than word by word
};

struct LatinScore {
    double weight = 0;
    bool isPositive = false;
};

const std::vector<Entry>& entries();
// The substring entries, longest first; entries of equal length keep their table order.
const std::vector<Entry>& cjkEntries();
const QHash<QString, LatinScore>& latinLookup();
const QSet<QString>& negators();
const QSet<QChar>& negatorChars();
const std::vector<QString>& cjkNegatorPrefixes();
// Word and factor, in table order.
const std::vector<std::pair<QString, double>>& intensifiers();
const std::vector<std::pair<QString, double>>& diminishers();

} // namespace tavlin::NLPSentimentLexicon
