// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/NLPStopwords.h"

#include "nlp/WordList.h"

namespace tavlin::NLPStopwords {
namespace {

// Joins three word lists into one set that is built on the first call of all() and shared from
// then on. The split into lists is for reading alone, since a word works the same whichever list
// holds it. Lookups are exact, so each form to be dropped must be written out, in lower case.
constexpr const char* universal =
    "app apps use used using good great nice best bad please make made just really very much many more one "
    "two "
    "get got like want need have has had will would can could should may might must also all any some every "
    "each other another same own this that these those there here now then when time day thing things way "
    "lot "
    "bit able even still well only ever never always again back true sure okay ok yes yeah hi hello thanks "
    "not "
    "no nor none however although though unless whether while about into over under between through during "
    "before after because since until than does did doing done being been was were are their them they your "
    "yours our ours its the and for with from you but at by of on to in or if so up out off down don doesn "
    "didn isn aren wasn weren won wouldn couldn shouldn haven hasn hadn mustn ain der die das und ist nicht "
    "mit "
    "für auf ein eine sehr aber auch als bei nach aus wie le la les des une est pas pour avec sur mais plus "
    "tout bien que qui dans très el los las una por para con sin pero muy más como este esta son del il lo "
    "gli "
    "di da per non molto anche o os as um uma de do em na com muito mas и в на с не что это как для но все";

// Plurals are separate entries because nothing here reduces a word to its stem: without
// "features", just "feature" would be stopped.
constexpr const char* latin =
    "application version update updated feature features review reviews star stars rating developer download "
    "downloads iphone ipad phone device ios apple store user users people friend friends money free paid";

// Simplified and traditional spellings are both listed, such as 这个 and 這個, since exact matching
// treats them as different words. Japanese and Korean words share the list.
constexpr const char* cjk = "软件 应用 下载 感觉 觉得 真的 非常 希望 一个 这个 那个 我们 你们 他们 自己 什么 "
                            "怎么 可以 就是 还是 但是 而且 "
                            "因为 所以 如果 已经 没有 现在 时候 东西 问题 功能 版本 更新 评论 评价 手机 苹果 "
                            "用户 朋友 免费 使用 用了 一下 "
                            "一点 有点 比较 特别 应该 不会 不能 不是 很多 一些 作為 進行 這個 那個 我們 你們 "
                            "他們 什麼 怎麼 還是 已經 沒有 "
                            "現在 時候 東西 問題 評論 評價 手機 蘋果 用戶 免費 比較 特別 應該 不會 覺得 感覺 "
                            "する です ます こと もの ため "
                            "よう から まで アプリ 機能 バージョン アップデート レビュー 評価 있습니다 "
                            "합니다 그리고 하지만 정말 너무 앱 기능 "
                            "버전 업데이트 리뷰 평가";

} // namespace

const QSet<QString>& all() {
    static const QSet<QString> words = [] {
        // A set absorbs repeats, so a word may stand in more than one list without harm.
        QSet<QString> set = wordSet(universal);
        set.unite(wordSet(latin));
        set.unite(wordSet(cjk));
        return set;
    }();
    return words;
}

} // namespace tavlin::NLPStopwords
