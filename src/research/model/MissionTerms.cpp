// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionTerms.h"

#include "research/model/MissionTextNormalizer.h"

#include <QSet>
#include <algorithm>
#include <array>

namespace tavlin {
namespace {

// Words of a founder who looks for an underserved niche.
constexpr std::array nicheWords{
    u"冷门",
    u"小众",
    u"蓝海",
    u"空白",
    u"没人做",
    u"没人用",
    u"稀缺",
    u"潜力",
    u"新锐",
    u"新兴",
    u"未被满足",
    u"未被覆盖",
    u"需求大",
    u"需求量",
    u"刚需",
    u"长尾",
    u"细分",
    u"竞争小",
    u"机会",
    u"niche",
    u"underserved",
    u"untapped",
    u"blue ocean",
    u"hidden gem",
    u"low competition",
    u"emerging",
    u"whitespace",
    u"ニッチ",
    u"ブルーオーシャン",
    u"未開拓",
    u"隙間",
    u"競争が少ない",
    u"潜在需要",
    u"隠れた",
    u"틈새",
    u"니치",
    u"블루오션",
    u"미개척",
    u"경쟁이 적",
    u"잠재 수요",
    u"숨은",
    u"nische",
    u"blauer ozean",
    u"unerschlossen",
    u"wenig wettbewerb",
    u"potenzial",
    u"potential",
    u"versteckte",
    u"nachfrage",
    u"océan bleu",
    u"inexploité",
    u"peu de concurrence",
    u"potentiel",
    u"créneau",
    u"nicho",
    u"océano azul",
    u"sin explotar",
    u"poca competencia",
    u"potencial",
    u"demanda",
    u"hueco",
    u"oceano azul",
    u"inexplorado",
    u"pouca concorrência",
    u"lacuna",
    u"ниша",
    u"голубой океан",
    u"незанятая",
    u"мало конкуренции",
    u"потенциал",
    u"скрытый",
};

// Words of a founder who wants the leaders of a market as benchmarks.
constexpr std::array benchmarkWords{
    u"竞品",        u"对标",         u"头部",         u"热门",         u"爆款",        u"标杆",
    u"畅销",        u"龙头",         u"competitor",   u"benchmark",    u"leader",      u"popular",
    u"best seller", u"top grossing", u"競合",         u"ベンチマーク", u"人気",        u"ヒット",
    u"売れ筋",      u"大手",         u"경쟁사",       u"경쟁자",       u"벤치마크",    u"인기작",
    u"베스트셀러",  u"대기업",       u"wettbewerber", u"marktführer",  u"beliebt",     u"bestseller",
    u"führend",     u"concurrent",   u"référence",    u"populaire",    u"best-seller", u"competidor",
    u"referencia",  u"líder",        u"más vendido",  u"concorrente",  u"referência",  u"mais vendido",
    u"конкурент",   u"эталон",       u"лидер",        u"популярный",   u"бестселлер",
};

// Pins the length of both lists. A forgotten comma would join two neighbouring literals into one
// entry that matches neither word; the count then drops and the build stops. Adding or removing a
// word means updating the number here.
static_assert(nicheWords.size() == 71 && benchmarkWords.size() == 47);

// The lists in the form the request is matched in, so that an entry written in Traditional or Japanese
// forms ("隙間") meets the folded request ("隙间").
template <std::size_t N>
std::vector<QString> foldedWords(const std::array<const char16_t*, N>& words) {
    std::vector<QString> folded;
    folded.reserve(N);
    // Folding and lower-casing run in the same order as for the request, so both sides end in the
    // same form.
    for (const char16_t* word : words)
        folded.push_back(MissionTextNormalizer::simplified(QString::fromUtf16(word)).toLower());
    return folded;
}

std::size_t countOccurring(const std::vector<QString>& words, const QString& text) {
    // Counts the list entries found, not their occurrences: a request that says "niche" three
    // times scores one. Matching ignores word boundaries, so "leaderboard" counts for "leader".
    return static_cast<std::size_t>(
        std::count_if(words.begin(), words.end(), [&](const QString& word) { return text.contains(word); }));
}

} // namespace

MissionIntent detectMissionIntent(const QString& request) {
    // Both lists are folded once, on the first call, and only read afterwards. The language makes
    // this initialization safe when several threads arrive together.
    static const std::vector<QString> niche = foldedWords(nicheWords);
    static const std::vector<QString> benchmark = foldedWords(benchmarkWords);
    const QString text = MissionTextNormalizer::simplified(request).toLower();
    // Strictly more niche words are needed. "Untapped niche with popular apps" scores 2 to 1 and
    // is nicheHunting; "popular niche" ties at 1 to 1 and, like a request with no listed word, is
    // benchmarkHunting.
    return countOccurring(niche, text) > countOccurring(benchmark, text) ? MissionIntent::nicheHunting
                                                                         : MissionIntent::benchmarkHunting;
}

std::vector<QString> MissionTerms::searchTerms(std::size_t limit) const {
    // The exit test below compares the size with the limit after a term is added, when the size is
    // at least 1. A limit of 0 would not be met and the list would grow without bound, so it is
    // raised to 1.
    limit = std::max<std::size_t>(limit, 1);
    std::vector<QString> terms;
    QSet<QString> seen;
    // Broad terms get only the places the primary ones leave free. Iterating over pointers avoids
    // copying the two vectors.
    for (const auto* list : {&primaryTerms, &broadTerms}) {
        for (const QString& term : *list) {
            // Cleaned before the duplicate check, so "Habit " and "habit" count as one. With those
            // two as primary terms, "Tracker" as a broad one and a limit of 2, the result is
            // "habit", "tracker".
            QString cleaned = term.trimmed().toLower();
            if (cleaned.isEmpty() || seen.contains(cleaned))
                continue;
            // Goes into the set before the move on the next line, after which the content of
            // cleaned can't be relied on.
            seen.insert(cleaned);
            terms.push_back(std::move(cleaned));
            if (terms.size() == limit)
                return terms;
        }
    }
    return terms;
}

QString MissionAnchorHint::displayText() const {
    // A developer that is present but empty is treated like an absent one; otherwise the text
    // would end in a bare separator.
    if (!developer || developer->isEmpty())
        return appName;
    return appName + QStringLiteral(" · ") + *developer;
}

} // namespace tavlin
