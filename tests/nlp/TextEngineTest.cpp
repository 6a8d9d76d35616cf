// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/TextEngine.h"

#include "nlp/LocalNLPEngine.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Returns a reference to the shared engine, so calls from different tests meet the same object and
// whatever it keeps between calls.
const LocalNLPEngine& engine() {
    return test::textEngine();
}

// Topics are the filtered form of the phrases: tests that need the phrases before that filtering
// call extractPhrases instead.
QStringList topics(const QString& text) {
    return engine().extractTopicPhrases(text, {});
}

std::string show(const QStringList& list) {
    return list.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

TEST(TextEngine, CleanRemovesLinksEmojiAndDigitsButKeepsMarks) {
    const QString cleaned =
        LocalNLPEngine::clean(QStringLiteral("Love it!!! 😍 version 2 https://example.com/x"));
    // The prefix checks three steps at once: letters are lowered, a run of "!" shrinks to one, and
    // that one stays because a mark can still end a clause.
    EXPECT_TRUE(cleaned.startsWith(u"love it! "));
    EXPECT_FALSE(cleaned.contains(u"!!"));
    EXPECT_FALSE(cleaned.contains(u"http"));
    EXPECT_FALSE(cleaned.contains(u"2"));
    EXPECT_TRUE(cleaned.contains(u"version"));
    // The apostrophe leaves a space behind, so later steps see "don" and "t" as separate words and
    // must recognise the negation from them.
    EXPECT_EQ(LocalNLPEngine::clean(QStringLiteral("don't")), u"don t");
    // Thai vowels and Devanagari signs are combining marks of the letter before them.
    EXPECT_EQ(LocalNLPEngine::clean(QStringLiteral("แอปดีมาก")), u"แอปดีมาก");
    // Dropping the marks as if they were symbols would break the word into bare consonants.
    EXPECT_EQ(LocalNLPEngine::clean(QStringLiteral("हिन्दी")), u"हिन्दी");
    // Here the accent follows a space and belongs to no letter, so it is replaced by a space. The
    // two spaces in the result show that runs of spaces are not merged.
    EXPECT_EQ(LocalNLPEngine::clean(QStringLiteral("a \u0301b")), u"a  b");
}

TEST(TextEngine, ClausesAndMeaningfulWords) {
    // The comma ends a clause, and neither it nor the space after it stays in the slices.
    EXPECT_EQ(LocalNLPEngine::clauseSlices(QStringLiteral("crash, lag")),
              (QStringList{u"crash"_qs, u"lag"_qs}));
    // A full stop with a letter right behind it does not end a clause, so abbreviations stay in
    // one piece.
    EXPECT_EQ(LocalNLPEngine::clauseSlices(QStringLiteral("e.g.more")), QStringList{u"e.g.more"_qs});
    // The last full stop ends "fast" without adding an empty slice after it.
    EXPECT_EQ(LocalNLPEngine::clauseSlices(QStringLiteral("slow. fast.")),
              (QStringList{u"slow"_qs, u"fast"_qs}));
    // The least length depends on the script: two Latin letters are too few and three are enough,
    // while two ideographs suffice. "卡abc" fails although it has three Latin letters, so these do
    // not make up for a lone ideograph.
    EXPECT_FALSE(LocalNLPEngine::isMeaningful(QStringLiteral("ui")));
    EXPECT_TRUE(LocalNLPEngine::isMeaningful(QStringLiteral("app")));
    EXPECT_FALSE(LocalNLPEngine::isMeaningful(QStringLiteral("卡")));
    EXPECT_TRUE(LocalNLPEngine::isMeaningful(QStringLiteral("卡顿")));
    EXPECT_FALSE(LocalNLPEngine::isMeaningful(QStringLiteral("卡abc")));
}

TEST(TextEngine, GuessesLanguagesOfShortTexts) {
    // Simplified and traditional Chinese must be told apart, and the Japanese text is known by its
    // kana. A text without a guess appears as "none", so a failure shows that case plainly.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"The app keeps crashing after the update", u"en"},
        {u"这个应用更新后一直闪退", u"zh-Hans"},
        {u"這個應用更新後一直閃退", u"zh-Hant"},
        {u"アプリがすぐに落ちます", u"ja"},
        {u"Die App stürzt ständig ab", u"de"},
        {u"Cette appli plante tout le temps", u"fr"},
    };
    for (const auto& [text, language] : cases)
        EXPECT_EQ(engine().detectLanguage(QString::fromUtf16(text)).value_or(u"none"_qs),
                  QString::fromUtf16(language))
            << QString::fromUtf16(text).toStdString();
    // Three letters are too few for a guess, and the spaces around them do not make the text long
    // enough.
    EXPECT_FALSE(engine().detectLanguage(QStringLiteral("  abc  ")));
}

TEST(TextEngine, InflectionsShareOneLemma) {
    for (const QString& text : {QStringLiteral("It crashes daily"), QStringLiteral("The app crashed again"),
                                QStringLiteral("It keeps crashing")}) {
        const std::vector<NLPToken> tokens = engine().extractTokens(text, {});
        ASSERT_FALSE(tokens.empty()) << text.toStdString();
        // The token's text is the lemma, not the word as written, which is why "crashes",
        // "crashed" and "crashing" can all be found under "crash".
        EXPECT_TRUE(std::any_of(tokens.begin(), tokens.end(), [](const NLPToken& t) {
            return t.text == u"crash";
        })) << text.toStdString();
        // QStringList::contains compares whole entries, so "crash" has to be a topic by itself,
        // without "daily", "again" or "keep" attached.
        EXPECT_TRUE(topics(text).contains(u"crash"_qs)) << show(topics(text));
    }
    // "ads" is an exception to the lemma rule and keeps its plural; otherwise mentions would be
    // counted under "ad".
    const std::vector<NLPToken> ads = engine().extractTokens(QStringLiteral("Too many ads everywhere"), {});
    EXPECT_TRUE(std::any_of(ads.begin(), ads.end(), [](const NLPToken& t) { return t.text == u"ads"; }));
}

TEST(TextEngine, ShortTextHasNoLanguageAndIsJoinedBySpaces) {
    const std::vector<NLPToken> tokens = engine().extractTokens(QStringLiteral("lag"), {});
    ASSERT_EQ(tokens.size(), 1u);
    // "und" is the language code for undetermined; such a short text still yields its token.
    EXPECT_EQ(tokens[0].language, u"und");
}

TEST(TextEngine, EnglishPhrasesCarryNegationsAndDropStopwords) {
    // The adverb between the negation and its word is dropped, and "not" moves up to "smooth".
    EXPECT_EQ(topics(QStringLiteral("not really smooth sync")), QStringList{u"not smooth sync"_qs});
    EXPECT_EQ(topics(QStringLiteral("not good sync")), QStringList{u"sync"_qs});
    // Phrases hold three words at most: a run of five is cut into the first three and the
    // remaining two.
    EXPECT_EQ(engine().extractPhrases(QStringLiteral("battery drain photo export sync"), {}),
              (QStringList{u"battery drain photo"_qs, u"export sync"_qs}));
    // "and" ends the run. "photo" is then left alone and is not added, because single words are
    // used just when a clause has no phrase.
    EXPECT_EQ(topics(QStringLiteral("battery drain and photo")), QStringList{u"battery drain"_qs});
    // The second clause repeats the first, and a topic is listed once per review.
    EXPECT_EQ(topics(QStringLiteral("sync fails. sync fails")), QStringList{u"sync fail"_qs});
    // A generic word is still returned when the review offers nothing else.
    const QStringList generic = topics(QStringLiteral("awesome"));
    EXPECT_EQ(generic, QStringList{u"awesome"_qs}) << show(generic);
}

TEST(TextEngine, ChinesePhrasesSplitNegations) {
    const QStringList phrases = engine().extractPhrases(QStringLiteral("这个软件不好用"), {});
    EXPECT_TRUE(phrases.contains(u"不好用"_qs)) << show(phrases);
    // "更新", "后" and "一直" tell when and how often, so just the complaint itself remains.
    EXPECT_EQ(topics(QStringLiteral("更新后一直闪退")), QStringList{u"闪退"_qs});
    // Traditional text comes back in simplified characters, so reviews in either script are
    // counted under one topic.
    const QStringList traditional = topics(QStringLiteral("更新後一直閃退"));
    EXPECT_TRUE(traditional.contains(u"闪退"_qs)) << show(traditional);
}

TEST(TextEngine, NegationWordsStayWhole) {
    // Each negation here is a single word. Cutting "没有" or "无法" in two would lose or change its
    // sense, and "cannot" stays as written, unlike "can't", which becomes "not".
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"这个功能没有同步", u"没有同步"},
        {u"照片无法导出", u"无法导出"},
        {u"I cannot export photos", u"cannot export"},
    };
    for (const auto& [text, negation] : cases) {
        const QStringList phrases = engine().extractPhrases(QString::fromUtf16(text), {});
        EXPECT_TRUE(std::any_of(phrases.begin(), phrases.end(), [&](const QString& p) {
            return p.contains(QString::fromUtf16(negation));
        })) << show(phrases);
    }
}

TEST(TextEngine, JapaneseAndOtherLanguages) {
    // MeCab gives base forms: "落ち" is read as "落ちる".
    const QStringList japanese =
        engine().extractTopicPhrases(QStringLiteral("アプリがすぐに落ちます。同期ができない"), {});
    EXPECT_TRUE(japanese.contains(u"落ちる"_qs)) << show(japanese);
    // Only the beginning is checked, because the negated verb may follow "同期" in the same phrase.
    EXPECT_TRUE(std::any_of(japanese.begin(), japanese.end(), [](const QString& p) {
        return p.startsWith(u"同期");
    })) << show(japanese);
    // Words of languages without a tagger have no class, so the single words come back.
    const QStringList thai = engine().extractTopicPhrases(QStringLiteral("แอปพลิเคชันนี้ดีมาก"), {});
    EXPECT_FALSE(thai.isEmpty()) << show(thai);
}

// Reviews about the recurring topics of app reviews: each must yield a phrase holding its topic word.
TEST(TextEngine, TopicPhrasesOfTypicalReviews) {
    // The topic word may be part of a longer phrase, so "sync" is also found in a negated one.
    // Most of these reviews have several clauses, and one phrase with the topic is enough; the
    // others are not checked.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Since updating to 2.3, Notely crashes every time I open it. I reinstalled twice.", u"crash"},
        {u"The subscription went up again and the free version does almost nothing.", u"subscription"},
        {u"My data doesn't sync between my iPhone and iPad anymore.", u"sync"},
        {u"Nice app, but using it at night is painful. A proper dark mode would make this five stars.",
         u"dark mode"},
        {u"It keeps saying my password is wrong and the reset email never arrives.", u"password"},
        {u"An ad after every tap, and some can't be closed. Way too many ads.", u"ads"},
        {u"Since 2.3 the app runs in the background and eats my battery.", u"battery"},
        {u"更新到2.3之后，一打开就闪退，重装了两次还是不行。", u"闪退"},
        {u"订阅又涨价了，免费版几乎什么都做不了。", u"订阅"},
        {u"iPhone 和 iPad 之间的数据不再同步了", u"同步"},
        {u"应用很好用，但晚上用太刺眼了，加上深色模式就五星。", u"深色模式"},
        {u"一直提示密码错误，重置邮件也收不到，账号完全登不上。", u"密码"},
        {u"点一下就弹一个广告，有的还关不掉。", u"广告"},
        {u"自从2.3以后一直在后台运行，电量掉得飞快，手机还发烫。", u"电量"},
    };
    for (const auto& [text, topic] : cases) {
        const QStringList phrases = topics(QString::fromUtf16(text));
        EXPECT_TRUE(std::any_of(phrases.begin(), phrases.end(),
                                [&](const QString& p) { return p.contains(QString::fromUtf16(topic)); }))
            << QString::fromUtf16(text).toStdString() << " -> " << show(phrases);
    }
}

// A clause without a phrase falls back to its single words, but an adverb or an interjection names no
// topic: "otherwise" and "happily" led the word cloud of reviews that said nothing about them.
TEST(TextEngine, SingleWordTopicsAreNeverAdverbsOrInterjections) {
    // The lists are compared whole, so an empty one demands no topic at all. In "Crashes,
    // otherwise." the comma makes two clauses: the first gives "crash" and the second adds
    // nothing.
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"Otherwise.", {}}, {u"Happily, sadly.", {}},          {u"wow", {}},
        {u"honestly", {}},   {u"Otherwise fine", {u"fine"_qs}}, {u"Crashes, otherwise.", {u"crash"_qs}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(topics(QString::fromUtf16(text)), expected) << QString::fromUtf16(text).toStdString();
}

TEST(TextEngine, ConcurrentCallsAgreeWithOneThread) {
    const QStringList texts{u"The app keeps crashing after the update"_qs,
                            u"订阅太贵了，广告太多"_qs,
                            u"同期ができない"_qs,
                            u"Sync between devices is not working"_qs,
                            u"La synchronisation ne marche plus depuis la mise à jour"_qs,
                            u"No puedo iniciar sesión desde ayer"_qs};
    // These are computed before any run starts, so they come from one thread and serve as the
    // reference.
    std::vector<QStringList> expected;
    for (const QString& text : texts)
        expected.push_back(topics(text));
    std::vector<QFuture<std::vector<QStringList>>> runs;
    // The loop starts four tasks on Qt's global thread pool; how many of them really overlap
    // depends on the size of that pool. The texts are captured by value, so no task relies on the
    // local list.
    for (int thread = 0; thread < 4; ++thread)
        runs.push_back(QtConcurrent::run([texts] {
            std::vector<QStringList> results;
            for (int round = 0; round < 20; ++round)
                for (const QString& text : texts)
                    results.push_back(test::textEngine().extractTopicPhrases(text, {}));
            return results;
        }));
    for (auto& run : runs) {
        // result() waits for its run to finish, so the comparison happens in the test's own
        // thread.
        const std::vector<QStringList> results = run.result();
        // Each run gives 20 × 6 = 120 lists in the order of the texts, so the remainder finds the
        // text again: entry 13 is the second text of the third round, and 13 % 6 = 1.
        for (size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i], expected[i % expected.size()]);
    }
}

// A negated word names the complaint however generic the word is: it is never trimmed from a phrase. A
// line too short for a language guess is joined as its script is written, so "不推荐" alone counts with
// the "不推荐" of longer lines.
TEST(TextEngine, NegatedUnitsStayAndShortLinesJoinAsTheirScriptIsWritten) {
    // The spaces matter here: these phrases are joined without any, even for the three ideographs
    // of "不推荐". The pronoun "我" is dropped, but the negation before "喜欢" stays.
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"操作不方便", {u"操作不方便"_qs}},
        {u"我不喜欢新版本", {u"不喜欢新版本"_qs}},
        {u"不推荐", {u"不推荐"_qs}},
        {u"不好用", {u"不好用"_qs}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(topics(QString::fromUtf16(text)), expected) << QString::fromUtf16(text).toStdString();
}

// A clause whose only run is a negated word falls back to its single words; the negation stays with its
// word there too, or "not easy to use" became the topic "easy to use".
TEST(TextEngine, SingleWordTopicsKeepTheirNegation) {
    // Words of degree such as "很" and "真的" go, as do the forms of "to be", and the negation then
    // stands directly before its adjective. French gives "pas simple" without "ne", in the same
    // form as longer phrases with a negated adjective.
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"这款应用很不好用", {u"不好用"_qs}},        {u"真的不推荐", {u"不推荐"_qs}},
        {u"It is not easy", {u"not easy"_qs}},        {u"Not easy.", {u"not easy"_qs}},
        {u"Ce n'est pas simple", {u"pas simple"_qs}}, {u"No es fácil", {u"no fácil"_qs}},
        {u"Não é fácil", {u"não fácil"_qs}},          {u"使いやすくない", {u"使いやすくない"_qs}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(topics(QString::fromUtf16(text)), expected) << QString::fromUtf16(text).toStdString();
}
