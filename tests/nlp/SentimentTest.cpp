// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/NLPSentimentAnalyzer.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// The text must end in a null character, because QString::fromUtf16 is called without a length and
// reads up to it.
struct Reading {
    const char16_t* text;
    double polarity;
    bool negated;
};

} // namespace

TEST(Sentiment, ScoresWordsWithNegationAndModifiers) {
    // Modifiers multiply: "good" is 0.5, so two "very" give 0.5 × 1.4 × 1.4 = 0.98, and a third
    // would give 1.372, which is held at 1.0. In "very nice app good" the factor waits past two
    // unscored words and gives 0.7. "不好用" is negative without raising the negation flag, while
    // "没有" raises it.
    const Reading cases[] = {
        {u"not good", -0.5, true},        {u"not really good", -0.65, true},
        {u"very very good", 0.98, false}, {u"very very very good", 1.0, false},
        {u"super fast", 0.84, false},     {u"very nice app good", 0.7, false},
        {u"很好用", 0.8, false},          {u"不好用", -0.8, false},
        {u"没有特别好用", -0.7, true},    {u"特别好用", 0.98, false},
        {u"有点好用", 0.7, false},
    };
    for (const auto& [text, polarity, negated] : cases) {
        const NLPSentimentResult result = NLPSentimentAnalyzer::analyze(QString::fromUtf16(text));
        EXPECT_NEAR(result.polarity, polarity, 1e-9) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(result.hasNegation, negated) << QString::fromUtf16(text).toStdString();
    }
}

TEST(Sentiment, NegationReachesTwoWordsAndIntensifierTheNextScoredOne) {
    // "bad" is negated and intensified (0.6 × 1.4, turned positive); "good" stands alone.
    const NLPSentimentResult result =
        NLPSentimentAnalyzer::analyze(QStringLiteral("not very bad at all good"));
    // The mean is 0.67. "good" stands too far behind "not" to be turned, and the turned "bad"
    // counts as positive, so nothing negative is left to make the reading mixed.
    EXPECT_NEAR(result.polarity, (0.84 + 0.5) / 2, 1e-9);
    EXPECT_TRUE(result.hasNegation);
    EXPECT_FALSE(result.isMixed);
}

TEST(Sentiment, TypographicApostropheStillNegates) {
    for (const QString& text : {QStringLiteral("don’t like"), QStringLiteral("don't like")}) {
        const NLPSentimentResult result = NLPSentimentAnalyzer::analyze(text);
        EXPECT_NEAR(result.polarity, -0.5, 1e-9) << text.toStdString();
        EXPECT_TRUE(result.hasNegation);
    }
}

TEST(Sentiment, ConfidenceAndMixedReadings) {
    EXPECT_EQ(NLPSentimentAnalyzer::analyze(QStringLiteral("x")), NLPSentimentResult::neutral());
    EXPECT_EQ(NLPSentimentAnalyzer::analyze(QStringLiteral("the app")), NLPSentimentResult::neutral());
    EXPECT_EQ(NLPSentimentAnalyzer::analyze(QStringLiteral("super")), NLPSentimentResult::neutral());
    EXPECT_NEAR(NLPSentimentAnalyzer::analyze(QStringLiteral("great")).confidence, 1.0 / 3, 1e-9);
    EXPECT_NEAR(NLPSentimentAnalyzer::analyze(QStringLiteral("good")).confidence, 1.0 / 3, 1e-9);
    EXPECT_NEAR(NLPSentimentAnalyzer::analyze(QStringLiteral("works")).confidence, 1.0 / 6, 1e-9);
    // The mean of 0.5 for "good" and -0.6 for "slow" is -0.05, and the confidence falls below the
    // 1/3 that "good" has alone.
    const NLPSentimentResult mixed = NLPSentimentAnalyzer::analyze(QStringLiteral("good but slow"));
    EXPECT_TRUE(mixed.isMixed);
    EXPECT_NEAR(mixed.polarity, -0.05, 1e-9);
    EXPECT_NEAR(mixed.confidence, 0.2, 1e-9);
}

TEST(Sentiment, SubstringMatchesStopAtTwoThousand) {
    QString text;
    for (int i = 0; i < 2500; ++i)
        text += QStringLiteral("垃圾 ");
    const NLPSentimentResult result = NLPSentimentAnalyzer::analyze(text);
    // Each repetition scores the same, so the mean stays at -0.9 however many of them are counted.
    EXPECT_NEAR(result.polarity, -0.9, 1e-9);
    EXPECT_NEAR(result.confidence, 1.0, 1e-9);
}

TEST(Sentiment, AggregateAndAgreement) {
    EXPECT_FALSE(NLPSentimentAnalyzer::aggregate({}));
    EXPECT_FALSE(NLPSentimentAnalyzer::aggregate({NLPSentimentResult::neutral()}));
    // Polarity is weighted by confidence: (1 × 0.3 - 0.5 × 0.6) / 0.9 = 0, where a plain mean
    // would give 0.25. The confidences add up to 0.9; the six of 0.5 below would reach 3 and stop
    // at 1.
    const auto pair = NLPSentimentAnalyzer::aggregate({{1, 0.3, false, false}, {-0.5, 0.6, false, false}});
    ASSERT_TRUE(pair);
    EXPECT_NEAR(pair->polarity, 0, 1e-9);
    EXPECT_NEAR(pair->confidence, 0.9, 1e-9);
    const auto six =
        NLPSentimentAnalyzer::aggregate(std::vector<NLPSentimentResult>(6, {0.5, 0.5, false, false}));
    EXPECT_NEAR(six->confidence, 1.0, 1e-9);
    // Five stars clash with a confident negative reading, but three stars or a confidence of 0.2
    // leave nothing to contradict.
    EXPECT_FALSE(NLPSentimentAnalyzer::agrees(5, -0.5, 0.8));
    EXPECT_TRUE(NLPSentimentAnalyzer::agrees(3, -0.5, 0.8));
    EXPECT_TRUE(NLPSentimentAnalyzer::agrees(5, -0.5, 0.2));
    EXPECT_FALSE(NLPSentimentAnalyzer::agrees(1, 0.5, 0.8));
}
