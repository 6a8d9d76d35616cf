// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/AIReportCard.h"

#include "language/LanguageBundle.h"
#include "platform/LinkOpener.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ReadingOrder.h"
#include "tests/support/RunTask.h"
#include "tests/ui/research/MissionReportFixture.h"
#include "ui/kit/Button.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/research/MissionCharterCard.h"
#include "ui/research/MissionCharterGrowthPanels.h"
#include "ui/research/MissionCharterPanels.h"
#include "ui/research/MissionLaunchCard.h"
#include "ui/research/MissionProductBriefCard.h"
#include "ui/research/ReportPlate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// The cards' links are never followed here.
const LinkOpener links{[](const QUrl&) { return false; }};

// A built piece laid out in a window of `width`, as the page would show it.
class Shown {
public:
    // Adding the content to the layout makes it a child of window_, so it is destroyed with this
    // object and the caller must not delete it. heightForWidth gives -1 when the content has no
    // height that depends on width, which is why the height has a floor of 200.
    explicit Shown(QWidget* content, int width = 900) {
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins({});
        layout->addWidget(content);
        window_.resize(width, std::max(200, window_.heightForWidth(width)));
        window_.show();
        test::drainEvents();
    }
    QWidget& window() { return window_; }

    // Every text shown, in the order of the tree.
    QStringList texts() const {
        QStringList found;
        for (QWidget* widget : window_.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&window_))
                continue;
            // The first matching cast wins, so a widget adds at most one text, and a class that is
            // not listed here adds none. A piece drawn with a new text class stays invisible to
            // these tests until it gets a branch.
            if (auto* text = qobject_cast<kit::TextView*>(widget))
                found << text->text();
            else if (auto* selectable = qobject_cast<kit::SelectableText*>(widget))
                found << selectable->text();
            else if (auto* pill = qobject_cast<kit::PillView*>(widget))
                found << pill->accessibleName();
            else if (auto* capsule = qobject_cast<kit::TagCapsuleView*>(widget))
                found << capsule->text();
            else if (auto* fitted = qobject_cast<FittedTextView*>(widget))
                found << fitted->text();
            else if (auto* button = qobject_cast<kit::KitButton*>(widget))
                found << button->title();
        }
        return found;
    }
    bool shows(const QString& text) const { return texts().contains(text); }
    // Counts visible widgets with this exact object name, so 0 can mean either that the part was
    // not built or that it is hidden.
    int count(const QString& objectName) const {
        int n = 0;
        for (QWidget* widget : window_.findChildren<QWidget*>(objectName))
            n += widget->isVisibleTo(&window_) ? 1 : 0;
        return n;
    }

private:
    QWidget window_;
};

QString qs(const char* text) {
    return QString::fromUtf8(text);
}

QStringList strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << qs(text);
    return list;
}

MissionCharterNumberedPanel::Row markedRow(const char* headline, const char* title, const char* detail) {
    return {qs(headline), qs(title), qs(detail)};
}

MissionReport::Fallback fallback(MissionReport::Fallback::Kind kind, QString detail = {}) {
    return {kind, std::move(detail)};
}

} // namespace

// Runs a table of reports through statusInfo. An audited draft with no verdicts is approved, one
// reject beside a pass is enough to fail it, and being unaudited outranks a reject. A fallback
// report is judged by its fallback kind, and one with no fallback record gets the same badge as
// evidenceBar.
TEST(AIReportCard, StatusBadgeFollowsTheStatusKey) {
    using enum MissionReport::Fallback::Kind;
    AuditVerdict pass, reject;
    pass.outcome = AuditVerdict::Outcome::pass;
    reject.outcome = AuditVerdict::Outcome::reject;
    struct Case {
        MissionReportSource source;
        bool audited;
        std::vector<AuditVerdict> verdicts;
        std::optional<MissionReport::Fallback> fallback;
        const char* key;
        const char* symbol;
        Color tint;
    };
    const Case cases[] = {
        {MissionReportSource::ai, true, {}, {}, "Approved", "checkmark.seal.fill", Color::trendUp},
        {MissionReportSource::ai,
         true,
         {pass, reject},
         {},
         "Review did not pass",
         "xmark.seal.fill",
         Color::danger},
        {MissionReportSource::ai, false, {reject}, {}, "Unaudited · Quick mode", "bolt.fill", Color::amber},
        {MissionReportSource::fallback,
         false,
         {},
         fallback(llmError),
         "Draft unavailable",
         "xmark.seal.fill",
         Color::danger},
        {MissionReportSource::fallback,
         false,
         {},
         fallback(evidenceBar),
         "Not enough evidence",
         "exclamationmark.triangle.fill",
         Color::amber},
        {MissionReportSource::fallback,
         false,
         {},
         {},
         "Not enough evidence",
         "exclamationmark.triangle.fill",
         Color::amber},
    };
    for (const Case& c : cases) {
        MissionReport report;
        report.source = c.source;
        report.audited = c.audited;
        report.verdicts = c.verdicts;
        report.fallback = c.fallback;
        const AIReportCard::StatusInfo status = AIReportCard::statusInfo(report);
        EXPECT_STREQ(status.key.key, c.key);
        EXPECT_EQ(status.symbol.name(), QString::fromLatin1(c.symbol)) << c.key;
        EXPECT_EQ(status.tint, c.tint) << c.key;
    }
}

TEST(AIReportCard, MetadataPillOnlyWhenMetadataCarriesWhatReviewsDoNot) {
    MissionEvidenceSummary metadataOnly;
    metadataOnly.competitorCount = 3;
    metadataOnly.reviewCount = 5;
    metadataOnly.metadataCoverage = 3;
    metadataOnly.metadataSignalCount = 4;
    metadataOnly.hasMetadataEvidence = true;
    EXPECT_TRUE(AIReportCard::isMetadataBacked(metadataOnly));
    MissionEvidenceSummary both = metadataOnly;
    both.reviewCount = 25;
    both.freshnessDays = 3;
    both.hasReviewEvidence = true;
    EXPECT_FALSE(AIReportCard::isMetadataBacked(both));
    // At 3 days the 25 reviews outweigh the metadata; at 8 days they do not, so the age limit lies
    // between the two.
    both.freshnessDays = 8; // stale reviews no longer count
    EXPECT_TRUE(AIReportCard::isMetadataBacked(both));
    MissionEvidenceSummary unknown = metadataOnly;
    // The flag is optional, and an unset one counts as no metadata evidence, even with a coverage
    // of 3 and 4 signals.
    unknown.hasMetadataEvidence.reset();
    EXPECT_FALSE(AIReportCard::isMetadataBacked(unknown));
    MissionEvidenceSummary thin = metadataOnly;
    // The flag is still true here, but 2 signals are too few where 4 were enough: the count is
    // checked besides the flag.
    thin.metadataSignalCount = 2;
    EXPECT_FALSE(AIReportCard::isMetadataBacked(thin));
}

// A report of nullopt makes the card draw its preview, and the export callback receives nothing
// but the chosen format. Both menu entries are picked in turn, so the recorded order shows that
// each one is wired to its own format.
TEST(AIReportCard, WithoutAReportShowsThePreviewAndAnExportMenuThatOnlyReportsTheFormat) {
    std::vector<MissionReportExportFormat> chosen;
    Shown card(AIReportCard{
        links, std::nullopt, [&](MissionReportExportFormat format) {
            chosen.push_back(format);
        }}.build());
    EXPECT_EQ(
        card.texts(),
        (strings({"MVP Opportunity Report", "Export", "P0", "Ship offline-first caching",
                  "Top praise clusters center on offline access. Make it a headline capability in "
                  "onboarding.",
                  "P1", "Cut first-launch friction",
                  "Long-tail noise clusters mention login and setup. Collapse them into a single guided "
                  "step.",
                  "P2", "Contrast the sync story",
                  "Competitors bleed on sync delays. Ship a visible progress surface to differentiate."})));

    auto* button = card.window().findChild<kit::KitButton*>(QStringLiteral("reportExport"));
    ASSERT_NE(button, nullptr);
    for (int pick = 0; pick < 2; ++pick) {
        button->click();
        QMenu* menu = nullptr;
        ASSERT_TRUE(test::spinUntil([&] { return (menu = button->findChild<QMenu*>()) != nullptr; }));
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), 2);
        EXPECT_EQ(actions[0]->text(), QStringLiteral("Export .md"));
        EXPECT_EQ(actions[1]->text(), QStringLiteral("Export PDF"));
        actions[pick]->trigger();
        menu->close();
        // findChild takes the first QMenu below the button, so the closed menu's pending events
        // run before the next click looks for a menu again.
        test::drainEvents();
    }
    EXPECT_EQ(chosen, (std::vector{MissionReportExportFormat::markdown, MissionReportExportFormat::pdf}));
}

// While a mission runs, the card says which step it is at, whatever report an earlier mission left, and
// has nothing to export.
TEST(AIReportCard, WhileAMissionRunsShowsItsStepAndNothingToExport) {
    const AIResearchPreview::Step& scouting = AIResearchPreview::steps()[2];
    QStringList expected = strings({"MVP Opportunity Report", "Export", "Research in progress",
                                    "The report appears here when the mission is done. There is nothing to "
                                    "export yet."});
    expected.insert(3, localized(scouting.title));
    // Once with no report and once with a full one from before: both must give the same texts,
    // since the running step takes precedence.
    for (const std::optional<MissionReport>& report :
         {std::optional<MissionReport>(), std::optional(test::richMissionReport())}) {
        Shown card(AIReportCard{links, report, {}, scouting}.build());
        EXPECT_EQ(card.texts(), expected);
        EXPECT_FALSE(card.window().findChild<kit::KitButton*>(QStringLiteral("reportExport"))->isEnabled());
    }
}

// Checks the order of landmarks, not the whole list: further texts may stand between two of them.
// indexOf finds the first occurrence, so a landmark must not also appear earlier in the card.
TEST(AIReportCard, FullReportShowsEveryPartInOrder) {
    Shown card(AIReportCard{links, test::richMissionReport(), {}}.build());
    const QStringList texts = card.texts();
    const char* const order[] = {"Review did not pass",
                                 "What to build",
                                 "Capability radar",
                                 "Opportunity quadrant",
                                 "KANO requirement quadrants",
                                 "External leading-indicator cross-check",
                                 "Market snapshot",
                                 "Local stats",
                                 "Let the day end when the shift ends.",
                                 "Audit",
                                 "2 / 3",
                                 "Product charter & go-to-market"};
    // Starting at -1 lets the first landmark sit at index 0. A missing text also gives -1 and so
    // fails the comparison.
    qsizetype last = -1;
    for (const char* text : order) {
        const qsizetype at = texts.indexOf(qs(text));
        EXPECT_GT(at, last) << text;
        // Keeping the maximum stops one failure from loosening later checks: if last is 10 and a
        // text is missing, last stays 10 rather than dropping to -1.
        last = std::max(last, at);
    }
    EXPECT_FALSE(card.shows(QStringLiteral("Metadata-backed")));
    EXPECT_EQ(texts.count(QStringLiteral("Offline-first sync")), 2) << "repeated items are drawn by position";
    EXPECT_EQ(card.count(QStringLiteral("reportPreview")), 0);
}

// Each case alters its own fresh copy of the full report and counts one object name, so a part
// that is gone is gone because of that change. The lambdas reach through optionals without testing
// them, so richMissionReport must keep those parts filled.
TEST(AIReportCard, OptionalPartsFollowTheirConditions) {
    struct Case {
        const char* what;
        std::function<void(MissionReport&)> change;
        const char* part;
        bool shown;
    };
    const Case cases[] = {
        {"an unaudited report hides its verdicts", [](MissionReport& r) { r.audited = false; }, "reportAudit",
         false},
        {"an audit without verdicts has no table", [](MissionReport& r) { r.verdicts.clear(); },
         "reportAudit", false},
        {"a concept of blanks hides the brief",
         [](MissionReport& r) { r.productBrief->productConcept = QStringLiteral(" \n\t"); }, "productBrief",
         false},
        {"a launch digest without signals is left out", [](MissionReport& r) { r.launch->signals.clear(); },
         "launchCard", false},
        {"a source that could not be read is said even without signals",
         [](MissionReport& r) {
             r.launch->signals.clear();
             r.launch->unreadSources = {MissionLaunchSignal::Source::hackerNews};
         },
         "launchUnread", true},
        {"an empty charter is left out even with segments and plays",
         [](MissionReport& r) {
             // Clearing the name, the tiers and the roadmap is enough to hide the card. Two spaces
             // count as no name, and the segments and plays that remain do not keep it.
             r.charter->naming.productName = QStringLiteral("  ");
             r.charter->revenue.tiers.clear();
             r.charter->roadmap.clear();
         },
         "charterCard", false},
        {"no sections, no section list", [](MissionReport& r) { r.sections.clear(); }, "reportSections",
         false},
        {"no assertions, no assertion list", [](MissionReport& r) { r.assertions.clear(); },
         "reportAssertions", false},
        {"the full report has its audit", [](MissionReport&) {}, "reportAudit", true},
        {"charts without a radar series or an opportunity point are left out",
         [](MissionReport& r) {
             // The radar is present but has no series, and the opportunity chart is absent, so the
             // card has to look inside a chart and not just at whether it exists.
             r.charts->radar->series.clear();
             r.charts->opportunity.reset();
         },
         "chartsCard", false},
        {"the Kano view does not depend on the other charts",
         [](MissionReport& r) {
             r.charts->radar.reset();
             r.charts->opportunity->points.clear();
         },
         "kanoCard", true},
        {"no Kano signals, no Kano card", [](MissionReport& r) { r.charts->kano->signals.clear(); },
         "kanoCard", false},
        {"a radar alone shows the charts card", [](MissionReport& r) { r.charts->opportunity.reset(); },
         "chartsCard", true},
    };
    for (const Case& c : cases) {
        MissionReport report = test::richMissionReport();
        c.change(report);
        Shown card(AIReportCard{links, report, {}}.build());
        EXPECT_EQ(card.count(QString::fromLatin1(c.part)), c.shown ? 1 : 0) << c.what;
    }
}

// The reason line depends on the report's source. The same report is built three times: with a
// detail, without one, and as an ai draft that still carries its fallback record.
TEST(AIReportCard, ReasonLineOnlyForAFallbackReport) {
    MissionReport report;
    report.source = MissionReportSource::fallback;
    report.fallback = fallback(MissionReport::Fallback::Kind::llmError, QStringLiteral("HTTP 429"));
    Shown failed(AIReportCard{links, report, {}}.build());
    EXPECT_TRUE(failed.shows(QStringLiteral("The language model request failed.")));
    EXPECT_TRUE(failed.shows(QStringLiteral("· HTTP 429")));

    report.fallback->detail.clear();
    Shown plain(AIReportCard{links, report, {}}.build());
    EXPECT_TRUE(plain.shows(QStringLiteral("The language model request failed.")));
    // Joining the texts lets one search find the separator anywhere inside them; contains on the
    // list would match whole entries alone. With no detail the separator has to go as well.
    EXPECT_FALSE(plain.texts().join(u'|').contains(QStringLiteral("· ")));

    report.source = MissionReportSource::ai;
    Shown drafted(AIReportCard{links, report, {}}.build());
    EXPECT_FALSE(drafted.shows(QStringLiteral("The language model request failed.")));
}

// Fills many text fields with a string that offers no place to break, and several lists with six
// such entries, then checks that the card can still shrink to 420 pixels.
TEST(AIReportCard, UnboundedTextsNeverWidenTheCard) {
    MissionReport report = test::richMissionReport();
    const QString unbroken = QString(200, u'W'); // far wider than the window
    report.fallback = fallback(MissionReport::Fallback::Kind::llmError, unbroken);
    report.productBrief->productConcept = unbroken;
    report.productBrief->targetUser = unbroken;
    report.productBrief->differentiators.assign(6, unbroken);
    report.sections[0].heading = unbroken;
    report.assertions[0].evidence = unbroken;
    report.charter->naming = {unbroken, {unbroken, unbroken}, unbroken, unbroken, unbroken, unbroken};
    report.charter->revenue.pricingModel = unbroken;
    report.charter->roadmap.assign(6, {unbroken, unbroken, unbroken, {unbroken}});
    report.charter->segments.assign(6, {unbroken, 1e300, unbroken});
    report.charter->plays.assign(6, {unbroken, unbroken});
    report.charter->aso = MissionCharter::ASO{unbroken, unbroken, unbroken};
    report.launch->signals[0].title = unbroken;
    std::unique_ptr<QWidget> card(AIReportCard{links, report, {}}.build());
    EXPECT_LE(card->minimumSizeHint().width(), 420);
    Shown narrow(card.release(), 420);
    // A layout keeps its top-level window from getting smaller than the content's minimum, so a
    // card that needed more would have pushed the window past 420.
    EXPECT_EQ(narrow.window().width(), 420);
}

TEST(MissionProductBriefCard, EntriesInTheirOwnOrderAndOnlyWhenFilled) {
    Shown full(MissionProductBriefCard{*test::richMissionReport().productBrief}.build());
    const QStringList labels = strings({"What to build", "Target user", "Form & pricing", "Differentiators",
                                        "MVP scope", "Not doing", "First metric"});
    // Keeps the labels in the order they are drawn and drops the values, so one comparison covers
    // missing, repeated and misplaced labels.
    QStringList shown;
    for (const QString& text : full.texts())
        if (labels.contains(text))
            shown << text;
    EXPECT_EQ(shown, labels);

    MissionReport::ProductBrief sparse;
    sparse.productConcept = QStringLiteral("Only a concept");
    sparse.firstMetric = QStringLiteral("Weekly actives");
    Shown little(MissionProductBriefCard{sparse}.build());
    EXPECT_EQ(little.texts(),
              (strings({"What to build", "Only a concept", "First metric", "Weekly actives"})));
    // One space is not empty, so the entry stays. This differs from the report card, where a
    // concept made of blanks hides the whole brief.
    sparse.targetUser = QStringLiteral(" ");
    EXPECT_TRUE(Shown(MissionProductBriefCard{sparse}.build()).shows(QStringLiteral("Target user")))
        << "a value of blanks is shown, not trimmed away";
}

TEST(MissionLaunchCard, MetricsAndLinks) {
    MissionLaunchSignal signal;
    EXPECT_EQ(MissionLaunchCard::metrics(signal), std::nullopt);
    signal.points = 120;
    EXPECT_EQ(MissionLaunchCard::metrics(signal), QStringLiteral("120 points"));
    signal.commentCount = 45;
    EXPECT_EQ(MissionLaunchCard::metrics(signal), QStringLiteral("120 points · 45 comments"));
    signal.points.reset();
    // Zero is a real count, unlike an unset one, so it is shown, and with the points gone the
    // separator goes too.
    signal.commentCount = 0;
    EXPECT_EQ(MissionLaunchCard::metrics(signal), QStringLiteral("0 comments"));

    MissionLaunchDigest digest;
    for (const char* address :
         {"https://news.example.com/item?id=7", "", "javascript:alert(1)", "file:///etc/passwd"}) {
        MissionLaunchSignal item;
        item.id = item.title = QString::fromLatin1(address);
        item.urlString = QString::fromLatin1(address);
        digest.signals.push_back(item);
    }
    Shown card(MissionLaunchCard{links, digest}.build());
    const auto pressable = card.window().findChildren<kit::PressableArea*>();
    ASSERT_EQ(pressable.size(), 1) << "only a web address becomes a link";
    EXPECT_EQ(pressable[0]->accessibleName(), QStringLiteral("https://news.example.com/item?id=7"));
}

TEST(MissionCharterRevenuePanel, MonthlyAmountsAndTheOneDarkTier) {
    using Level = MissionCharter::Tier::Level;
    struct Case {
        MissionCharter::Tier tier;
        double net;
        const char* amount;
    };
    // The first row works out as 12000 at 2.5 percent, which is 300, times 4.2 net, which is 1260.
    // In the rows after it a zero factor, a negative rate or a NaN rate gives $0, and an infinite
    // product, as in the last two rows, gives a dash instead of a number.
    const Case cases[] = {
        {{Level::baseline, 12000, 2.5}, 4.2, "$1,260 / mo"},
        {{Level::baseline, 0, 2.5}, 4.2, "$0 / mo"},
        {{Level::baseline, 12000, 0}, 4.2, "$0 / mo"},
        {{Level::baseline, 12000, -1}, 4.2, "$0 / mo"},
        {{Level::baseline, 12000, 2.5}, 0, "$0 / mo"},
        {{Level::baseline, 12000, std::numeric_limits<double>::quiet_NaN()}, 4.2, "$0 / mo"},
        {{Level::baseline, std::numeric_limits<std::int64_t>::max(), 1e308}, 1e308, "\u2014 / mo"},
        {{Level::baseline, 100, 5}, std::numeric_limits<double>::infinity(), "\u2014 / mo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            MissionCharterRevenuePanel::amountText(MissionCharterRevenuePanel::monthlyRevenue(c.tier, c.net)),
            QString::fromUtf8(c.amount))
            << c.amount;

    const std::vector<MissionCharter::Tier> repeated{{Level::optimistic, 30000, 4},
                                                     {Level::conservative, 4000, 1},
                                                     {Level::baseline, 12000, 2.5},
                                                     {Level::baseline, 12000, 2.5}};
    // Two baseline tiers stand at indexes 2 and 3 and the first is taken, so a single tier is
    // dark. Without a baseline tier nothing is highlighted, as the next check shows.
    EXPECT_EQ(MissionCharterRevenuePanel::highlightedTier(repeated), 2u);
    EXPECT_EQ(MissionCharterRevenuePanel::highlightedTier({{Level::optimistic, 1, 1}}), std::nullopt);
    MissionCharter::Revenue revenue;
    revenue.netUnitRevenueUSD = 4.2;
    revenue.tiers = repeated;
    Shown panel(MissionCharterRevenuePanel{revenue}.build());
    EXPECT_EQ(panel.count(QStringLiteral("revenueTier")), 4) << "a repeated tier is drawn again";
    EXPECT_EQ(panel.texts().count(QStringLiteral("$1,260 / mo")), 2);
}

TEST(MissionCharterCard, BlocksFollowTheCharter) {
    // Lists block names by searching for one name after another, so the result has a fixed order
    // and shows which blocks exist and how often, not where they stand on the card.
    const auto blocks = [](const MissionCharter& charter) {
        Shown card(MissionCharterCard{charter}.build());
        QStringList found;
        for (const char* name :
             {"charterNaming", "charterRevenue", "charterRoadmap", "charterNumbered", "charterListing"})
            for (int i = card.count(QString::fromLatin1(name)); i > 0; --i)
                found << QString::fromLatin1(name);
        return found;
    };
    MissionCharter named;
    named.naming.productName = QStringLiteral("Nightshift");
    EXPECT_EQ(blocks(named), strings({"charterNaming"}));
    MissionCharter segments = named;
    segments.segments = {{QStringLiteral("Nurses"), 45, {}}};
    segments.aso = MissionCharter::ASO{QStringLiteral(" "), QString(), QStringLiteral("\n")};
    EXPECT_EQ(blocks(segments), (strings({"charterNaming", "charterNumbered"})))
        << "a blank listing is left out";
    MissionCharter blankName;
    blankName.naming.productName = QStringLiteral("  ");
    // One default tier is enough for the revenue block and a hook alone for the listing, and the
    // naming block is drawn even though the name is blank.
    blankName.revenue.tiers = {{}};
    blankName.aso = MissionCharter::ASO{{}, {}, QStringLiteral("Only a hook")};
    EXPECT_EQ(blocks(blankName), (strings({"charterNaming", "charterRevenue", "charterListing"})));
    EXPECT_EQ(blocks(test::richMissionReport().charter.value()),
              (strings({"charterNaming", "charterRevenue", "charterRoadmap", "charterNumbered",
                        "charterNumbered", "charterListing"})));

    const auto segmentRows = MissionCharterCard::segmentRows(
        {{QStringLiteral("A"), 12.5, QStringLiteral("x")}, {QStringLiteral("A"), 35, QString()}});
    ASSERT_EQ(segmentRows.size(), 2u);
    EXPECT_EQ(segmentRows[0], markedRow("12.5%", "A", "x"));
    // A whole share has no decimals: 35 becomes 35%, while 12.5 keeps its fraction.
    EXPECT_EQ(segmentRows[1].headline, QStringLiteral("35%"));
    const auto playRows =
        MissionCharterCard::playRows({{qs("a"), qs("1")}, {qs("b"), qs("2")}, {qs("b"), qs("2")}});
    // The headline is the row's position counted from 1, so index 2 reads 3, although its title
    // and detail repeat the row before.
    EXPECT_EQ(playRows[2], markedRow("3", "b", "2"));
}

TEST(MissionCharterCard, MarksAndStagesAreDrawnByPosition) {
    Shown panel(
        MissionCharterNumberedPanel{QStringLiteral("04"),
                                    textKey("Audience coverage map"),
                                    {markedRow("35%", "Nurses", ""), markedRow("3", "Carers", "Nights"),
                                     markedRow("2.", "Carers", "Nights")}}
            .build());
    const QStringList texts = panel.texts();
    // A headline with a percent sign is shown as it is, and the others get a full stop after them:
    // "3" becomes "3.", and "2." becomes "2..", since an existing stop is not looked for. The
    // empty detail of the first row adds no text.
    EXPECT_EQ(texts, (strings({"04", "Audience coverage map", "35%", "Nurses", "3.", "Carers", "Nights",
                               "2..", "Carers", "Nights"})));
    EXPECT_NE(panel.window().findChild<kit::TagCapsuleView*>(), nullptr) << "a share is a pill";

    // Two stages share their version and name, and one of them lists the same item twice. Drawing
    // that matched entries by their text would merge them, so the counts below must stay at two.
    const std::vector<MissionCharter::Stage> stages{{qs("v1.0"), qs("Core"), QString(), {qs("a"), qs("a")}},
                                                    {qs("v1.0"), qs("Core"), qs("MVP"), {}}};
    Shown roadmap(MissionCharterRoadmapPanel{stages}.build());
    EXPECT_EQ(roadmap.count(QStringLiteral("roadmapStage")), 2);
    EXPECT_EQ(roadmap.texts().count(QStringLiteral("a")), 2);
}

TEST(MissionCharterASOPanel, CopiesTheListingAndSaysSoForTwoSeconds) {
    // Joins the parts with line breaks and leaves out empty ones. A single space is not empty, so
    // it stays as a line of its own, and a listing with no parts gives an empty string.
    EXPECT_EQ(MissionCharterASOPanel::copyText({QStringLiteral("Title"), QString(), QStringLiteral("Hook")}),
              QStringLiteral("Title\nHook"));
    EXPECT_EQ(MissionCharterASOPanel::copyText({QStringLiteral(" "), QStringLiteral("Sub"), QString()}),
              QStringLiteral(" \nSub"));
    EXPECT_EQ(MissionCharterASOPanel::copyText({}), QString());

    // The manual clock is in place before the panel exists and, being declared first, is destroyed
    // after it, so the reset that the panel schedules runs when the test advances the time.
    test::ScopedManualClock time;
    auto* panel =
        new MissionCharterASOPanel({QStringLiteral("Nightshift"), QString(), QStringLiteral("Nights")});
    Shown shown(panel);
    EXPECT_EQ(shown.texts(), (strings({"06", "First-screen ASO title & subtitle", "Copy ASO copy", "Title",
                                       "Nightshift", "Hook", "Nights"})));
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    shown.window().findChild<kit::KitButton*>(QStringLiteral("copyListing"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Nightshift\nNights"));
    EXPECT_TRUE(shown.shows(QStringLiteral("Copied")));
    // With the first press at 0, the second comes at 1500 ms. Another 500 ms reaches 2000, when
    // the first reset fires and takes the label back, though the second press is just 500 ms old.
    time.clock.advance(1500ms);
    panel->copy();
    test::drainEvents();
    time.clock.advance(500ms);
    test::drainEvents();
    EXPECT_TRUE(shown.shows(QStringLiteral("Copy ASO copy")))
        << "the first press's reset ends the first two seconds";
    EXPECT_FALSE(panel->showsCopied());
    // This reaches 3500 ms, the end of the second press's two seconds; its reset must leave the
    // label as it is.
    time.clock.advance(1500ms);
    test::drainEvents();
    EXPECT_FALSE(panel->showsCopied());
}

TEST(EqualColumnsLayout, ColumnsFollowTheRoomAndTheCount) {
    // Three cells need 3 times 150 plus 2 times 8, which is 466, so 530 holds three; 350 holds
    // two, which need 308. A width too small for one cell, zero or negative still gives one
    // column. At 2000 the row is limited to 2 by the cell count and to 3 by the maximum, and no
    // cells at all also give one column.
    struct Case {
        int width, count, columns;
    };
    // Cells at least 150 wide, 8 apart, at most 3 to a row.
    for (const Case& c : {Case{530, 3, 3}, Case{350, 3, 2}, Case{140, 3, 1}, Case{0, 3, 1}, Case{-50, 2, 1},
                          Case{2000, 2, 2}, Case{2000, 9, 3}, Case{QWIDGETSIZE_MAX, 0, 1}})
        EXPECT_EQ(EqualColumnsLayout::columnsFor(c.width, c.count, 8, 150, 3), c.columns)
            << c.width << " " << c.count;
}

// In Arabic, by where the glyphs stand: each of the card's own lines reads from the right, the fallback's
// reason with the model it names after its separator, and each of the model's English sentences keeps its
// full stop at its end.
TEST(AIReportCard, InArabicEveryLineReadsTheWayItWasMade) {
    // The bundle is one shared object, so the code set here stays in force for other tests until
    // the last line puts English back. The expectation in the loop is non-fatal, so that line is
    // reached even when it fails.
    LanguageBundle::shared().setActiveCode(QStringLiteral("ar"));
    MissionReport fallbackReport = test::richMissionReport();
    fallbackReport.source = MissionReportSource::fallback;
    fallbackReport.fallback =
        fallback(MissionReport::Fallback::Kind::missingAPIKey, QStringLiteral("OpenAI"));
    for (const MissionReport& report : {test::richMissionReport(), fallbackReport}) {
        auto* card = AIReportCard{links, report, {}}.build();
        QWidget window;
        // Child widgets inherit the direction from their window, so setting it here covers the
        // card and its parts.
        window.setLayoutDirection(Qt::RightToLeft);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(card);
        window.resize(900, std::max(200, window.heightForWidth(900)));
        window.show();
        test::drainEvents();
        EXPECT_EQ(test::misreadTexts(&window, {QStringLiteral("reportFallbackDetail")}), QStringList());
    }
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
}
