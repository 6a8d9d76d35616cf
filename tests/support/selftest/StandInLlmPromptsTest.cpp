// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The stand-in model writes from what it was sent: two ideas get two charters, free rivals are not said to
// be paid for, its phrases end at whole words and clauses, and an idea written in Chinese is searched for
// in words the store's apps use.
#include "tests/support/standins/StandInLlm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace tavlin::standins;
using namespace Qt::StringLiterals;

namespace {

// Passes hand-built prompts straight to the answering rules and checks the JSON that comes back,
// with no server in between. answerTo() picks the rule, and reportFor() lays out a writer's
// message from an idea, prices and topics, then decodes the reply. The tests compare reports with
// each other and with the idea they came from; the last one gathers values over its whole loop and
// compares them at the end.
QString answerTo(const QString& system, std::vector<std::pair<QString, QString>> messages) {
    LlmPrompt prompt;
    prompt.system = system;
    prompt.messages = std::move(messages);
    // The first rule that matches answers, so the order of the known prompts matters; a prompt
    // that none of them matches gets the general answer.
    for (const LlmPromptRule& rule : knownLlmPrompts())
        if (rule.matches(prompt))
            return rule.answer(prompt);
    return plausibleLlmAnswer(prompt);
}

// The writer's message about `idea`, with the landscape's prices and the review topics as given.
QJsonObject reportFor(const QString& idea, const QStringList& prices, int reviews,
                      const QStringList& clusters = {}) {
    // The idea stands between triple quotes on lines of its own, the same framing the Chinese
    // search test uses.
    QStringList lines{QStringLiteral("User request:\n\"\"\"\n%1\n\"\"\"").arg(idea),
                      QStringLiteral("Rivals (%1):").arg(prices.size())};
    // Prices pair with these names by position, so a caller may pass at most three prices. With
    // "Free" and "$7.99", Loop Habit Tracker is the one that costs $7.99.
    const QStringList names{QStringLiteral("Prism Fitness"), QStringLiteral("Loop Habit Tracker"),
                            QStringLiteral("Coin Keeper")};
    for (qsizetype i = 0; i < prices.size(); ++i)
        lines << QStringLiteral("- %1 \u2014 Productivity, rating 4.5").arg(names[i]);
    lines << QStringLiteral("Review evidence: %1 reviews across %2 rivals, freshness 3 day(s).")
                 .arg(reviews)
                 .arg(prices.size());
    lines << QStringLiteral("Rival landscape (category \u00b7 price \u00b7 store description):");
    // A second list of the same rivals, this time with prices: the first list gives none, so what
    // a report says about paying has to come from these lines.
    for (qsizetype i = 0; i < prices.size(); ++i)
        lines << QStringLiteral("- %1 \u2014 Productivity \u00b7 %2 \u00b7 \u26054.5 \u00b7 Does things.")
                     .arg(names[i], prices[i]);
    // The heading is left out along with the topics, so a report without clusters shows no empty
    // section.
    if (!clusters.isEmpty()) {
        lines << QStringLiteral(
            "On-device topic clusters (term [quadrant] mention% \u00b7 reviews \u00b7 rival "
            "coverage \u00b7 sentiment \u00b7 strength):");
        for (const QString& cluster : clusters)
            lines << QStringLiteral("- ") + cluster;
    }
    const QString answer = answerTo(
        QStringLiteral("You are a senior mobile product strategist writing an MVP opportunity report."),
        {{QStringLiteral("user"), lines.join(QLatin1Char('\n'))}});
    // An answer that is not a JSON object turns into an empty object here, which the callers see
    // as missing fields.
    return QJsonDocument::fromJson(answer.toUtf8()).object();
}

} // namespace

// The two ideas differ in words, prices and review count, so a report that ignored its input would
// give equal fields and fail.
TEST(StandInModel, WritesEachIdeasCharterFromWhatItWasSent) {
    const QJsonObject nurses =
        reportFor(QStringLiteral("a habit tracker for night-shift nurses that works offline"),
                  {QStringLiteral("Free"), QStringLiteral("Free")}, 120);
    const QJsonObject freelancers =
        reportFor(QStringLiteral("a budgeting app for freelancers with irregular income"),
                  {QStringLiteral("Free"), QStringLiteral("$7.99")}, 480);
    // A missing part or field reads as undefined rather than failing. Two undefined values are
    // equal, so a field absent from both reports still fails the inequality checks below.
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

    // Takes the first segment's detail, so the checks below rely on the segment about people
    // switching from rivals coming first.
    const auto switchers = [&](const QJsonObject& report) {
        return charter(report, "segments").toArray().first().toObject()[QStringLiteral("detail")].toString();
    };
    EXPECT_FALSE(switchers(nurses).contains(QStringLiteral("pay"))) << "every rival is free";
    // The second price belongs to the second name, so the sentence must pick the paid rival and
    // skip Prism Fitness, which is free.
    EXPECT_EQ(switchers(freelancers), QStringLiteral("They already pay Loop Habit Tracker $7.99."));
}

TEST(StandInModel, SearchesForAChineseIdeaInTheStoresWords) {
    const QString answer = answerTo(
        QStringLiteral("You are the senior product manager of an App Store competitor research tool."),
        {{QStringLiteral("user"), QStringLiteral("\"\"\"\n一个帮夜班护士离线记录习惯的应用\n\"\"\"")}});
    // Text that does not parse gives an empty array here, and the size check then stops the test
    // before calls[1] is read.
    const QJsonArray calls =
        QJsonDocument::fromJson(answer.toUtf8()).object()[QStringLiteral("toolCalls")].toArray();
    ASSERT_EQ(calls.size(), 2);
    // The idea speaks of recording habits (习惯), and the second call must search for that in
    // English.
    EXPECT_EQ(calls[1].toObject()[QStringLiteral("arguments")].toObject()[QStringLiteral("term")].toString(),
              QStringLiteral("habit"));
}

// Five ideas in three languages, each with rivals and review topics of its own: every phrase ends on a
// word that can end one, the title and the product phrase are whole clauses of the idea, the store texts
// are whole words within the store's limits, and no field reads the same for every idea.
TEST(StandInModel, WritesWholePhrasesThatDifferFromIdeaToIdea) {
    struct Case {
        QString idea;
        QStringList prices;
        int reviews;
        QStringList clusters;
    };
    // The numbers in a case agree with each other: 18% of 410 reviews is about 74, and "2/2
    // rivals" matches the two prices. Keep that when adding a case, with no more than three
    // prices.
    const std::vector<Case> cases{
        {u"a plant care app that diagnoses problems from a photo"_s,
         {u"Free"_s, u"Free"_s},
         410,
         {u"watering reminder [Pain Point] mention 18% (74 reviews \u00b7 2/2 rivals)"_s,
          u"care guide [Moat] mention 12% (49 reviews \u00b7 2/2 rivals)"_s}},
        {u"a podcast player for language learners with live transcripts"_s,
         {u"Free"_s, u"$4.99"_s},
         260,
         {u"crash [Pain Point] mention 31% (80 reviews \u00b7 2/2 rivals)"_s,
          u"offline playlist [Moat] mention 9% (23 reviews \u00b7 1/2 rivals)"_s}},
        {u"A meal planner for people with celiac disease that suggests safe recipes and scans labels in the "
         "supermarket"_s,
         {u"$2.99"_s, u"Free"_s, u"$9.99"_s},
         730,
         {u"ads [Pain Point] mention 22% (160 reviews \u00b7 3/3 rivals)"_s,
          u"cooking mode [Moat] mention 15% (110 reviews \u00b7 2/3 rivals)"_s}},
        {u"一个帮夜班护士离线记录习惯的应用"_s,
         {u"Free"_s},
         90,
         {u"streak reset [Pain Point] mention 40% (36 reviews \u00b7 1/1 rivals)"_s}},
        {u"Ein Haushaltsbuch für Studenten, das Ausgaben mit Mitbewohnern teilt"_s,
         {u"Free"_s, u"$1.99"_s},
         150,
         {u"bank sync [Pain Point] mention 27% (40 reviews \u00b7 2/2 rivals)"_s}},
    };
    // Words that leave a phrase hanging when they come last, in English and German. They are in
    // lower case because wordsOf() lowers the text before the lookup.
    static const QSet<QString> dangling{u"a"_s,    u"an"_s,    u"the"_s, u"and"_s,  u"or"_s,
                                        u"that"_s, u"which"_s, u"who"_s, u"when"_s, u"with"_s,
                                        u"for"_s,  u"to"_s,    u"of"_s,  u"from"_s, u"die"_s,
                                        u"das"_s,  u"und"_s,   u"mit"_s, u"für"_s};
    // Splits at anything but letters, digits and hyphens, so "night-shift" stays one word. The
    // Chinese idea has no such break and counts as one single word.
    static const QRegularExpression separator(u"[^\\p{L}\\p{N}-]+"_s,
                                              QRegularExpression::UseUnicodePropertiesOption);
    const auto wordsOf = [](const QString& text) {
        return text.toLower().split(separator, Qt::SkipEmptyParts);
    };
    // Collects the strings at any depth. The lambda cannot name itself, so it is handed itself as
    // an argument; object keys are not collected, and numbers, booleans and nulls add nothing.
    const auto texts = [](const QJsonValue& value, auto& self) -> QStringList {
        if (value.isString())
            return {value.toString()};
        QStringList found;
        if (value.isArray())
            for (const QJsonValue& item : value.toArray())
                found << self(item, self);
        if (value.isObject())
            for (const QJsonValue& item : value.toObject())
                found << self(item, self);
        return found;
    };
    // An empty first name means that the field sits at the top of the report.
    const std::vector<std::pair<const char*, const char*>> fields{{"", "title"},
                                                                  {"productBrief", "concept"},
                                                                  {"productBrief", "targetUser"},
                                                                  {"productBrief", "differentiators"},
                                                                  {"productBrief", "mvpScope"},
                                                                  {"productBrief", "formAndPricing"},
                                                                  {"productBrief", "firstMetric"},
                                                                  {"charter", "naming"},
                                                                  {"charter", "revenue"},
                                                                  {"charter", "segments"},
                                                                  {"charter", "plays"},
                                                                  {"charter", "aso"}};
    // Maps "part.field" to the different values seen, filled by every case and read after the
    // loop.
    std::map<std::string, std::set<QByteArray>> valuesOf;
    for (const Case& c : cases) {
        const QJsonObject report = reportFor(c.idea, c.prices, c.reviews, c.clusters);
        // Stops here on an unreadable answer, since the checks below would only report its missing
        // fields one by one.
        ASSERT_FALSE(report.isEmpty()) << c.idea.toStdString();
        for (const QString& text : texts(report, texts)) {
            const QStringList words = wordsOf(text);
            // Text without any words passes; "an app for" would fail on its last word.
            EXPECT_FALSE(!words.isEmpty() && dangling.contains(words.back()))
                << c.idea.toStdString() << ": " << text.toStdString();
        }
        // The title and the product phrase hold the idea's own words, ending where one of its clauses does.
        const QString title = report[u"title"_s].toString();
        // Keeps what follows the first colon and space: "Name: plant care app" gives "plant care
        // app".
        const QString goal = title.mid(title.indexOf(u": "_s) + 2);
        // Drops a leading article, since the goal is written without one: "a plant care app that…"
        // becomes "plant care app that…". Starting at section 0 keeps the other ideas whole.
        const QString idea = c.idea.section(
            QLatin1Char(' '),
            c.idea.startsWith(u"a "_s, Qt::CaseInsensitive) || c.idea.startsWith(u"Ein "_s) ? 1 : 0);
        // The goal must stop at a word's edge: "plant care app" is followed by a space and passes,
        // while "plant ca" is followed by "r" and fails. An empty goal fails too, as the idea
        // begins with a letter. The size check comes first so that at() stays in range.
        EXPECT_TRUE(idea.startsWith(goal, Qt::CaseInsensitive) &&
                    (idea.size() == goal.size() || !idea.at(goal.size()).isLetterOrNumber()))
            << c.idea.toStdString() << " → " << goal.toStdString();
        // Unlike the check on the idea, this one minds upper and lower case: the concept must open
        // with exactly the words the title uses.
        EXPECT_TRUE(report[u"productBrief"_s].toObject()[u"concept"_s].toString().startsWith(goal));
        // The store texts are whole words within the store's 30 characters, all of them the idea's.
        const QJsonObject aso = report[u"charter"_s].toObject()[u"aso"_s].toObject();
        EXPECT_LE(aso[u"title"_s].toString().size(), 30);
        const QString subtitle = aso[u"subtitle"_s].toString();
        EXPECT_LE(subtitle.size(), 30) << subtitle.toStdString();
        const QStringList ideaWords = wordsOf(c.idea);
        // A word may also be the singular of one in the idea, so "learner" passes where the idea
        // says "learners". "for" is let through as a joining word.
        for (const QString& word : wordsOf(subtitle))
            EXPECT_TRUE(ideaWords.contains(word) || ideaWords.contains(word + u's') || word == u"for"_s)
                << c.idea.toStdString() << ": " << subtitle.toStdString();
        for (const auto& [part, field] : fields) {
            const QJsonValue value = *part ? report[QLatin1String(part)].toObject()[QLatin1String(field)]
                                           : report[QLatin1String(field)];
            // A JSON document needs an array or object at its top, so the value is wrapped in an
            // array; that way strings, lists and objects can be compared as bytes.
            valuesOf[std::string(part) + '.' + field].insert(
                QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
        }
    }
    // Two different values among the five ideas are enough. A field missing from every report
    // leaves a single value and fails here.
    for (const auto& [field, values] : valuesOf)
        EXPECT_GT(values.size(), 1u) << field << " reads the same for every idea";
}
