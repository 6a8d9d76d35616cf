// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/CompetitorFitJudge.h"

#include "core/InterfaceLocale.h"
#include "core/JsonCodec.h"
#include "core/RawValue.h"
#include "language/AppLanguage.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMClient.h"
#include "research/discovery/MissionProductConstraint.h"
#include "research/planning/MissionPromptLibrary.h"
#include "store/AppNameFormatter.h"

#include <QHash>
#include <QStringList>

namespace tavlin {

using namespace Qt::StringLiterals;

namespace {

// Asks a model which competitors serve the product goal and applies its answer to the list.
// filter() gets an account configuration, sends the text from userPrompt(), has decode() check the
// reply's shape, and lets apply() drop or annotate competitors. The appId that candidateLine()
// writes into the prompt ties a verdict back to its competitor. An unusable configuration, a
// failed send or an unusable reply gives back the input list, while cancellation of the send
// passes through to the caller.
QString textOf(const boost::json::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// An absent key or null gives none; a value of another type fails the whole reply.
bool readText(const boost::json::object& object, std::string_view key, std::optional<QString>& into) {
    const auto* member = object.if_contains(key);
    if (!member || member->is_null())
        return true;
    if (!member->is_string())
        return false;
    into = textOf(member->get_string());
    return true;
}

bool readNumber(const boost::json::object& object, std::string_view key, std::optional<double>& into) {
    const auto* member = object.if_contains(key);
    if (!member || member->is_null())
        return true;
    if (!member->is_number())
        return false;
    // Integers are converted as well, so a fit written as 1 reads as 1.0.
    into = member->to_number<double>();
    return true;
}

QString candidateLine(const MissionCompetitor& competitor) {
    const QString matched =
        competitor.matchedTerms.empty()
            ? u"none"_s
            : QStringList(competitor.matchedTerms.begin(), competitor.matchedTerms.end()).join(u" / "_s);
    // Missing values are spelled out so that the fields stay in place: no category, rank 0 and no
    // matched terms read as category=unknown; rank=unranked; matched=none. Rank 3 reads as #3, and
    // several terms are joined with a slash.
    return u"- appId="_s + competitor.appId + u"; name=\""_s +
           AppNameFormatter::displayName(competitor.name) + u"\"; category="_s +
           (competitor.category.isEmpty() ? u"unknown"_s : competitor.category) + u"; rank="_s +
           (competitor.rank >= 1 ? u"#"_s + QString::number(competitor.rank) : u"unranked"_s) +
           u"; matched="_s + matched + u"; recall="_s + QString::fromLatin1(rawValue(competitor.reason));
}

} // namespace

// Keeps plain pointers, and filter() reads them across suspensions. The account store, the HTTP
// client and the judge itself must outlive a running filter().
CompetitorFitJudge::CompetitorFitJudge(LLMAccountStore& accounts, HttpClient& http)
    : accounts_(&accounts)
    , http_(&http) {}

Task<std::vector<MissionCompetitor>> CompetitorFitJudge::filter(QString goal,
                                                                std::vector<MissionCompetitor> competitors,
                                                                std::vector<QString> constraints,
                                                                std::stop_token token) const {
    const QString trimmedGoal = goal.trimmed();
    // Checked before an account is asked for, so a blank goal or a list of fewer than two
    // competitors costs no model call.
    if (trimmedGoal.isEmpty() || competitors.size() < 2)
        co_return competitors;
    const LLMConfiguration configuration = co_await accounts_->nextConfiguration();
    if (!configuration.isUsable())
        co_return competitors;
    const QString system =
        MissionPromptLibrary::fitJudgeSystemPrompt(AppLanguage::displayName(interfaceLanguage()));
    const QString user =
        userPrompt(trimmedGoal, MissionProductConstraints::normalized(constraints), competitors);
    QString reply;
    try {
        const LLMClient client(configuration, *http_);
        reply = (co_await client.send(
                     {{LLMChatMessage::Role::system, system}, {LLMChatMessage::Role::user, user}}, maxTokens,
                     0.1, token))
                    .text;
    } catch (const Cancelled&) {
        // Has to come before the catch-all, which would otherwise turn a cancellation into a
        // normal result with the full list.
        throw;
    } catch (...) {
        co_return competitors;
    }
    const auto verdicts = decode(reply);
    if (!verdicts || verdicts->empty())
        co_return competitors;
    co_return apply(*verdicts, competitors);
}

QString CompetitorFitJudge::userPrompt(const QString& goal, const std::vector<QString>& constraints,
                                       const std::vector<MissionCompetitor>& competitors) {
    QStringList lines{u"Product goal:"_s, u"\"\"\""_s, goal, u"\"\"\""_s};
    // The heading and its values are added together, so without constraints the prompt goes
    // straight from the goal to the candidates.
    if (!constraints.empty())
        lines << u"Target product form constraints (context only, never a drop reason):"_s
              << QStringList(constraints.begin(), constraints.end()).join(u", "_s);
    lines << QString() << u"Candidates:"_s;
    for (const MissionCompetitor& competitor : competitors)
        lines << candidateLine(competitor);
    return lines.join(u'\n');
}

// An empty verdicts array decodes to an empty vector, not to nullopt; filter() treats both as no
// answer.
std::optional<std::vector<CompetitorFitJudge::Verdict>> CompetitorFitJudge::decode(const QString& reply) {
    const auto parsed = json::parseAnswer(reply);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    const auto* list = parsed->get_object().if_contains("verdicts");
    if (!list || !list->is_array())
        return std::nullopt;
    std::vector<Verdict> verdicts;
    for (const auto& entry : list->get_array()) {
        if (!entry.is_object())
            return std::nullopt;
        const auto& object = entry.get_object();
        Verdict verdict;
        // One field of the wrong type discards the whole reply, including verdicts already read. A
        // missing field passes, so an entry without an appId is decoded here and then skipped by
        // apply().
        if (!readText(object, "appId", verdict.appId) || !readNumber(object, "fit", verdict.fit) ||
            !readText(object, "verdict", verdict.verdict) || !readText(object, "why", verdict.why))
            return std::nullopt;
        verdicts.push_back(std::move(verdict));
    }
    return verdicts;
}

std::vector<MissionCompetitor> CompetitorFitJudge::apply(const std::vector<Verdict>& verdicts,
                                                         const std::vector<MissionCompetitor>& competitors) {
    // Points into the verdicts argument, which stays unchanged while the map is in use. If an
    // appId occurs twice, the first verdict counts.
    QHash<QString, const Verdict*> byApp;
    for (const Verdict& verdict : verdicts)
        if (verdict.appId && !verdict.appId->isEmpty() && !byApp.contains(*verdict.appId))
            byApp.insert(*verdict.appId, &verdict);
    std::vector<MissionCompetitor> kept;
    for (const MissionCompetitor& competitor : competitors) {
        // Gives a null pointer for an app the model did not mention, and such an app is kept
        // below.
        const Verdict* verdict = byApp.value(competitor.appId);
        // Comes before the drop rules, so the anchor app stays even if the model returned a drop
        // verdict for it.
        if (competitor.reason == MissionCompetitorReason::anchorTarget || !verdict) {
            kept.push_back(competitor);
            continue;
        }
        // Case does not matter, so DROP counts too. Other words do not drop the app by themselves
        // and leave the decision to the fit below.
        if (verdict->verdict && verdict->verdict->toLower() == u"drop"_s)
            continue;
        // A low fit overrules a verdict of keep: 0.3 is dropped and 0.5 stays. A fit equal to the
        // minimum stays, and a missing fit drops nothing.
        if (verdict->fit && *verdict->fit < minimumFit)
            continue;
        const QString why = verdict->why.value_or(QString()).trimmed();
        // A missing or blank reason leaves the competitor as it came in.
        kept.push_back(why.isEmpty() ? competitor : competitor.withFitReason(why));
    }
    // Keeps the input order, and is empty when the verdicts dropped every competitor.
    return kept;
}

} // namespace tavlin
