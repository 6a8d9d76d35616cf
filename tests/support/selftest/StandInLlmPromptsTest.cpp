// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The stand-in model writes from what it was sent: two ideas get two charters, free rivals are not said to
// be paid for, and an idea written in Chinese is searched for in words the store's apps use.
#include "tests/support/standins/StandInLlm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace tavlin::standins;

namespace {

QString answerTo(const QString& system, std::vector<std::pair<QString, QString>> messages) {
    LlmPrompt prompt;
    prompt.system = system;
    prompt.messages = std::move(messages);
    for (const LlmPromptRule& rule : knownLlmPrompts())
        if (rule.matches(prompt))
            return rule.answer(prompt);
    return plausibleLlmAnswer(prompt);
}

// The writer's message about `idea`, with the landscape's prices as given.
QJsonObject reportFor(const QString& idea, const QStringList& prices, int reviews) {
    QStringList lines{QStringLiteral("User request:\n\"\"\"\n%1\n\"\"\"").arg(idea),
                      QStringLiteral("Rivals (%1):").arg(prices.size())};
    const QStringList names{QStringLiteral("Prism Fitness"), QStringLiteral("Loop Habit Tracker"),
                            QStringLiteral("Coin Keeper")};
    for (qsizetype i = 0; i < prices.size(); ++i)
        lines << QStringLiteral("- %1 \u2014 Productivity, rating 4.5").arg(names[i]);
    lines << QStringLiteral("Review evidence: %1 reviews across %2 rivals, freshness 3 day(s).")
                 .arg(reviews)
                 .arg(prices.size());
    lines << QStringLiteral("Rival landscape (category \u00b7 price \u00b7 store description):");
    for (qsizetype i = 0; i < prices.size(); ++i)
        lines << QStringLiteral("- %1 \u2014 Productivity \u00b7 %2 \u00b7 \u26054.5 \u00b7 Does things.")
                     .arg(names[i], prices[i]);
    const QString answer = answerTo(
        QStringLiteral("You are a senior mobile product strategist writing an MVP opportunity report."),
        {{QStringLiteral("user"), lines.join(QLatin1Char('\n'))}});
    return QJsonDocument::fromJson(answer.toUtf8()).object();
}

} // namespace

TEST(StandInModel, WritesEachIdeasCharterFromWhatItWasSent) {
    const QJsonObject nurses =
        reportFor(QStringLiteral("a habit tracker for night-shift nurses that works offline"),
                  {QStringLiteral("Free"), QStringLiteral("Free")}, 120);
    const QJsonObject freelancers =
        reportFor(QStringLiteral("a budgeting app for freelancers with irregular income"),
                  {QStringLiteral("Free"), QStringLiteral("$7.99")}, 480);
    const auto at = [](const QJsonObject& report, const char* part, const char* field) {
        return report[QLatin1String(part)].toObject()[QLatin1String(field)];
    };
    const auto charter = [](const QJsonObject& report, const char* part) {
        return report[QStringLiteral("charter")].toObject()[QLatin1String(part)];
    };
    for (const char* field : {"mvpScope", "notDoing", "formAndPricing", "firstMetric"})
        EXPECT_NE(at(nurses, "productBrief", field), at(freelancers, "productBrief", field)) << field;
    EXPECT_NE(charter(nurses, "naming").toObject()[QStringLiteral("name")],
              charter(freelancers, "naming").toObject()[QStringLiteral("name")]);
    EXPECT_NE(charter(nurses, "revenue"), charter(freelancers, "revenue"));

    const auto switchers = [&](const QJsonObject& report) {
        return charter(report, "segments").toArray().first().toObject()[QStringLiteral("detail")].toString();
    };
    EXPECT_FALSE(switchers(nurses).contains(QStringLiteral("pay"))) << "every rival is free";
    EXPECT_EQ(switchers(freelancers), QStringLiteral("They already pay Loop Habit Tracker $7.99."));
}

TEST(StandInModel, SearchesForAChineseIdeaInTheStoresWords) {
    const QString answer = answerTo(
        QStringLiteral("You are the senior product manager of an App Store competitor research tool."),
        {{QStringLiteral("user"), QStringLiteral("\"\"\"\n一个帮夜班护士离线记录习惯的应用\n\"\"\"")}});
    const QJsonArray calls =
        QJsonDocument::fromJson(answer.toUtf8()).object()[QStringLiteral("toolCalls")].toArray();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].toObject()[QStringLiteral("arguments")].toObject()[QStringLiteral("term")].toString(),
              QStringLiteral("habit"));
}
