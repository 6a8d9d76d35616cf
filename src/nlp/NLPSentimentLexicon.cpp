// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/NLPSentimentLexicon.h"

#include "nlp/WordList.h"

#include <algorithm>

namespace tavlin::NLPSentimentLexicon {
namespace {

// "word weight" pairs, space-separated.
constexpr const char* positiveLatin =
    "good 0.5 great 0.6 excellent 0.9 amazing 0.9 awesome 0.9 fantastic 0.9 perfect 0.9 wonderful 0.8 best "
    "0.8 "
    "love 0.9 loved 0.9 enjoy 0.6 enjoyable 0.7 helpful 0.7 useful 0.7 easy 0.6 simple 0.5 intuitive 0.7 "
    "beautiful 0.7 clean 0.6 fast 0.6 smooth 0.7 stable 0.7 reliable 0.7 accurate 0.6 recommend 0.7 "
    "convenient 0.7 friendly 0.7 happy 0.7 satisfied 0.7 worth 0.6 impressive 0.8 brilliant 0.8 flawless 0.9 "
    "responsive 0.7 polished 0.7 lovely 0.7 superb 0.9 solid 0.6 handy 0.6 worthwhile 0.7 like 0.5 liked 0.5 "
    "likes 0.5 loving 0.9 work 0.4 works 0.4 working 0.3 gut 0.5 prima 0.7 práctico 0.6 bon 0.5 génial 0.8 "
    "super 0.6 toll 0.7 удобный 0.7 отлично 0.8";
// The weights here carry no minus sign; append marks the whole table as negative through its flag.
// A minus in the table would break the rule that a weight is a positive strength.
constexpr const char* negativeLatin =
    "bad 0.6 terrible 0.9 awful 0.9 horrible 0.9 worst 0.9 hate 0.9 hated 0.9 disappointing 0.8 "
    "disappointed 0.8 buggy 0.8 crash 0.8 crashes 0.8 crashing 0.8 freeze 0.7 slow 0.6 laggy 0.7 stutter 0.6 "
    "expensive 0.7 pricey 0.6 confusing 0.7 complicated 0.6 broken 0.8 useless 0.9 annoying 0.8 "
    "frustrating 0.8 poor 0.7 clunky 0.7 unstable 0.7 inaccurate 0.6 ugly 0.7 difficult 0.6 hard 0.5 "
    "waste 0.8 wasted 0.8 refund 0.3 scam 0.9 unusable 0.9 glitchy 0.7 disgusting 0.9 worse 0.6 dislike 0.7 "
    "dislikes 0.7 mediocre 0.6 meh 0.5 paywall 0.6 popup 0.4 popups 0.4 ads 0.5 ad 0.3 stuck 0.6 "
    "unresponsive 0.7 unreliable 0.7 misleading 0.7 mauvais 0.6 nul 0.6 malo 0.6 schlecht 0.6 плохо 0.7";
// Chinese and Japanese share this table because both are found by substring. 不错 and 很不错 are
// positive although they contain 不, which negatorChars also holds, so they must stay whole
// entries.
constexpr const char* positiveCJK =
    "很好用 0.8 非常好 0.8 很不错 0.7 不错 0.6 好用 0.7 方便 0.6 简洁 0.6 流畅 0.7 稳定 0.7 漂亮 0.7 喜欢 "
    "0.7 "
    "推荐 0.7 满意 0.7 实用 0.7 强大 0.8 完美 0.9 优秀 0.8 惊艳 0.9 值得 0.6 清晰 0.6 顺手 0.6 顺畅 0.7 给力 "
    "0.7 "
    "靠谱 0.7 准确 0.6 精确 0.6 精准 0.7 使いやすい 0.7 便利 0.7 最高 0.8 良い 0.6";
// 不好用 has to be listed in its own right, since the positive table holds 好用 and a substring search
// would find that inside it.
constexpr const char* negativeCJK =
    "很难用 0.8 不好用 0.8 不好 0.6 难用 0.7 卡顿 0.7 闪退 0.8 崩溃 0.8 死机 0.8 太贵 0.7 收费 0.4 付费 0.4 "
    "很烦 0.6 烦人 0.6 烦死 0.8 广告 0.5 弹窗 0.6 恶心 0.9 垃圾 0.9 失望 0.8 糟糕 0.8 麻烦 0.6 复杂 0.5 难懂 "
    "0.6 "
    "骗钱 0.9 差劲 0.8 无聊 0.6 慢 0.5 累赘 0.7 使いにくい 0.8 不便 0.6 最悪 0.9 遅い 0.6";
// Multi-word entries are joined by "_" here.
constexpr const char* intensifierTable =
    "very 1.4 really 1.3 so 1.3 extremely 1.6 super 1.4 too 1.3 highly 1.4 totally 1.5 absolutely 1.5 "
    "quite 1.2 很 1.3 非常 1.5 特别 1.4 超级 1.5 太 1.3 真的 1.3";
// Each factor is below 1, while those of intensifierTable are above 1. A phrase needs the
// underscore, because a plain space would split it and shift every pair after it.
constexpr const char* diminisherTable =
    "slightly 0.7 somewhat 0.8 a_bit 0.7 a_little 0.7 有点 0.8 稍微 0.7 有些 0.8";

// Reads a table two items at a time, the word and then its number, and keeps the table order.
// "a_bit 0.7" becomes the pair "a bit" and 0.7.
std::vector<std::pair<QString, double>> pairs(const char* table) {
    const QStringList words = wordList(table);
    std::vector<std::pair<QString, double>> result;
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        result.emplace_back(QString(words[i]).replace(QLatin1Char('_'), QLatin1Char(' ')),
                            words[i + 1].toDouble());
    return result;
}

// The table itself says nothing of sign or script, so both flags must match the table passed in.
void append(std::vector<Entry>& into, const char* table, bool isPositive, bool isCJK) {
    for (auto& [word, weight] : pairs(table))
        into.push_back({word, weight, isPositive, isCJK});
}

} // namespace

// Built on the first call and then shared, so the reference stays valid for the rest of the run.
// C++ makes this first initialisation of a local static thread-safe, and the same holds for the
// other tables below.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = [] {
        std::vector<Entry> list;
        append(list, positiveLatin, true, false);
        append(list, negativeLatin, false, false);
        append(list, positiveCJK, true, true);
        append(list, negativeCJK, false, true);
        return list;
    }();
    return all;
}

const std::vector<Entry>& cjkEntries() {
    static const std::vector<Entry> sorted = [] {
        std::vector<Entry> list;
        std::copy_if(entries().begin(), entries().end(), std::back_inserter(list),
                     [](const Entry& entry) { return entry.isCJK; });
        // Length decides which entry a search in this order meets first: 不好用 (3 characters,
        // negative 0.8) comes before 好用 (2 characters, positive 0.7) that it contains. The sort
        // must be stable to keep table order among equal lengths.
        std::stable_sort(list.begin(), list.end(),
                         [](const Entry& a, const Entry& b) { return a.word.size() > b.word.size(); });
        return list;
    }();
    return sorted;
}

// Keys are stored as the tables spell them, in lower case, so a caller has to lower-case a word
// before looking it up. Inserting a key again replaces its score, so a word put in both Latin
// tables would count as negative, as that table is appended later.
const QHash<QString, LatinScore>& latinLookup() {
    static const QHash<QString, LatinScore> map = [] {
        QHash<QString, LatinScore> lookup;
        for (const Entry& entry : entries())
            if (!entry.isCJK)
                lookup.insert(entry.word, {entry.weight, entry.isPositive});
        return lookup;
    }();
    return map;
}

// Matching is exact, so contractions are listed both with the straight apostrophe and without it,
// as in "don't" and "dont".
const QSet<QString>& negators() {
    static const QSet<QString> words = wordSet("not no never without cannot cant can't don't dont doesn't "
                                               "doesnt isn't isnt wasn't wasnt won't wont n't "
                                               "nor none nothing hardly barely lack lacks");
    return words;
}

const QSet<QChar>& negatorChars() {
    static const QSet<QChar> chars = [] {
        QSet<QChar> set;
        // Each of these characters fits in one UTF-16 unit, which is what lets a QChar stand for
        // it. A character that needs a surrogate pair would enter the set as two meaningless
        // halves.
        for (const QChar c : QStringLiteral("不没无未别莫勿非"))
            set.insert(c);
        return set;
    }();
    return chars;
}

// Two-character negations, needed beside negatorChars because several end in a character that set
// lacks: 没有 ends in 有, so a look at just the last character would miss it.
const std::vector<QString>& cjkNegatorPrefixes() {
    static const std::vector<QString> endings = [] {
        const QStringList words =
            wordList("没有 毫无 不会 不再 从不 并非 未曾 无需 无须 不必 不用 不是 并未 并没");
        return std::vector<QString>(words.begin(), words.end());
    }();
    return endings;
}

// A vector rather than a hash, so that table order survives. "super" stands here with 1.4 and also
// among the positive words with 0.6, so a change to one does not touch the other.
const std::vector<std::pair<QString, double>>& intensifiers() {
    static const auto table = pairs(intensifierTable);
    return table;
}

const std::vector<std::pair<QString, double>>& diminishers() {
    static const auto table = pairs(diminisherTable);
    return table;
}

} // namespace tavlin::NLPSentimentLexicon
