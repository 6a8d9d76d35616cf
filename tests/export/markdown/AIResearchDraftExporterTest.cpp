// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/markdown/AIResearchDraftExporter.h"

#include "platform/AppPaths.h"
#include "tests/support/ManualClock.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the Markdown that AIResearchDraftExporter writes, and the path and errors it returns. A
// test fills an Inputs value, whose members match the arguments of makeDraft, and passes it to
// draft, which writes through write, checks the path and hands back the file's text for
// comparison. The failure tests call write directly, since they expect an error instead of a path.
// All tests share one file path, so the fixture clears that path and pins the time zone and locale
// before each run. The parameterized cases at the end start from one full report and change a
// single aspect of it.
struct Inputs {
    QString prompt;
    std::vector<MissionCompetitor> competitors;
    std::vector<MissionCluster> clusters;
    std::vector<MissionLandscape> landscapes;
    std::optional<MissionMetadataDigest> metadata;
    std::optional<MissionLaunchDigest> launch;
    std::optional<MissionReport> report;
};

// Member functions that touch the exporter are static because they need no fixture state. The
// clock and locale still have to be set up first, as the file name and the expected texts depend
// on them.
class AIResearchDraftExporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 09:00 UTC is 10:00 in Berlin in December: the name carries local time.
        time.clock.setTimeZone(QTimeZone("Europe/Berlin"));
        // The path is the same for every test, so a draft left by an earlier one could be mistaken
        // for this test's output. QFile::remove does not delete a folder, so a test that puts one
        // here must remove it itself.
        QFile::remove(expectedPath());
        // The default locale is process-wide. Pinning it keeps expected texts such as "1,000
        // downloads" independent of the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void TearDown() override { QLocale::setDefault(savedLocale); }

    // The name goes down to the minute and no further, so two drafts within the same minute share
    // a path.
    static QString expectedPath() {
        return *AppPaths::temporaryDir() + u"/Tavlin-AI-Research-20261201-1000.md"_s;
    }

    static Expected<QString, QString> write(const Inputs& in) {
        return AIResearchDraftExporter::makeDraft(in.prompt, in.competitors, in.clusters, in.landscapes,
                                                  in.metadata, in.launch, in.report);
    }

    // Writes the draft and reads the file back.
    static QString draft(const Inputs& in) {
        const auto path = write(in);
        // ADD_FAILURE is used because a fatal ASSERT cannot appear in a function that returns a
        // value. The caller carries on with an empty string, so its checks for absent text may
        // pass, but the test is already marked as failed.
        if (!path) {
            ADD_FAILURE() << path.error().toStdString();
            return {};
        }
        EXPECT_EQ(*path, expectedPath());
        QFile file(*path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    test::ScopedManualClock time;
    // Default construction copies the current default locale. Members are built before SetUp runs,
    // so this holds the earlier locale for TearDown to put back.
    QLocale savedLocale;
};

// A missing rating and a rating of 0 are separate inputs here, yet both are expected to print as
// "—".
MissionCompetitor competitor(const QString& name, const QString& category, std::optional<double> rating) {
    MissionCompetitor result;
    result.name = name;
    result.category = category;
    result.averageRating = rating;
    return result;
}

// Null and zero differ for competitors: null drops the "n/5" part, while 0 prints "0/5". For weak,
// false and null both print nothing, and true adds "Weak signal".
MissionCluster cluster(const QString& term, TreasureQuadrant quadrant, std::int64_t reviews,
                       std::optional<std::int64_t> competitors, std::optional<bool> weak) {
    MissionCluster result;
    result.term = term;
    result.quadrant = quadrant;
    result.reviewCount = reviews;
    result.competitorCount = competitors;
    result.isWeakSignal = weak;
    return result;
}

// Numbers from 1 so that a truncated list shows exactly where it was cut: 8 features are expected
// to end at feature6.
std::vector<QString> numbered(const QString& stem, int count) {
    std::vector<QString> items;
    for (int index = 1; index <= count; ++index)
        items.push_back(stem + QString::number(index));
    return items;
}

MissionLaunchSignal signal(MissionLaunchSignal::Source source, const QString& title,
                           std::optional<std::int64_t> points, std::optional<std::int64_t> comments,
                           const QString& summary, const QString& url) {
    MissionLaunchSignal result;
    result.source = source;
    result.title = title;
    result.points = points;
    result.commentCount = comments;
    result.summary = summary;
    result.urlString = url;
    return result;
}

// Expected body when no report is given. It is compared character for character, including the
// final newline, and its second-level heading repeats the wording of the document title.
const QString templateText = uR"(## MVP Opportunity Report

### P0

**Ship offline-first caching**

Top praise clusters center on offline access. Make it a headline capability in onboarding.

### P1

**Cut first-launch friction**

Long-tail noise clusters mention login and setup. Collapse them into a single guided step.

### P2

**Contrast the sync story**

Competitors bleed on sync delays. Ship a visible progress surface to differentiate.
)"_s;

// The competitor and cluster headings stay even with no entries, whereas the landscape, metadata
// and launch blocks disappear entirely.
TEST_F(AIResearchDraftExporterTest, anEmptyMissionIsTheTitleTheEmptyBlocksAndTheTemplate) {
    EXPECT_EQ(draft({}), uR"(# MVP Opportunity Report

## Locked Competitors


## Keyword Clusters


)"_s + templateText);
}

TEST_F(AIResearchDraftExporterTest, writesTheEvidenceOfAMissionInItsOrder) {
    Inputs in;
    in.prompt = u"A habit tracker\nfor teams"_s;
    // The names and ratings cover the formatting rules. "Streaks: Habit Tracker" is cut at the
    // colon, 4.26 rounds to 4.3, and 4.25, which is exact in binary, goes to the even digit as
    // 4.2. The lower-case "health & fitness" comes out as "Health & Fitness", and an empty
    // category leaves its two surrounding spaces.
    in.competitors = {competitor(u"Streaks: Habit Tracker"_s, u"Health & Fitness"_s, 4.26),
                      competitor(u"Loop"_s, u"Gadgets"_s, 0),
                      competitor(u"Tally"_s, u"health & fitness"_s, {}),
                      competitor(u"Even"_s, u"Productivity"_s, 4.25), competitor(u"Done"_s, {}, 5)};
    in.clusters = {cluster(u"sync"_s, TreasureQuadrant::bleeding, 40, 3, true),
                   cluster(u"widgets"_s, TreasureQuadrant::moat, 12, {}, false),
                   cluster(u"streak"_s, TreasureQuadrant::noise, 0, 0, {})};
    MissionLandscape priced;
    priced.name = u"Streaks: Habit Tracker"_s;
    priced.category = u"Health & Fitness"_s;
    priced.priceValue = 4.99;
    priced.currency = u"USD"_s;
    priced.averageRating = 4.8;
    priced.summary = u"Build *good* habits."_s;
    // No price value and a blank price text lead to "Free", and the missing rating still keeps its
    // star, as "★ —".
    MissionLandscape free;
    free.name = u"Loop"_s;
    free.category = u"Gadgets"_s;
    free.priceText = u"  "_s;
    in.landscapes = {priced, free};

    // Unlike the competitor list, the metadata block prints the category in its given case. The
    // price text is trimmed, and 8 feature themes are cut to 6.
    MissionMetadataProfile profile;
    profile.name = u"Streaks: Habit Tracker"_s;
    profile.titleSuffix = u"Habit Tracker"_s;
    profile.category = u"health & fitness"_s;
    profile.featureThemes = numbered(u"feature"_s, 8);
    profile.updateThemes = {u"widgets"_s};
    profile.daysSinceUpdate = 400;
    profile.isDormant = true;
    profile.priceText = u" $4.99 "_s;
    profile.purchases = {{u"Pro"_s, u"$9.99"_s}, {u"Tip"_s, u"$1.99"_s}};
    // With just a name and a price model, the entry is a single line without nested bullets.
    MissionMetadataProfile bare;
    bare.name = u"Loop"_s;
    bare.priceModel = MetadataPriceModel::free;
    // The list sizes exceed the limits on purpose: 12 shared features are cut to 10 and 9 title
    // keywords to 8. The empty uniqueFeatures and the dormantCount add no line of their own.
    in.metadata = MissionMetadataDigest{.profiles = {profile, bare},
                                        .sharedFeatures = numbered(u"shared"_s, 12),
                                        .uniqueFeatures = {},
                                        .sharedTitleKeywords = numbered(u"keyword"_s, 9),
                                        .updateThemes = {u"AI"_s},
                                        .dormantCount = 1};
    using Source = MissionLaunchSignal::Source;
    // The second signal has no counts, summary or address, so each of those parts must vanish
    // along with its separator or bullet.
    in.launch = MissionLaunchDigest{
        {signal(Source::hackerNews, u"Show: Habits"_s, 120, 45, u"A tracker"_s, u"https://news.example/1"_s),
         signal(Source::productHunt, u"Tiny Habits"_s, {}, {}, {}, {})}};

    // The two-line prompt gets a single ">" on its first line. Markdown still treats the following
    // line as part of the quote.
    EXPECT_EQ(draft(in), uR"(# MVP Opportunity Report

> A habit tracker
for teams

## Locked Competitors

- Streaks — Health & Fitness · 4.3
- Loop — Gadgets · —
- Tally — Health & Fitness · —
- Even — Productivity · 4.2
- Done —  · 5.0

## Keyword Clusters

- [Pain Point] sync — 40 · 3/5 · Weak signal
- [Moat] widgets — 12
- [Long Tail] streak — 0 · 0/5

## Rival Landscape

- Streaks — Health & Fitness · 4.99 USD · ★ 4.8
  - Build *good* habits.
- Loop — Gadgets · Free · ★ —

## Metadata Evidence

- Streaks — health & fitness · $4.99 · Updated 400 days ago · Dormant
  - Title keywords: Habit Tracker
  - Features: feature1 · feature2 · feature3 · feature4 · feature5 · feature6
  - Release themes: widgets
  - In-app purchases: Pro $9.99, Tip $1.99
- Loop —  · Free
- Table stakes: shared1 · shared2 · shared3 · shared4 · shared5 · shared6 · shared7 · shared8 · shared9 · shared10
- ASO title keywords: keyword1 · keyword2 · keyword3 · keyword4 · keyword5 · keyword6 · keyword7 · keyword8
- Market direction: AI

## External launch radar

Directional market reference from Product Hunt and Hacker News — not evidence of demand in this category.

- [Hacker News] Show: Habits · 120 points · 45 comments
  - A tracker
  - https://news.example/1
- [Product Hunt] Tiny Habits

)"_s + templateText);
}

TEST_F(AIResearchDraftExporterTest, emptyMetadataAndLaunchDigestsWriteNoBlock) {
    Inputs in;
    in.metadata = MissionMetadataDigest{};
    // Shared features without any profile are not enough to bring up the metadata block.
    in.metadata->sharedFeatures = {u"sync"_s};
    in.launch = MissionLaunchDigest{};
    const QString text = draft(in);
    EXPECT_FALSE(text.contains(u"Metadata Evidence"_s));
    EXPECT_FALSE(text.contains(u"External launch radar"_s));
}

// Baseline for the exact comparison and for every ReportCase. Changing a value here can break
// both, as the cases look for lines derived from it.
MissionReport fullReport() {
    MissionReport report;
    report.title = u"Team habits, done right"_s;
    report.source = MissionReportSource::ai;
    report.audited = true;
    // The empty mvpScope and formAndPricing are expected to leave no bullet behind.
    report.productBrief = MissionReport::ProductBrief{.productConcept = u"A shared habit board"_s,
                                                      .targetUser = u"Small teams"_s,
                                                      .notDoing = {u"Social feed"_s},
                                                      .differentiators = {u"Team streaks"_s, u"Nudges"_s},
                                                      .mvpScope = {},
                                                      .formAndPricing = {},
                                                      .firstMetric = u"Weekly active teams"_s};
    // The last field prints above the section's text. When it is empty, as in the second section,
    // its place remains as extra blank lines.
    report.sections = {{u"s0"_s, u"Demand"_s, u"Teams ask for it.\nOften."_s, u"Local stats"_s},
                       {u"s1"_s, u"Gaps"_s, u"Sync is slow."_s, {}}};
    report.assertions = {{u"a0"_s, MissionAssertion::Priority::p0, u"Sync first"_s, u"40 reviews"_s, 1},
                         {u"a1"_s, MissionAssertion::Priority::p2, u"Widgets"_s, u"12 reviews"_s, 1}};
    // One pass among two verdicts gives "Audit 1/2", and the rejection gives the line "Review did
    // not pass" although audited is true.
    report.verdicts = {{u"a0"_s, u"Sync first"_s, u"Is it sync?"_s, true, AuditVerdict::Outcome::pass, {}},
                       {u"a1"_s, u"Widgets"_s, {}, false, AuditVerdict::Outcome::reject, u"Thin"_s}};
    // emplace returns a reference into the report's optional, so the assignments below fill the
    // report directly.
    MissionCharter& charter = report.charter.emplace();
    charter.naming = {u"Teamstreak"_s, {u"Habitually"_s, u"Crew"_s}, u"Productivity"_s, {}, u"6 weeks"_s, {}};
    // The monthly figure uses 2.99, not 3.99: 1,000 downloads × 5% × 2.99 = 149.5, printed as
    // $150. With 3.99 it would be about $200.
    charter.revenue = {u"Subscription"_s, 3.99, 2.99, {}, u"Store medians"_s};
    charter.revenue.tiers = {{MissionCharter::Tier::Level::conservative, 1000, 5},
                             {MissionCharter::Tier::Level::optimistic, 0, 5}};
    // The second release has no middle label, so its line must read "v1.1 · Next" without a
    // doubled separator.
    charter.roadmap = {{u"v1.0"_s, u"Board"_s, u"MVP"_s, {u"Streaks"_s, u"Invites"_s}},
                       {u"v1.1"_s, {}, u"Next"_s, {}}};
    charter.segments = {{u"Remote teams"_s, 45, u"Daily check-ins"_s}};
    charter.plays = {
        {u"Reddit"_s, u"Post the board"_s}, {u"Slack"_s, u"App directory"_s}, {u"Email"_s, u"Waitlist"_s}};
    // The empty middle value drops its line, leaving the title and the hook.
    charter.aso = MissionCharter::ASO{u"Teamstreak"_s, {}, u"Habits together"_s};
    return report;
}

// The report's own title replaces the default one, and its content takes the place of the template
// text. The comparison covers the blank lines between blocks too.
TEST_F(AIResearchDraftExporterTest, writesAnAuditedReportWithItsCharter) {
    Inputs in;
    in.report = fullReport();
    EXPECT_EQ(draft(in), uR"(# Team habits, done right

## Locked Competitors


## Keyword Clusters


**Review did not pass**

## What to build

A shared habit board

- **Target user**: Small teams
- **First metric**: Weekly active teams
- **Differentiators**:
  - Team streaks
  - Nudges
- **Not doing**:
  - Social feed
## Demand

Local stats

Teams ask for it.
Often.

## Gaps



Sync is slow.

## Audit

### P0 · Sync first

40 reviews

### P2 · Widgets

12 reviews

## Audit 1/2

- [PASS] Sync first
  - Is it sync?
- [REJECT] Widgets
  - Thin

## Product charter & go-to-market

Everything above converges here: what to build, how it earns, and how the first users arrive.

### 01 · Product definition & naming

- **What to build**: Teamstreak
  - Alternates: Habitually / Crew
- **Genre**: Productivity
- **Delivery**: 6 weeks

### 02 · First-year revenue estimate

- **Pricing**: Subscription
- **Conservative**: $150 / mo · 1,000 downloads · 5% conversion
- **Optimistic**: $0 / mo · 0 downloads · 5% conversion
  - Store medians

### 03 · Feature roadmap & evolution

- **v1.0 · Board · MVP**
  - Streaks
  - Invites
- **v1.1 · Next**

### 04 · Audience coverage map

- **45% Remote teams**: Daily check-ins

### 05 · Fastest go-to-market plays

1. **Reddit**: Post the board
2. **Slack**: App directory
3. **Email**: Waitlist

### 06 · First-screen ASO title & subtitle

- **Title**: Teamstreak
- **Hook**: Habits together
)"_s);
}

// Each case changes one thing of the full report and names lines that must, or must not, appear.
struct ReportCase {
    // Becomes part of the test name once spaces are replaced, so names must be unique and hold
    // just letters, digits and spaces.
    const char* name;
    // A plain function pointer suffices because the lambdas capture nothing.
    void (*change)(MissionReport&);
    // Matched as substrings, not whole lines. An entry that must start a line carries its own
    // leading "\n".
    std::vector<QString> present;
    std::vector<QString> absent;
};

const ReportCase reportCases[] = {
    {"unaudited report keeps its verdicts out",
     [](MissionReport& r) { r.audited = false; },
     {u"**Unaudited · Quick mode**"_s, u"## Audit"_s},
     {u"## Audit 1/2"_s, u"- [PASS] Sync first"_s}},
    {"fallback states its status and reason",
     [](MissionReport& r) {
         r.source = MissionReportSource::fallback;
         // The detail string is listed as absent: the draft gives a fixed sentence for the kind
         // and keeps the detail out.
         r.fallback = MissionReport::Fallback{MissionReport::Fallback::Kind::evidenceBar, u"the detail"_s};
     },
     {u"\n**Not enough evidence · Review and metadata evidence both fell below the bar.**\n"_s},
     {u"the detail"_s}},
    {"fallback of a failed draft",
     [](MissionReport& r) {
         r.source = MissionReportSource::fallback;
         // This kind changes the status words as well as the reason. The next case leaves the
         // record unset and expects the bare "Not enough evidence".
         r.fallback = MissionReport::Fallback{MissionReport::Fallback::Kind::invalidDraft, {}};
     },
     {u"**Draft unavailable · The language model returned an unusable draft.**"_s},
     {}},
    {"fallback without its record has no reason",
     [](MissionReport& r) { r.source = MissionReportSource::fallback; },
     {u"\n**Not enough evidence**\n"_s},
     {}},
    {"charter without a name starts at revenue",
     [](MissionReport& r) { r.charter->naming.productName.clear(); },
     {u"\n\n### 02 · First-year revenue estimate"_s},
     {u"### 01 · "_s}},
    {"blank listing text writes no listing block",
     [](MissionReport& r) { r.charter->aso = MissionCharter::ASO{u" "_s, u"\n"_s, {}}; },
     {u"### 05 · "_s},
     {u"### 06 · "_s}},
    {"empty charter is left out",
     [](MissionReport& r) {
         r.charter = MissionCharter{};
         // A segment alone does not make a charter worth writing, so both the charter heading and
         // the segment must be missing.
         r.charter->segments = {{u"Lone segment"_s, 10, {}}};
     },
     {},
     {u"Product charter"_s, u"Lone segment"_s}},
    {"revenue past the largest double stays a number",
     [](MissionReport& r) {
         // Together with the conversion below, the product overflows a double to infinity. The
         // expected digits are those of the largest finite double, so the amount has to be capped
         // rather than printed as infinity.
         r.charter->revenue.netUnitRevenueUSD = 1e300;
         r.charter->revenue.tiers[0].conversionPercent = 1e300;
     },
     {u"- **Conservative**: $179,769,313,486,231,570,"_s},
     {}},
    {"zero net revenue gives no dollars",
     [](MissionReport& r) { r.charter->revenue.netUnitRevenueUSD = 0; },
     {u"- **Conservative**: $0 / mo · 1,000 downloads"_s},
     {}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReportCase. Otherwise a failure would show the parameter as raw bytes.
void PrintTo(const ReportCase& reportCase, std::ostream* out) {
    *out << reportCase.name;
}

// Deriving from the fixture gives each case the same clock, locale and file cleanup, as well as
// draft.
class ReportCases : public AIResearchDraftExporterTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportCases, writeTheirLines) {
    Inputs in;
    in.report = fullReport();
    // fullReport builds a new report per case, so one case's change cannot carry over to another.
    GetParam().change(*in.report);
    const QString text = draft(in);
    for (const QString& line : GetParam().present)
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    for (const QString& line : GetParam().absent)
        EXPECT_FALSE(text.contains(line)) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AIResearchDraftExporter, ReportCases, ::testing::ValuesIn(reportCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest does not accept spaces in test names: "empty charter is
                             // left out" becomes "empty_charter_is_left_out".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(AIResearchDraftExporterTest, aSecondDraftOfTheMinuteReplacesTheFirst) {
    Inputs first;
    first.prompt = u"first"_s;
    ASSERT_TRUE(draft(first).contains(u"> first"_s));
    // 59 seconds keeps the clock within the 10:00 minute, so draft's path check still holds for
    // the second write.
    time.clock.advance(std::chrono::seconds(59));
    Inputs second;
    second.prompt = u"second"_s;
    const QString text = draft(second);
    EXPECT_TRUE(text.contains(u"> second"_s));
    EXPECT_FALSE(text.contains(u"> first"_s));
}

TEST_F(AIResearchDraftExporterTest, aFailedWriteIsAnErrorAndLeavesNoFile) {
    // A folder in the file's place: the rename over it must fail.
    ASSERT_TRUE(QDir().mkpath(expectedPath()));
    const auto written = write({});
    EXPECT_FALSE(written.hasValue());
    EXPECT_TRUE(QFileInfo(expectedPath()).isDir());
    // The trailing wildcard also catches partial files whose names add a suffix after ".md".
    // QDir::Files leaves out the blocking folder itself.
    EXPECT_EQ(QDir(*AppPaths::temporaryDir()).entryList({u"*.md*"_s}, QDir::Files), QStringList());
    // SetUp cannot remove a folder, so leaving it would make later writes to this path fail. The
    // checks above are non-fatal, so this line is reached even when they fail.
    QDir(expectedPath()).removeRecursively();
}

TEST_F(AIResearchDraftExporterTest, aTemporaryFolderOpenToOthersIsAnError) {
    const QString folder = *AppPaths::temporaryDir();
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Read and execute for others, without write, must already be enough for the exporter to
    // refuse the folder.
    ASSERT_TRUE(QFile::setPermissions(folder, owner | QFile::ReadOther | QFile::ExeOther));
    const auto written = write({});
    // Restored before the checks, because the other tests write to the same folder and need it
    // private to its owner.
    QFile::setPermissions(folder, owner);
    EXPECT_FALSE(written.hasValue());
    EXPECT_FALSE(QFile::exists(expectedPath()));
}

} // namespace
