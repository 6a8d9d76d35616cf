// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Format.h"
#include "language/LanguageBundle.h"
#include "language/PluralRule.h"

#include <gtest/gtest.h>

using namespace tavlin;

// Tests plural handling from the rule up to the finished text. PluralRule parses the Plural-Forms
// line of a table header and maps a count to the index of a form. The second test goes through
// LanguageBundle, which picks the pattern for a count, and formatArguments, which puts in the
// number the way the language writes it.
TEST(PluralRule, ReadsTheTablesRuleAndChoosesEachForm) {
    const auto russian = PluralRule::fromHeader(
        "Language: ru\nPlural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
        "(n%100<10 || n%100>=20) ? 1 : 2);\n");
    ASSERT_TRUE(russian);
    EXPECT_EQ(russian->formCount(), 3);
    // 21 ends in 1 and 21 % 100 is not 11, so it takes form 0, while 11 falls through to form 2.
    // 14 ends in 4 but 14 % 100 lies between 10 and 19, so it also gets 2. A negative count is
    // treated by its size: -3 takes form 1 as 3 does.
    const std::pair<qint64, int> cases[] = {{1, 0},  {21, 0}, {11, 2}, {2, 1},
                                            {24, 1}, {14, 2}, {0, 2},  {-3, 1}};
    for (const auto& [count, form] : cases)
        EXPECT_EQ(russian->formFor(count), form) << count;

    EXPECT_EQ(PluralRule::fromHeader("Plural-Forms: nplurals=1; plural=0;\n")->formFor(7), 0);
    // A rule that points past its forms gives the last one; a division by zero gives 0.
    EXPECT_EQ(PluralRule::fromHeader("Plural-Forms: nplurals=2; plural=n*9;\n")->formFor(1), 1);
    // n/0 counts as 0 and the ! turns it into 1, hence form 1.
    EXPECT_EQ(PluralRule::fromHeader("Plural-Forms: nplurals=2; plural=!(n/0);\n")->formFor(5), 1);
    // Without a header the rule is the English one: form 0 for 1, form 1 for other counts such as
    // 0.
    EXPECT_EQ(PluralRule().formFor(1), 0);
    EXPECT_EQ(PluralRule().formFor(0), 1);
    // In turn: no rule at all, an unclosed bracket, zero forms, a ? without its : branch, and a
    // variable other than n.
    for (const char* broken :
         {"", "Plural-Forms: nplurals=2; plural=(n != 1;\n", "Plural-Forms: nplurals=0; plural=0;\n",
          "Plural-Forms: nplurals=2; plural=n ? 1;\n", "Plural-Forms: nplurals=2; plural=m;\n"})
        EXPECT_FALSE(PluralRule::fromHeader(broken)) << broken;
}

// The Arabic texts for 1 and 2 contain no number, so formatting must accept a pattern that leaves
// its argument unused. French uses the singular for 0, and 103 in Arabic takes the same form as 3.
TEST(Plural, EachLanguageWritesACountInItsOwnForm) {
    LanguageBundle bundle;
    const struct {
        const char* language;
        qint64 count;
        const char16_t* expected;
    } cases[] = {
        {"en", 1, u"1 review"},
        {"en", 0, u"0 reviews"},
        {"en", 1716399, u"1,716,399 reviews"},
        {"de", 1, u"1 Rezension"},
        {"de", 12000, u"12.000 Rezensionen"},
        {"fr", 0, u"0 favori suivi"},
        {"fr", 1, u"1 favori suivi"},
        {"fr", 2, u"2 favoris suivis"},
        {"ja", 1, u"1 件のレビュー"},
        {"ja", 5, u"5 件のレビュー"},
        {"ru", 1, u"1 отзыв"},
        {"ru", 3, u"3 отзыва"},
        {"ru", 11, u"11 отзывов"},
        {"ru", 21, u"21 отзыв"},
        {"pl", 1, u"1 recenzja"},
        {"pl", 22, u"22 recenzje"},
        {"pl", 12, u"12 recenzji"},
        {"ar", 0, u"0 مراجعة"},
        {"ar", 1, u"مراجعة واحدة"},
        {"ar", 2, u"مراجعتان"},
        {"ar", 3, u"3 مراجعات"},
        {"ar", 11, u"11 مراجعة"},
        {"ar", 103, u"103 مراجعات"},
    };
    for (const auto& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        bundle.setActiveCode(language);
        // The string_view makes this a comparison of text; two const char pointers would compare
        // addresses.
        const bool favorite = c.language == std::string_view("fr");
        const QString pattern =
            favorite ? bundle.lookupPlural(u8"%d favorite tracked", u8"%d favorites tracked", c.count)
                     : bundle.lookupPlural(u8"%lld review", u8"%lld reviews", c.count);
        // The language is passed along because it also decides the digit grouping: 12.000 in
        // German, 1,716,399 in English.
        EXPECT_EQ(formatArguments(pattern, {c.count}, &language), QStringView(c.expected))
            << c.language << " " << c.count;
    }
    // A text no table has falls back to the English forms written in the code.
    EXPECT_EQ(bundle.lookupPlural(u8"%d unknown thing", u8"%d unknown things", 1), u"%d unknown thing");
    EXPECT_EQ(bundle.lookupPlural(u8"%d unknown thing", u8"%d unknown things", 4), u"%d unknown things");
}
