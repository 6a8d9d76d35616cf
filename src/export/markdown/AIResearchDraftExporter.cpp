// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/markdown/AIResearchDraftExporter.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "core/Offload.h"
#include "language/Localized.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "research/model/AIResearchPreview.h"
#include "research/model/MissionCharterFormat.h"
#include "store/AppGenre.h"
#include "store/AppNameFormatter.h"
#include "treasure/TreasureReport.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace tavlin::AIResearchDraftExporter {
namespace {

using namespace Qt::StringLiterals;

// Builds the Markdown text of a research mission and the path it is saved under. The append
// functions add lines to one shared list in reading order, with an empty string standing for a
// blank line, and draftText joins the list at the end. prepareDraft pairs that text with a path
// and leaves the disk alone; makeDraft then writes it at once, while write does the same work
// through a coroutine. The order of calls in draftText is the order of the document.
const QString dot = u" · "_s;
const QString dash = u" — "_s;
const QString none = u"—"_s;

// A missing rating, zero and a negative number all give the dash, so an unrated app never reads as
// 0.0.
QString ratingText(std::optional<double> rating) {
    return rating && *rating > 0 ? formatLocalized(u"%.1f", *rating) : none;
}

// The smaller of count and the list's size bounds the loop: six asked of three items joins three.
// An empty list gives an empty string, which appendProfile relies on to drop the whole line.
QString joinedFirst(const std::vector<QString>& items, std::size_t count, const QString& separator) {
    QStringList kept;
    for (std::size_t index = 0; index < std::min(count, items.size()); ++index)
        kept.append(items[index]);
    return kept.join(separator);
}

QString heading(const QString& text) {
    return u"## "_s + text;
}

// An empty value leaves no line at all, so callers pass optional texts without testing them first.
void field(TextKey label, const QString& value, QStringList& lines) {
    if (!value.isEmpty())
        lines.append(u"- **"_s + localized(label) + u"**: "_s + value);
}

// The two leading spaces nest the items under the label. With no items the label is left out as
// well.
void bullets(TextKey label, const std::vector<QString>& items, QStringList& lines) {
    if (items.empty())
        return;
    lines.append(u"- **"_s + localized(label) + u"**:"_s);
    for (const QString& item : items)
        lines.append(u"  - "_s + item);
}

// Called even when the list is empty, so the heading is part of every draft. The closing blank
// line sets the list apart from the clusters heading, which adds none before itself.
void appendCompetitors(const std::vector<MissionCompetitor>& competitors, QStringList& lines) {
    lines << heading(localized("Locked Competitors")) << QString();
    for (const MissionCompetitor& competitor : competitors)
        lines.append(u"- "_s + AppNameFormatter::displayName(competitor.name) + dash +
                     AppGenre::titleOf(competitor.category) + dot + ratingText(competitor.averageRating));
    lines.append(QString());
}

// competitorCount is the number of locked competitors and serves only as the denominator: a
// cluster seen at three of five ends in "3/5". No blank line follows the list; whatever comes next
// supplies it.
void appendClusters(const std::vector<MissionCluster>& clusters, std::size_t competitorCount,
                    QStringList& lines) {
    lines << heading(localized("Keyword Clusters")) << QString();
    for (const MissionCluster& cluster : clusters) {
        QString line = u"- ["_s + titleText(cluster.quadrant) + u"] "_s + cluster.term + dash +
                       QString::number(cluster.reviewCount);
        // A missing count drops this part, while a count of zero is still printed.
        if (cluster.competitorCount)
            line += dot + QString::number(*cluster.competitorCount) + u'/' + QString::number(competitorCount);
        // A flag that was never set counts as not weak.
        if (cluster.isWeakSignal.value_or(false))
            line += dot + localized("Weak signal");
        lines.append(line);
    }
}

// Opens with a blank line because the cluster list before it ends without one. The metadata and
// launch sections do the same, so each of the three can be left out without upsetting the spacing.
void appendLandscapes(const std::vector<MissionLandscape>& landscapes, QStringList& lines) {
    lines << QString() << heading(localized("Rival Landscape")) << QString();
    for (const MissionLandscape& landscape : landscapes) {
        // The star stays even without a rating; the dash from ratingText then follows it.
        lines.append(u"- "_s + AppNameFormatter::displayName(landscape.name) + dash +
                     AppGenre::titleOf(landscape.category) + dot + landscape.pricingText() + u" · ★ "_s +
                     ratingText(landscape.averageRating));
        if (!landscape.summary.isEmpty())
            lines.append(u"  - "_s + landscape.summary);
    }
}

// One profile is a main line with its details nested below. The category goes in as it stands
// here, while competitors and landscapes pass theirs through AppGenre.
void appendProfile(const MissionMetadataProfile& profile, QStringList& lines) {
    QString line = u"- "_s + AppNameFormatter::displayName(profile.name) + dash + profile.category + dot +
                   profile.priceLabel();
    // The update label is optional; without one the line simply goes on to the next part.
    if (const auto updated = profile.updateLabel())
        line += dot + *updated;
    if (profile.isDormant)
        line += dot + localized("Dormant");
    lines.append(line);

    // Skips empty values, so a profile without themes or purchases shows no bare labels.
    const auto subLine = [&](const QString& label, const QString& value) {
        if (!value.isEmpty())
            lines.append(u"  - "_s + label + u": "_s + value);
    };
    subLine(localized("Title keywords"), profile.titleSuffix);
    subLine(localized("Features"), joinedFirst(profile.featureThemes, 6, dot));
    subLine(localized("Release themes"), joinedFirst(profile.updateThemes, 6, dot));
    // Purchases are all listed, name and price together, unlike the themes above, which stop at
    // six.
    QStringList purchases;
    for (const MetadataPurchase& purchase : profile.purchases)
        purchases.append(purchase.name + u' ' + purchase.price);
    subLine(localized("In-app purchases"), purchases.join(u", "_s));
}

// The profiles come first, then the findings drawn from them as a group, at the same list level.
void appendMetadata(const MissionMetadataDigest& metadata, QStringList& lines) {
    lines << QString() << heading(localized("Metadata Evidence")) << QString();
    for (const MissionMetadataProfile& profile : metadata.profiles)
        appendProfile(profile, lines);

    // Tests the list itself, so a label appears only when there is something to join. The count
    // caps long lists: with 14 shared features the first ten are shown.
    const auto digestLine = [&](const QString& label, const std::vector<QString>& items, std::size_t count) {
        if (!items.empty())
            lines.append(u"- "_s + label + u": "_s + joinedFirst(items, count, dot));
    };
    digestLine(localized("Table stakes"), metadata.sharedFeatures, 10);
    digestLine(localized("Differentiators"), metadata.uniqueFeatures, 10);
    digestLine(localized("ASO title keywords"), metadata.sharedTitleKeywords, 8);
    digestLine(localized("Market direction"), metadata.updateThemes, 8);
}

// The sentence under the heading tells the reader how much weight these signals carry; it is
// written whenever the section is.
void appendLaunch(const MissionLaunchDigest& launch, QStringList& lines) {
    lines << QString() << heading(localized("External launch radar")) << QString()
          << localized("Directional market reference from Product Hunt and Hacker News — not evidence of "
                       "demand in this category.")
          << QString();
    for (const MissionLaunchSignal& signal : launch.signals) {
        // Two labels cover the sources: whatever is not Hacker News is shown as Product Hunt.
        const QString source = signal.source == MissionLaunchSignal::Source::hackerNews
                                   ? localized("Hacker News")
                                   : localized("Product Hunt");
        QString line = u"- ["_s + source + u"] "_s + signal.title;
        // Points and comments are optional, and zero is a value: a signal with 0 points says so,
        // one without a count says nothing.
        if (signal.points)
            line += dot + localizedCount("%lld point", "%lld points", *signal.points);
        if (signal.commentCount)
            line += dot + localizedCount("%lld comment", "%lld comments", *signal.commentCount);
        lines.append(line);
        if (!signal.summary.isEmpty())
            lines.append(u"  - "_s + signal.summary);
        if (!signal.urlString.isEmpty())
            lines.append(u"  - "_s + signal.urlString);
    }
}

// The reason is added only when the report both comes from the fallback and carries its details.
// In any other case the status text stands alone.
QString statusText(const MissionReport& report) {
    QString text = localized(report.statusKey());
    if (report.source == MissionReportSource::fallback && report.fallback)
        text += dot + MissionReport::Fallback::reasonText(report.fallback->kind);
    return text;
}

// The concept is a paragraph of its own and is written without a test; the fields and lists after
// it vanish when they are empty.
void appendBrief(const MissionReport::ProductBrief& brief, QStringList& lines) {
    lines << heading(localized("What to build")) << QString() << brief.productConcept << QString();
    field(textKey("Target user"), brief.targetUser, lines);
    field(textKey("Form & pricing"), brief.formAndPricing, lines);
    field(textKey("First metric"), brief.firstMetric, lines);
    bullets(textKey("Differentiators"), brief.differentiators, lines);
    bullets(textKey("MVP scope"), brief.mvpScope, lines);
    bullets(textKey("Not doing"), brief.notDoing, lines);
}

// The caller has checked that the product name is not empty, so the first line can be written
// directly. The alternates are nested under it.
void appendNaming(const MissionCharter::Naming& naming, QStringList& lines) {
    lines << u"### 01 · "_s + localized("Product definition & naming") << QString();
    lines.append(u"- **"_s + localized("What to build") + u"**: "_s + naming.productName);
    // Passing the list's own size as the count keeps every alternate.
    if (!naming.alternates.empty())
        lines.append(u"  - "_s + localized("Alternates") + u": "_s +
                     joinedFirst(naming.alternates, naming.alternates.size(), u" / "_s));
    field(textKey("Genre"), naming.genre, lines);
    field(textKey("Positioning"), naming.pitch, lines);
    field(textKey("Delivery"), naming.timeline, lines);
    field(textKey("Tech stack"), naming.techStack, lines);
    lines.append(QString());
}

// Baseline leaves the switch for the last return, which also answers for a value outside the
// enumeration. With no default case, a compiler can warn when a new level is not handled.
QString levelName(MissionCharter::Tier::Level level) {
    switch (level) {
    case MissionCharter::Tier::Level::conservative:
        return localized("Conservative");
    case MissionCharter::Tier::Level::optimistic:
        return localized("Optimistic");
    case MissionCharter::Tier::Level::baseline:
        break;
    }
    return localized("Baseline");
}

// Buyers a month times net revenue a unit. With 5 USD net, 2 percent and 1000 downloads: 2 * 1000
// / 100 = 20 buyers, so 100 USD.
double monthlyRevenue(const MissionCharter::Revenue& revenue, const MissionCharter::Tier& tier) {
    // Written as a negated "all above zero" so that a NaN, which fails every comparison, also ends
    // in 0.
    if (!(revenue.netUnitRevenueUSD > 0 && tier.conversionPercent > 0 && tier.monthlyDownloads > 0))
        return 0;
    const double monthly = revenue.netUnitRevenueUSD *
                           (tier.conversionPercent * static_cast<double>(tier.monthlyDownloads) / 100);
    // Figures from the model can multiply past the largest double; the estimate stays the largest one.
    return std::min(monthly, std::numeric_limits<double>::max());
}

// Each tier line gives a monthly amount next to the assumption behind it, so the reader can check
// the sum. The basis is indented and so hangs under the last tier.
void appendRevenue(const MissionCharter::Revenue& revenue, QStringList& lines) {
    lines << u"### 02 · "_s + localized("First-year revenue estimate") << QString();
    field(textKey("Pricing"), revenue.pricingModel, lines);
    for (const MissionCharter::Tier& tier : revenue.tiers)
        lines.append(u"- **"_s + levelName(tier.level) + u"**: "_s +
                     MissionCharterFormat::usd(monthlyRevenue(revenue, tier)) + u" / "_s + localized("mo") +
                     dot + MissionCharterFormat::assumption(tier));
    if (!revenue.basis.isEmpty())
        lines.append(u"  - "_s + revenue.basis);
    lines.append(QString());
}

// The bold span opens before the version and closes only after the badge, since title and badge
// may each be missing. Version "1.0" with the badge "MVP" and no title gives "1.0 · MVP" in bold.
void appendRoadmap(const std::vector<MissionCharter::Stage>& roadmap, QStringList& lines) {
    lines << u"### 03 · "_s + localized("Feature roadmap & evolution") << QString();
    for (const MissionCharter::Stage& stage : roadmap) {
        QString line = u"- **"_s + stage.version;
        if (!stage.title.isEmpty())
            line += dot + stage.title;
        if (!stage.badge.isEmpty())
            line += dot + stage.badge;
        lines.append(line + u"**"_s);
        for (const QString& item : stage.items)
            lines.append(u"  - "_s + item);
    }
    lines.append(QString());
}

// The share comes before the name inside the bold part, so the weights can be compared down the
// list.
void appendSegments(const std::vector<MissionCharter::Segment>& segments, QStringList& lines) {
    lines << u"### 04 · "_s + localized("Audience coverage map") << QString();
    for (const MissionCharter::Segment& segment : segments)
        lines.append(u"- **"_s + MissionCharterFormat::percent(segment.share) + u' ' + segment.name +
                     u"**: "_s + segment.detail);
    lines.append(QString());
}

// A numbered list, unlike the other blocks: the index starts at 0, so the first play is 1.
void appendPlays(const std::vector<MissionCharter::Play>& plays, QStringList& lines) {
    lines << u"### 05 · "_s + localized("Fastest go-to-market plays") << QString();
    for (std::size_t index = 0; index < plays.size(); ++index)
        lines.append(QString::number(index + 1) + u". **"_s + plays[index].channel + u"**: "_s +
                     plays[index].tactic);
    lines.append(QString());
}

// Each of the three texts may be missing by itself; field then drops its line.
void appendListing(const MissionCharter::ASO& aso, QStringList& lines) {
    lines << u"### 06 · "_s + localized("First-screen ASO title & subtitle") << QString();
    field(textKey("Title"), aso.title, lines);
    field(textKey("Subtitle"), aso.subtitle, lines);
    field(textKey("Hook"), aso.hook, lines);
    lines.append(QString());
}

// Each block keeps its number when an earlier one is skipped, so the numbering can have gaps.
void appendCharter(const MissionCharter& charter, QStringList& lines) {
    lines << heading(localized("Product charter & go-to-market")) << QString()
          << localized(
                 "Everything above converges here: what to build, how it earns, and how the first users "
                 "arrive.")
          << QString();
    // The product name alone decides this block: without it the genre, pitch, timeline and tech
    // stack are not shown either.
    if (!charter.naming.productName.isEmpty())
        appendNaming(charter.naming, lines);
    if (!charter.revenue.tiers.empty())
        appendRevenue(charter.revenue, lines);
    if (!charter.roadmap.empty())
        appendRoadmap(charter.roadmap, lines);
    if (!charter.segments.empty())
        appendSegments(charter.segments, lines);
    if (!charter.plays.empty())
        appendPlays(charter.plays, lines);
    // The listing must be present and also hold something, or its heading would stand over
    // nothing.
    if (charter.aso && !charter.aso->isEmpty())
        appendListing(*charter.aso, lines);
}

// The priority is printed by its raw name and not looked up in the language tables. Statement and
// evidence are separate paragraphs.
void appendAssertions(const std::vector<MissionAssertion>& assertions, QStringList& lines) {
    lines << heading(localized("Audit")) << QString();
    for (const MissionAssertion& assertion : assertions)
        lines << u"### "_s + QLatin1StringView(enumRawValue(assertion.priority)) + dot + assertion.statement
              << QString() << assertion.evidence << QString();
}

// The heading carries the tally of passed against all verdicts, such as "3/5".
void appendVerdicts(const MissionReport& report, QStringList& lines) {
    lines << heading(localized("Audit")) + u' ' + QString::number(report.passedCount()) + u'/' +
                 QString::number(report.verdicts.size())
          << QString();
    for (const AuditVerdict& verdict : report.verdicts) {
        // Only an explicit pass is marked PASS; any other outcome reads REJECT. Both marks are
        // fixed text in every language.
        const bool passed = verdict.outcome == AuditVerdict::Outcome::pass;
        lines.append((passed ? u"- [PASS] "_s : u"- [REJECT] "_s) + verdict.assertion);
        if (!verdict.challenge.isEmpty())
            lines.append(u"  - "_s + verdict.challenge);
        if (!verdict.note.isEmpty())
            lines.append(u"  - "_s + verdict.note);
    }
    lines.append(QString());
}

// The status line always comes first, so the reader knows where the report stands before its
// contents. Each later part appears only when the report has it.
void appendReport(const MissionReport& report, QStringList& lines) {
    lines << u"**"_s + statusText(report) + u"**"_s << QString();
    if (report.productBrief)
        appendBrief(*report.productBrief, lines);
    // A section's source key is data and not a literal, so it is looked up in the language bundle
    // at run time; heading and body are written as they are.
    for (const MissionReport::Section& section : report.sections)
        lines << heading(section.heading) << QString()
              << LanguageBundle::shared().lookupKey(section.sourceKey) << QString() << section.body
              << QString();
    if (!report.assertions.empty())
        appendAssertions(report.assertions, lines);
    // Verdicts are shown only for a report marked as audited; without that mark they are left out
    // even when present.
    if (report.audited && !report.verdicts.empty())
        appendVerdicts(report, lines);
    if (report.charter && !report.charter->isEmpty())
        appendCharter(*report.charter, lines);
}

// Stands in for the report section when the mission has none yet. Titles and details are
// translated, while the priority is printed as given.
void appendTemplate(QStringList& lines) {
    lines << heading(localized("MVP Opportunity Report")) << QString();
    for (const AIResearchPreview::ReportItem& item : AIResearchPreview::reportItems())
        lines << u"### "_s + QLatin1StringView(item.priority) << QString()
              << u"**"_s + localized(item.title) + u"**"_s << QString() << localized(item.detail)
              << QString();
}

// Competitors and clusters are always written; the other evidence sections need content. Exactly
// one of report and template closes the text.
QString draftText(const QString& prompt, const std::vector<MissionCompetitor>& competitors,
                  const std::vector<MissionCluster>& clusters,
                  const std::vector<MissionLandscape>& landscapes,
                  const std::optional<MissionMetadataDigest>& metadata,
                  const std::optional<MissionLaunchDigest>& launch,
                  const std::optional<MissionReport>& report) {
    QStringList lines;
    lines << u"# "_s + (report ? report->title : localized("MVP Opportunity Report")) << QString();
    if (!prompt.isEmpty())
        lines << u"> "_s + prompt << QString();
    appendCompetitors(competitors, lines);
    appendClusters(clusters, competitors.size(), lines);
    if (!landscapes.empty())
        appendLandscapes(landscapes, lines);
    if (metadata && !metadata->profiles.empty())
        appendMetadata(*metadata, lines);
    if (launch && !launch->signals.empty())
        appendLaunch(*launch, lines);
    // Ends the last list, whichever section wrote it, so the report or template starts after a
    // blank line.
    lines.append(QString());
    if (report)
        appendReport(*report, lines);
    else
        appendTemplate(lines);
    return lines.join(u'\n');
}

} // namespace

// Reads the clock and the interface language on the calling thread and copies everything into the
// result, so the later write needs none of the mission's data.
Expected<Draft, QString>
prepareDraft(const QString& prompt, const std::vector<MissionCompetitor>& competitors,
             const std::vector<MissionCluster>& clusters, const std::vector<MissionLandscape>& landscapes,
             const std::optional<MissionMetadataDigest>& metadata,
             const std::optional<MissionLaunchDigest>& launch, const std::optional<MissionReport>& report) {
    const auto folder = AppPaths::temporaryDir();
    // Checked before any text is built, so a missing folder costs no work.
    if (!folder)
        return Unexpected{folder.error()};
    // The stamp stops at the minute, so two drafts prepared within one minute get the same path.
    const QString stamp = Clock::shared().localNow().toString(u"yyyyMMdd-HHmm"_s);
    const QString path = folder.value() + u"/Tavlin-AI-Research-"_s + stamp + u".md"_s;
    const QString text = draftText(prompt, competitors, clusters, landscapes, metadata, launch, report);
    return Draft{path, text.toUtf8()};
}

// Prepares and writes in one go, holding the caller until the disk is done. Either step's error
// text is returned unchanged.
Expected<QString, QString> makeDraft(const QString& prompt, const std::vector<MissionCompetitor>& competitors,
                                     const std::vector<MissionCluster>& clusters,
                                     const std::vector<MissionLandscape>& landscapes,
                                     const std::optional<MissionMetadataDigest>& metadata,
                                     const std::optional<MissionLaunchDigest>& launch,
                                     const std::optional<MissionReport>& report) {
    const auto draft = prepareDraft(prompt, competitors, clusters, landscapes, metadata, launch, report);
    if (!draft)
        return Unexpected{draft.error()};
    if (auto written = AtomicFile::write(draft->path, draft->bytes); !written)
        return Unexpected{written.error()};
    return draft->path;
}

// Token and draft are taken by value, so the coroutine owns them while it is suspended; references
// could outlive the caller's objects.
Task<Expected<QString, QString>> write(std::stop_token token, Draft draft) {
    // The lambda captures its own copy of the draft for the worker, which leaves the coroutine's
    // copy intact for the path returned below.
    const Expected<void, QString> written =
        co_await offload(token, [draft] { return AtomicFile::write(draft.path, draft.bytes); });
    if (!written)
        co_return Unexpected{written.error()};
    co_return draft.path;
}

} // namespace tavlin::AIResearchDraftExporter
