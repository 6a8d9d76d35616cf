// The prompts the stand-in LLM knows, one rule each: a matcher over the request and a builder of the answer.
// New prompts of the program get a rule here; what no rule matches gets a short plausible text.
#include "tests/support/standins/StandInLlm.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace tavlin::standins {

namespace {

bool isConnectionTest(const LlmPrompt& prompt) {
    return prompt.system.isEmpty() && prompt.messages.size() == 1 &&
           prompt.lastUserText() == QLatin1String("ping");
}

// The first few words of the request, for an answer that visibly belongs to it.
QString gist(const QString& text) {
    QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool longer = words.size() > 8;
    words = words.mid(0, 8);
    QString joined = words.join(QLatin1Char(' '));
    while (!joined.isEmpty() && !joined.back().isLetterOrNumber())
        joined.chop(1);
    return longer ? joined + QStringLiteral("…") : joined;
}

// The founder's request between the two lines of three double quotes of a planning message.
QString quotedRequest(const QString& message) {
    const qsizetype open = message.indexOf(QStringLiteral("\"\"\"\n"));
    const qsizetype close = message.lastIndexOf(QStringLiteral("\n\"\"\""));
    if (open < 0 || close <= open)
        return message;
    return message.mid(open + 4, close - open - 4);
}

QString firstUserText(const LlmPrompt& prompt) {
    for (const auto& [role, text] : prompt.messages)
        if (role == QLatin1String("user"))
            return text;
    return {};
}

QString jsonText(const QString& text) {
    QString escaped;
    for (const QChar character : text) {
        if (character == u'"' || character == u'\\')
            escaped += u'\\';
        if (character.unicode() < 0x20)
            escaped += QLatin1Char(' ');
        else
            escaped += character;
    }
    return u'"' + escaped + u'"';
}

// The store category a request's words suggest, with Productivity for anything else.
QString categoryFor(const QString& request) {
    static const std::vector<std::pair<QString, QString>> words{
        {QStringLiteral("photo"), QStringLiteral("Photo & Video")},
        {QStringLiteral("game"), QStringLiteral("Games")},
        {QStringLiteral("budget"), QStringLiteral("Finance")},
        {QStringLiteral("workout"), QStringLiteral("Health & Fitness")},
        {QStringLiteral("recipe"), QStringLiteral("Food & Drink")},
        {QStringLiteral("language"), QStringLiteral("Education")},
        {QStringLiteral("weather"), QStringLiteral("Weather")},
        {QStringLiteral("music"), QStringLiteral("Music")}};
    const QString lower = request.toLower();
    for (const auto& [word, category] : words)
        if (lower.contains(word))
            return category;
    return QStringLiteral("Productivity");
}

// Up to three longer words of the request, as search keywords.
QStringList keywordsOf(const QString& request) {
    QStringList keywords;
    for (const QString& word :
         request.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), Qt::SkipEmptyParts))
        if (word.size() > 3 && !keywords.contains(word) && keywords.size() < 3)
            keywords << word;
    if (keywords.isEmpty())
        keywords << QStringLiteral("planner");
    return keywords;
}

bool isPlannerPrompt(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are the senior product manager of an App Store competitor research tool."));
}

// First a look at the store; once the tool results are in, the blueprint.
QString plannerAnswer(const LlmPrompt& prompt) {
    const QString request = quotedRequest(firstUserText(prompt));
    const QString category = categoryFor(request);
    const QStringList keywords = keywordsOf(request);
    if (prompt.messages.size() < 3)
        return QStringLiteral("{\"toolCalls\": [{\"name\": \"search_chart\", \"arguments\": {\"genre\": %1, "
                              "\"feed\": \"topfree\", \"limit\": 10}}, {\"name\": \"search_apps\", "
                              "\"arguments\": {\"term\": %2, \"limit\": 5}}]}")
            .arg(jsonText(category), jsonText(keywords.front()));
    QStringList quoted;
    for (const QString& keyword : keywords)
        quoted << jsonText(keyword);
    return QStringLiteral(
               "{\"intentMode\": \"EXPLORE_NICHE_OPPORTUNITY\", \"userGoalSummary\": %1, "
               "\"appStoreCategory\": %2, \"categoryCandidates\": [%2], \"productConstraints\": [], "
               "\"marketScope\": \"mid\", \"targetRegions\": [\"us\"], \"searchMatrix\": "
               "[{\"dimension\": \"core\", \"keywords\": [%3], \"purpose\": \"Find the apps people "
               "already use for this.\"}], \"nlpFocusTags\": [\"pricing\"], \"reportOutline\": "
               "[\"Market\", \"Rivals\"], \"excludeTraits\": [\"casino\"]}")
        .arg(jsonText(gist(request)), jsonText(category), quoted.join(QStringLiteral(", ")));
}

bool isCategoryRescue(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are a senior product manager classifying an App Store research request."));
}

QString categoryRescueAnswer(const LlmPrompt& prompt) {
    return QStringLiteral("{ \"categories\": [%1] }")
        .arg(jsonText(categoryFor(quotedRequest(prompt.lastUserText()))));
}

bool isFitJudge(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are a strict relevance reviewer for an App Store competitor research tool."));
}

// Keeps every candidate of the list, each with a sentence that names it.
QString fitJudgeAnswer(const LlmPrompt& prompt) {
    static const QRegularExpression line(QStringLiteral("^- appId=([^;]*); name=\"(.*)\"; category="),
                                         QRegularExpression::MultilineOption);
    QStringList verdicts;
    for (auto match = line.globalMatch(prompt.lastUserText()); match.hasNext();) {
        const auto found = match.next();
        verdicts << QStringLiteral("{\"appId\": %1, \"fit\": 0.8, \"verdict\": \"keep\", \"why\": %2}")
                        .arg(jsonText(found.captured(1)),
                             jsonText(found.captured(2) + QStringLiteral(" serves the same core need.")));
    }
    return QStringLiteral("{\"verdicts\": [%1]}").arg(verdicts.join(QStringLiteral(", ")));
}

bool isProductTypePrompt(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are a product analyst for an App Store competitor research tool."));
}

// The value of a "Label: value" line of the anchored product's message.
QString labelled(const QString& message, const QString& label) {
    const QRegularExpression line(u'^' + QRegularExpression::escape(label) + QStringLiteral(": (.*)$"),
                                  QRegularExpression::MultilineOption);
    const QString value = line.match(message).captured(1).trimmed();
    return value == QLatin1String("unknown") ? QString() : value;
}

// The anchor's category and name make the positioning; the longer words of its description and its
// category are the searches for its peers.
QString productTypeAnswer(const LlmPrompt& prompt) {
    const QString message = prompt.lastUserText();
    const QString name = labelled(message, QStringLiteral("Name"));
    const QString category = labelled(message, QStringLiteral("Store category"));
    const QString description = quotedRequest(message);
    QStringList terms;
    for (const QString& keyword : description.trimmed().isEmpty() ? QStringList() : keywordsOf(description))
        if (!name.contains(keyword, Qt::CaseInsensitive))
            terms << jsonText(keyword);
    if (!category.isEmpty())
        terms << jsonText(category);
    const QString kind = category.isEmpty() ? QStringLiteral("mobile") : category.toLower();
    return QStringLiteral("{\"productType\": %1, \"competitorQueryTerms\": [%2]}")
        .arg(jsonText(kind + QStringLiteral(" app like ") + (name.isEmpty() ? QStringLiteral("it") : name)),
             terms.join(QStringLiteral(", ")));
}

bool isRadarBrief(const LlmPrompt& prompt) {
    return prompt.system.startsWith(QLatin1String(
        "You are an App Store market analyst writing a short daily brief for an indie developer."));
}

// One numbered finding line of the radar's prompt: "1. Rising — Name (Region) · rank 3 · …".
struct RadarBriefLine {
    QString kind;
    QString name;
    QString region;
};

std::vector<RadarBriefLine> radarBriefLines(const QString& message) {
    static const QRegularExpression line(
        QStringLiteral("^\\d+\\. (.+?) \u2014 (.+) \\(([^()]*)\\) \u00B7 rank "),
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    std::vector<RadarBriefLine> lines;
    for (auto match = line.globalMatch(message); match.hasNext();) {
        const auto found = match.next();
        lines.push_back({found.captured(1), found.captured(2), found.captured(3)});
    }
    return lines;
}

// A headline on the best finding and one bullet for each of the first four, naming only what it was given.
QString radarBriefAnswer(const LlmPrompt& prompt) {
    const std::vector<RadarBriefLine> lines = radarBriefLines(prompt.lastUserText());
    if (lines.empty())
        return QStringLiteral("{\"headline\": \"A quiet day on the charts\", \"bullets\": [\"No finding "
                              "stood out in today's scan.\"], \"confidence\": 0.3}");
    QStringList bullets;
    for (std::size_t index = 0; index < std::min<std::size_t>(lines.size(), 4); ++index)
        bullets << jsonText(lines[index].kind + QStringLiteral(": ") + lines[index].name +
                            QStringLiteral(" in ") + lines[index].region +
                            QStringLiteral(" is worth a closer look."));
    return QStringLiteral("{\"headline\": %1, \"bullets\": [%2], \"confidence\": 0.7}")
        .arg(jsonText(lines.front().name + QStringLiteral(" leads today's radar in ") + lines.front().region),
             bullets.join(QStringLiteral(", ")));
}

bool isRadarClustering(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You group App Store market findings that describe the same opportunity."));
}

// Findings of one store category make a cluster, when there are at least two of them.
QString radarClusteringAnswer(const LlmPrompt& prompt) {
    std::vector<std::pair<QString, QStringList>> byCategory;
    for (const QString& line : prompt.lastUserText().split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QStringLiteral(" | "));
        if (fields.size() < 5 || fields[3].trimmed().isEmpty())
            continue;
        auto found = std::find_if(byCategory.begin(), byCategory.end(),
                                  [&](const auto& group) { return group.first == fields[3]; });
        if (found == byCategory.end())
            found = byCategory.insert(byCategory.end(), {fields[3], {}});
        found->second << jsonText(fields[0]);
    }
    QStringList clusters;
    for (const auto& [category, ids] : byCategory)
        if (ids.size() >= 2)
            clusters << QStringLiteral("{\"theme\": %1, \"ids\": [%2]}")
                            .arg(jsonText(category.toLower() + QStringLiteral(" demand")),
                                 ids.join(QStringLiteral(", ")));
    return QStringLiteral("{\"clusters\": [%1]}").arg(clusters.join(QStringLiteral(", ")));
}

bool isReportWriter(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are a senior mobile product strategist writing an MVP opportunity report."));
}

// The rival names of the writer's "Rivals (n):" block, each line "- Name — category, rating r".
QStringList rivalNames(const QString& message) {
    static const QRegularExpression line(QStringLiteral("^- (.+?) \u2014 "),
                                         QRegularExpression::MultilineOption);
    const qsizetype start = message.indexOf(QStringLiteral("Rivals ("));
    if (start < 0)
        return {};
    QStringList names;
    const qsizetype end = message.indexOf(QStringLiteral("\n\n"), start);
    const QString block = message.mid(start, end < 0 ? -1 : end - start);
    for (auto match = line.globalMatch(block); match.hasNext();)
        names << match.next().captured(1);
    return names;
}

QString firstNumberAfter(const QString& message, const QString& label) {
    const auto match =
        QRegularExpression(QRegularExpression::escape(label) + QStringLiteral("(\\d+)")).match(message);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("0");
}

// A report that builds on the rivals the message names and the review count it gives.
QString reportWriterAnswer(const LlmPrompt& prompt) {
    const QString message = prompt.lastUserText();
    const QString request = quotedRequest(message).simplified();
    QStringList names = rivalNames(message);
    if (names.isEmpty())
        names << QStringLiteral("the leading apps");
    const QString leader = names.front();
    const QString runnerUp = names.size() > 1 ? names.at(1) : leader;
    const QString reviews = firstNumberAfter(message, QStringLiteral("Review evidence: "));
    const QString rivals = names.mid(0, 3).join(QStringLiteral(", "));
    const bool revised = message.contains(QStringLiteral("Reviewer notes"));
    return QStringLiteral(
               "{\"title\": %1, \"sections\": ["
               "{\"heading\": \"Market\", \"body\": %2, \"source\": \"local\"}, "
               "{\"heading\": \"What reviews say\", \"body\": %3, \"source\": \"ondevice\"}, "
               "{\"heading\": \"Opening\", \"body\": %4, \"source\": \"ai\"}], "
               "\"assertions\": ["
               "{\"priority\": \"P0\", \"statement\": %5, \"evidence\": %6, \"sourceCount\": 2}, "
               "{\"priority\": \"P1\", \"statement\": %7, \"evidence\": %8, \"sourceCount\": 2}, "
               "{\"priority\": \"P2\", \"statement\": \"Assumption: a one-time price beats a subscription "
               "here.\", "
               "\"evidence\": \"Hypothesis to test at launch.\", \"sourceCount\": 1}], "
               "\"productBrief\": {\"concept\": %9, \"targetUser\": \"People who tried the leaders and "
               "left\", "
               "\"notDoing\": [\"Social feed\", \"Cloud accounts\"], \"differentiators\": [\"Works fully "
               "offline\"], "
               "\"mvpScope\": [\"Core flow\", \"Widgets\", \"Export\"], \"formAndPricing\": \"Standalone, "
               "$4.99 once\", "
               "\"firstMetric\": \"Day-7 retention\"}, "
               "\"charter\": {\"naming\": {\"name\": \"Tally\", \"alternates\": [\"Tallyo\"], \"genre\": "
               "\"Productivity\", "
               "\"pitch\": %10, \"timeline\": \"6 weeks\", \"techStack\": \"Native UI, local database\"}, "
               "\"revenue\": {\"pricingModel\": \"One-time purchase\", \"unitPriceUSD\": 4.99, "
               "\"netUnitRevenueUSD\": 4.24, "
               "\"tiers\": [{\"level\": \"conservative\", \"monthlyDownloads\": 800, \"conversionPercent\": "
               "3}, "
               "{\"level\": \"baseline\", \"monthlyDownloads\": 2000, \"conversionPercent\": 5}], "
               "\"basis\": \"Hypothesis from the rivals' prices\"}, "
               "\"roadmap\": [{\"version\": \"v1.0\", \"title\": \"Sharp MVP\", \"badge\": \"MVP\", "
               "\"items\": [\"Core flow\", \"Widgets\", \"Export\"]}], "
               "\"segments\": [{\"name\": \"Switchers\", \"share\": 60, \"detail\": \"They already pay.\"}, "
               "{\"name\": \"Newcomers\", \"share\": 40, \"detail\": \"They spread the word.\"}], "
               "\"plays\": [{\"channel\": \"Forums\", \"tactic\": \"Answer ten threads a week\"}], "
               "\"aso\": {\"title\": \"Tally\", \"subtitle\": \"Offline and simple\", \"hook\": \"No account "
               "needed\"}}}")
        .arg(jsonText(QStringLiteral("MVP opportunity: ") + gist(request)),
             jsonText(QStringLiteral("%1 lead a field of %2 rivals.").arg(rivals).arg(names.size())),
             jsonText(QStringLiteral("%1 reviews were mined on the device.").arg(reviews)),
             jsonText(QStringLiteral("A smaller app that does the core job better than %1.").arg(leader)),
             jsonText(revised ? QStringLiteral("Ship the core flow %1 users ask for, offline.").arg(leader)
                              : QStringLiteral("Ship the core flow that %1 users ask for.").arg(leader)),
             jsonText(QStringLiteral("%1 reviews across %2 and %3.").arg(reviews, leader, runnerUp)),
             jsonText(QStringLiteral("Make setup take one step, unlike %1.").arg(runnerUp)),
             jsonText(QStringLiteral("Setup complaints recur for %1 and %2.").arg(leader, runnerUp)),
             jsonText(QStringLiteral("A focused alternative to %1 for %2.").arg(leader, gist(request))),
             jsonText(QStringLiteral("What %1 should have stayed.").arg(leader)));
}

bool isReportAuditor(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are a skeptical research editor auditing someone else's report."));
}

// Passes each listed assertion that cites evidence, and rejects one that gives none.
QString reportAuditorAnswer(const LlmPrompt& prompt) {
    static const QRegularExpression line(
        QStringLiteral("^- id=([^;]*); priority=[^;]*; sources=\\d+; statement=\"(.*)\"; evidence=\"(.*)\"$"),
        QRegularExpression::MultilineOption);
    QStringList verdicts;
    for (auto match = line.globalMatch(prompt.lastUserText()); match.hasNext();) {
        const auto found = match.next();
        const bool supported = !found.captured(3).trimmed().isEmpty();
        verdicts << QStringLiteral("{\"assertionId\": %1, \"challenge\": %2, \"evidenceSupported\": %3, "
                                   "\"outcome\": %4, \"note\": %5}")
                        .arg(jsonText(found.captured(1)),
                             jsonText(QStringLiteral("Does the evidence really show: %1?")
                                          .arg(gist(found.captured(2)))),
                             supported ? QStringLiteral("true") : QStringLiteral("false"),
                             supported ? QStringLiteral("\"pass\"") : QStringLiteral("\"reject\""),
                             jsonText(supported ? QStringLiteral("Backed by the cited figures.")
                                                : QStringLiteral("No evidence is cited.")));
    }
    return QStringLiteral("{\"verdicts\": [%1]}").arg(verdicts.join(QStringLiteral(", ")));
}

} // namespace

const std::vector<LlmPromptRule>& knownLlmPrompts() {
    static const std::vector<LlmPromptRule> rules{
        {QStringLiteral("connection test"), isConnectionTest,
         [](const LlmPrompt&) { return QStringLiteral("pong"); }},
        {QStringLiteral("research planner"), isPlannerPrompt, plannerAnswer},
        {QStringLiteral("category rescue"), isCategoryRescue, categoryRescueAnswer},
        {QStringLiteral("competitor fit judge"), isFitJudge, fitJudgeAnswer},
        {QStringLiteral("product type"), isProductTypePrompt, productTypeAnswer},
        {QStringLiteral("radar brief"), isRadarBrief, radarBriefAnswer},
        {QStringLiteral("radar clustering"), isRadarClustering, radarClusteringAnswer},
        {QStringLiteral("report writer"), isReportWriter, reportWriterAnswer},
        {QStringLiteral("report auditor"), isReportAuditor, reportAuditorAnswer},
    };
    return rules;
}

QString plausibleLlmAnswer(const LlmPrompt& prompt) {
    const QString topic = gist(prompt.lastUserText());
    if (topic.isEmpty())
        return QStringLiteral(
            "There is room for a small, focused app here: keep the first version simple and "
            "listen to what early reviews ask for.");
    return QStringLiteral("On “%1”: there is room for a small, focused app. Keep the first version simple, "
                          "price it plainly and listen to what early reviews ask for.")
        .arg(topic);
}

} // namespace tavlin::standins
