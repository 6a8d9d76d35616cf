// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The report's chart cards in the real window, on the report card's surface: the capability radar with
// several rivals, a crowded opportunity quadrant with overlapping topics and long terms, and the Kano view
// with every category, at both window sizes and in both looks.

#include "graphics/appearance/AppearanceSetting.h"
#include "language/AppLanguage.h"
#include "language/LanguageStore.h"
#include "language/Localized.h"
#include "tests/journeys/Journey.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Surface.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/research/AIGateACard.h"
#include "ui/research/AILandscapeCard.h"
#include "ui/research/AIMetadataCard.h"
#include "ui/research/MissionChartsCard.h"
#include "ui/research/MissionDirectionCard.h"
#include "ui/research/MissionKanoCard.h"
#include "ui/research/MissionOpportunityChartView.h"
#include "ui/research/MissionRadarChartView.h"
#include "ui/shared/treasure/TreasureQuadrantChart.h"
#include "ui/shared/treasure/TreasureTagCard.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>

using namespace tavlin;
using tavlin::test::Journey;
using tavlin::test::spinUntil;

namespace {

// Data for all three charts, with values at and beyond the edges of their scales. The journeys
// rely on its order: the opportunity points are addressed by index, and the first Kano signal is
// looked up on the page.
MissionChartData richCharts() {
    MissionChartData charts;
    MissionRadarChart radar;
    radar.axes = {QStringLiteral("Offline sync"),
                  QStringLiteral("Pricing fairness"),
                  QStringLiteral("Onboarding speed"),
                  QStringLiteral("Design polish"),
                  QStringLiteral("Export formats and integrations with other apps"),
                  QStringLiteral("Widgets")};
    // Each series has six values, one for each axis above and in the same order.
    radar.series = {
        {QStringLiteral("1"), QStringLiteral("Notion"), {0.82, 0.35, 0.6, 0.9, 0.75, 0.4}, 120000},
        {QStringLiteral("2"), QStringLiteral("Bear"), {0.5, 0.7, 0.8, 0.95, 0.3, 0.6}, 40000},
        {QStringLiteral("3"), QStringLiteral("Craft"), {0.6, 0.5, 0.5, 0.85, 0.65, 0.2}, 9000},
    };
    // The last two values lie outside the range of 0 to 1 that the rivals keep: 1.2 on the long
    // export axis and -0.1 on Widgets. The label checks below run with them in place.
    radar.mvp = MissionRadarChart::Series{
        QStringLiteral("mvp"), QStringLiteral("MVP"), {0.95, 0.8, 0.72, 0.6, 1.2, -0.1}, 0};
    charts.radar = radar;

    MissionOpportunityChart opportunity;
    // Points 0 and 1 are the heaviest, at 480 and 410, and templates is point 13 with a weight of
    // 40. The click journey names these indices, so a point put in between, or a heavier one,
    // changes what it has to expect.
    const struct {
        const char* term;
        TreasureQuadrant quadrant;
        double demand, satisfaction;
        std::int64_t weight;
    } points[] = {
        {"sync conflicts after editing offline on two devices", TreasureQuadrant::bleeding, 0.92, 0.12, 480},
        {"subscription price", TreasureQuadrant::bleeding, 0.78, 0.22, 410},
        {"markdown export", TreasureQuadrant::moat, 0.7, 0.82, 260},
        {"dark mode", TreasureQuadrant::gem, 0.2, 0.9, 90},
        {"widgets", TreasureQuadrant::gem, 0.3, 0.75, 70},
        {"login loops", TreasureQuadrant::noise, 0.1, 0.2, 30},
        {"ads", TreasureQuadrant::noise, 0.12, 0.22, 25},
        {"ads", TreasureQuadrant::noise, 0.12, 0.22, 20},
        {"search speed", TreasureQuadrant::moat, 0.62, 0.64, 150},
        {"tags", TreasureQuadrant::moat, 0.64, 0.62, 140},
        {"handwriting recognition in Chinese and Japanese", TreasureQuadrant::gem, 0.04, 0.98, 60},
        {"backup", TreasureQuadrant::moat, 1.0, 1.0, 200},
        {"crashes on launch", TreasureQuadrant::bleeding, 0.98, 0.02, 180},
        {"templates", TreasureQuadrant::gem, 0.45, 0.55, 40},
    };
    // The term fills the first two fields of a point, so the two points called ads are equal in
    // both and in their place on the plot. Only their index and their weights of 25 and 20 differ.
    for (const auto& point : points)
        opportunity.points.push_back({QString::fromUtf8(point.term), QString::fromUtf8(point.term),
                                      point.quadrant, point.demand, point.satisfaction, point.weight});
    charts.opportunity = opportunity;

    MissionKanoChart kano;
    // The shares below are review counts over this total: 412 of 1284 is 0.321 and 318 of 1284 is
    // 0.248. Change a count and its share together. The competitor count matches the 5 that each
    // signal repeats.
    kano.totalReviews = 1284;
    kano.competitorCount = 5;
    kano.signals = {
        {MissionKanoCategory::mustBe, QStringLiteral("sync / backup"), 412, 0.321, 5, 5, true},
        {MissionKanoCategory::performance, QStringLiteral("search speed / tags"), 230, 0.179, 4, 5, true},
        {MissionKanoCategory::delighter, QStringLiteral("widgets / handwriting"), 96, 0.075, 2, 5, false},
        {MissionKanoCategory::reverse,
         QStringLiteral("forced subscription after the trial ends without warning / surprise renewal charges "
                        "that users only notice on their bank statement"),
         318, 0.248, 5, 5, true},
        // A category is shown only with a review in it; a small one still reads above zero.
        {MissionKanoCategory::indifferent, QStringLiteral("themes / icons"), 1, 1.0 / 1284, 1, 5, false},
    };
    charts.kano = kano;
    return charts;
}

// Both cards stand in one column on one card surface. The Kano data is dereferenced without a
// check, so the charts passed in must have it.
QWidget* chartsPage(const MissionChartData& charts) {
    return kit::ScrollPage{
        {.name = QStringLiteral("chartsPage")},
        kit::Card{kit::Column{{.spacing = 16}, MissionChartsCard{charts}, MissionKanoCard{*charts.kano}}}}
        .build();
}

// The rival gate's rows: a rating to one decimal, a rank from the rival's own chart, the terms that found it.
AIGateACard* rivalGate(ImageMemoryCache& images) {
    // The gate is built with empty callbacks, which suits a page that is only looked at. The
    // caller puts the returned widget into its page.
    auto* gate = new AIGateACard(images, {});
    AIGateACard::Inputs inputs;
    const struct {
        const char* name;
        std::int64_t rank;
        double rating;
    } rivals[] = {{"Budget Buddy", 4, 4.25}, {"Splitwise Pro", 182, 3.75}, {"Coins", 0, 0}};
    for (const auto& rival : rivals) {
        MissionCompetitor competitor;
        // The ids follow from the ranks: 104, 282 and 100. They stay distinct as long as the ranks
        // do.
        competitor.appId = QString::number(rival.rank + 100);
        competitor.name = QString::fromUtf8(rival.name);
        competitor.rank = rival.rank;
        competitor.averageRating = rival.rating;
        competitor.matchedTerms = {QStringLiteral("budget"), QStringLiteral("split bills")};
        inputs.competitors.push_back(competitor);
        // The selection runs parallel to the competitors, one flag for each. Coins, with rank 0,
        // is the one left out, giving true, true, false.
        inputs.selected.push_back(rival.rank != 0);
    }
    inputs.canConfirm = true;
    inputs.rememberedCount = 2;
    gate->setInputs(inputs);
    return gate;
}

// A direction's verdict and its grid of five rivals, with the update and price texts planning writes.
MissionDirection direction() {
    MissionDirection direction;
    direction.id = QStringLiteral("direction-6015");
    direction.genreID = 6015;
    direction.fitScore = 72;
    direction.verdict = {QStringLiteral("Cautious entry"),
                         QStringLiteral("Shared budgets for flatmates."),
                         {QStringLiteral("bill splitting"), QStringLiteral("sync")},
                         {QStringLiteral("ads")},
                         QStringLiteral("receipt scanning")};
    // One role for each rival of the loop below, which runs to five; the two have to grow
    // together.
    const MissionDirectionRole roles[] = {MissionDirectionRole::leader, MissionDirectionRole::leader,
                                          MissionDirectionRole::challenger, MissionDirectionRole::challenger,
                                          MissionDirectionRole::niche};
    // The rows are worked out from the index. Ranks run 4, 64, 124, 184 and then 0 for the last
    // rival; ratings fall from 4.25 to 2.25 in steps of a half; updates lie 0, 9, 18, 27 and 36
    // days back, and free and paid take turns. Only the last row has its final flag set.
    for (int i = 0; i < 5; ++i) {
        // The profile exists only to produce the price and update labels, so the row carries the
        // same wording that the model gives elsewhere.
        MissionMetadataProfile profile;
        profile.priceModel = i % 2 ? MetadataPriceModel::paid : MetadataPriceModel::free;
        profile.daysSinceUpdate = i * 9;
        direction.matrix.push_back({QString::number(200 + i), QStringLiteral("Rival %1").arg(i + 1), roles[i],
                                    i == 4 ? 0 : 4 + i * 60, 4.25 - i * 0.5, 1200, profile.priceLabel(),
                                    profile.updateLabel(), i == 4});
    }
    return direction;
}

// The evidence a study shows beside its charts: a rival with a price but no price text, its store genre,
// and a topic of many mentions.
QWidget* evidencePage(ImageMemoryCache& images, const MissionChartData& charts) {
    // Builds the whole page anew on each call, so the texts are made in the language in force at
    // that moment. The charts must hold Kano data.
    MissionLandscape rival;
    rival.appId = QStringLiteral("42");
    rival.name = QStringLiteral("Budget Buddy: Money Planner");
    rival.category = QStringLiteral("Productivity");
    rival.summary = QStringLiteral("Shared budgets for flatmates, with bills split by the day.");
    // A price and a currency but no price text, so the card has to write the price itself. The
    // journey looks for a capsule that reads 4.99 USD in the form of each language.
    rival.priceValue = 4.99;
    rival.currency = QStringLiteral("USD");
    rival.averageRating = 4.25;
    MissionMetadataProfile profile;
    profile.name = QStringLiteral("Budget Buddy");
    profile.category = QStringLiteral("Productivity");
    profile.priceModel = MetadataPriceModel::paid;
    profile.daysSinceUpdate = 3;
    MissionMetadataDigest digest;
    digest.profiles = {profile};
    TreasureTag tag;
    tag.term = QStringLiteral("sync");
    tag.displayTerm = QStringLiteral("sync");
    tag.quadrant = TreasureQuadrant::bleeding;
    tag.reviewCount = 30;
    tag.averageRating = 2.25;
    tag.ratingDelta = -0.75;
    auto* quadrant = new TreasureQuadrantChart([](const TreasureTag&) {});
    // The name by which the journey scrolls to this chart.
    quadrant->setObjectName(QStringLiteral("reviewQuadrant"));
    // Copied from the first tag, so both have 30 reviews and an average of 2.25. The term,
    // quadrant, mention rate and rating change are then its own: it rises by 0.6 where the other
    // falls by 0.75.
    TreasureTag rising = tag;
    rising.term = rising.displayTerm = QStringLiteral("widgets");
    rising.quadrant = TreasureQuadrant::gem;
    rising.mentionRate = 0.08;
    rising.ratingDelta = 0.6;
    tag.mentionRate = 0.3;
    quadrant->setTags({tag, rising}, 12);
    return kit::ScrollPage{
        {.name = QStringLiteral("evidencePage")},
        kit::Card{
            kit::Column{{.spacing = 16},
                        kit::View(rivalGate(images)),
                        MissionDirectionCard{direction()},
                        kit::Row{{.spacing = 16}, AILandscapeCard{images, {rival}}, AIMetadataCard{digest}},
                        TreasureTagCard{tag},
                        kit::View(quadrant),
                        MissionChartsCard{charts},
                        MissionKanoCard{*charts.kano}}}}
        .build();
}

} // namespace

// The numbers, counts and chart words of a study in each language as its people write them, in both looks.
TEST(ResearchChartsJourney, TheChartsAndEvidenceSpeakEachLanguage) {
    // A changeable copy, adjusted before the journey starts, because the page builder reads it by
    // reference each time it runs.
    MissionChartData charts = richCharts();
    // The sample axes give way to the program's own axis names. Their English text is kept as the
    // key, from which the title in the current language is looked up below.
    charts.radar->axes.clear();
    for (const TextKey axis : radarAxisNames)
        charts.radar->axes.push_back(QString::fromLatin1(axis.english));
    // Each series has to have as many values as there are axes; resizing drops the surplus or
    // fills up with zeros.
    for (auto& series : charts.radar->series)
        series.values.resize(radarAxisNames.size());
    charts.radar->mvp->values.resize(radarAxisNames.size());
    QWidget* page = nullptr;
    Journey journey({ShellSection{AppTab::aiProductManager, [&](const PageContext& context) {
                                      page = evidencePage(context.services.images, charts);
                                      return page;
                                  }}});
    // Every language's axis names are whole; four of them are kept as pictures.
    const QStringList pictured{QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("ja"),
                               QStringLiteral("ru")};
    for (const auto& option : AppLanguage::options()) {
        const QString language = option.code;
        const std::string code = language.toStdString();
        if (language == u"en")
            continue; // the window's own; the texts are their keys
        // A change of language builds the page again and the builder sets this pointer. It is
        // cleared first, since the old page would otherwise satisfy the wait below at once.
        page = nullptr;
        journey.language().select(language);
        ASSERT_TRUE(spinUntil([&] { return page && page->isVisible(); })) << code;
        // The replaced page may still be waiting for its deferred deletion. Carrying that out now
        // keeps the lookups by name from finding its widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(test::shows(page, AIGateACard::ratingText(4.25))) << code;
        const auto capsules = page->findChildren<kit::TagCapsuleView*>();
        // The expected price is formatted here, after the switch, so it follows the current
        // language just as the card's text should.
        EXPECT_TRUE(std::any_of(capsules.begin(), capsules.end(), [](const kit::TagCapsuleView* capsule) {
            return capsule->text() == formatLocalized(u"%.2f %@", 4.99, QStringLiteral("USD"));
        })) << code;
        // The first signal is the one with 412 of 1284 reviews.
        EXPECT_TRUE(test::shows(page, charts.kano->signals.front().shareText())) << code;
        auto* radar = journey.find<MissionRadarChartView>(QStringLiteral("capabilityRadar"));
        ASSERT_NE(radar, nullptr);
        // An axis name may wrap over several lines. Joined with spaces they have to give the full
        // title again, so a shortened or missing word fails.
        for (std::size_t axis = 0; axis < radarAxisNames.size(); ++axis)
            EXPECT_EQ(radar->axisLines(axis).join(u' '), radarAxisTitle(charts.radar->axes[axis]))
                << code << ": the axis name is whole";
        if (!pictured.contains(language))
            continue;
        // Each card at the three widths in both looks: its figures and words whole and inside it.
        auto* scroll = static_cast<QScrollArea*>(page)->verticalScrollBar();
        for (const QSize size : {QSize(960, 700), QSize(1400, 900), QSize(1920, 1080)})
            for (const auto* look : {"light", "dark"}) {
                // Look and size are both set before the events are drained, so the cards are
                // measured once both have taken effect.
                journey.appServices().appearance.setRaw(QString::fromLatin1(look));
                journey.window().resize(size);
                test::drainEvents();
                for (const char* card : {"rivalGate", "directionCard", "landscapeCard", "metadataCard",
                                         "tagMentions", "chartsCard", "kanoCard"}) {
                    const QWidget* shown = journey.find(QString::fromLatin1(card));
                    ASSERT_NE(shown, nullptr) << card;
                    // The name belongs to a part inside the tag card, so the check moves up to the
                    // parent to cover the whole card.
                    if (shown->objectName() == u"tagMentions")
                        shown = shown->parentWidget(); // the tag card
                    // The comparison with an empty list prints the cut texts when it fails.
                    EXPECT_EQ(test::cutTexts(shown), QStringList())
                        << code << " at " << size.width() << " px: " << card;
                }
                for (const char* stop : {"rivalGate", "directionCard", "landscapeCard", "tagMentions",
                                         "reviewQuadrant", "capabilityRadar", "kanoSignals"}) {
                    QWidget* section = journey.find(QString::fromLatin1(stop));
                    ASSERT_NE(section, nullptr) << stop;
                    // Brings the section to 12 px below the top edge: one that starts at 500 in
                    // the page scrolls to 488. The scroll bar keeps the value in its range, so a
                    // section near either end may stand elsewhere.
                    scroll->setValue(section->mapTo(static_cast<QScrollArea*>(page)->widget(), QPoint()).y() -
                                     12);
                    test::drainEvents();
                    journey.screenshot(
                        QStringLiteral("research-lang-%1-%2").arg(language, QLatin1String(stop)));
                }
                scroll->setValue(0);
            }
    }
    // The look and the language are put back to light and English at the end, as the other
    // journeys here do.
    journey.appServices().appearance.setRaw(QStringLiteral("light"));
    journey.language().select(QStringLiteral("en"));
}

TEST(ResearchChartsJourney, TheReportChartsFitBothWindowSizesInBothLooks) {
    const MissionChartData charts = richCharts();
    QWidget* page = nullptr;
    Journey journey({ShellSection{AppTab::aiProductManager, [&](const PageContext&) {
                                      page = chartsPage(charts);
                                      return page;
                                  }}});
    ASSERT_TRUE(spinUntil([&] { return page && page->isVisible(); }));
    // Both pointers are used through the whole loop over sizes and looks. They belong to the page
    // built for the first language, so they must not be used after the switch to Arabic below,
    // which builds another.
    auto* opportunity = journey.find<MissionOpportunityChartView>(QStringLiteral("opportunityChart"));
    auto* radar = journey.find<MissionRadarChartView>(QStringLiteral("capabilityRadar"));
    ASSERT_TRUE(opportunity && radar);

    // A click on a light topic labels it beside the two heaviest.
    const std::size_t templates = 13;
    // The chart itself tells where the bubble is drawn, in its own coordinates, so the click does
    // not depend on the window size.
    QTest::mouseClick(opportunity, Qt::LeftButton, {}, opportunity->bubbleCentre(templates).toPoint());
    EXPECT_EQ(opportunity->selectedIndex(), templates);
    // The two heaviest points keep their labels and the chosen one joins them. The selection stays
    // for the loop below, so the label of point 13 is measured at each size as well.
    EXPECT_EQ(opportunity->labelledIndices(), (std::vector<std::size_t>{0, 1, templates}));

    auto* scroll = static_cast<QScrollArea*>(page)->verticalScrollBar();
    const std::pair<const char*, QString> stops[] = {
        {"radar", QStringLiteral("radarSection")},
        {"opportunity", QStringLiteral("opportunitySection")},
        {"kano", QStringLiteral("kanoCard")},
        {"kano-signals", QStringLiteral("kanoSignals")},
    };
    for (const QSize size : {QSize(1180, 800), QSize(960, 620)})
        for (const auto* look : {"light", "dark"}) {
            journey.appServices().appearance.setRaw(QString::fromLatin1(look));
            journey.window().resize(size);
            test::drainEvents();
            // A window cannot be smaller than its content allows, so a chart with too large a
            // minimum width would leave it wider than asked.
            EXPECT_EQ(journey.window().size(), size) << "the charts widened the window";
            const QRectF plot = opportunity->plotRect();
            // The whole label has to lie inside the plot, including the long term of point 0.
            for (const std::size_t index : opportunity->labelledIndices())
                EXPECT_TRUE(plot.contains(opportunity->labelRect(index))) << index;
            // The radar may take the full width of its widget but only the fixed drawing height,
            // so each axis label has to fit in that area.
            const QRectF area(0, 0, radar->width(), MissionRadarChartView::drawingHeight);
            for (std::size_t axis = 0; axis < charts.radar->axes.size(); ++axis)
                EXPECT_TRUE(area.contains(radar->labelBlock(axis))) << axis;
            for (const auto& [stop, name] : stops) {
                QWidget* section = journey.find(name);
                scroll->setValue(section->mapTo(static_cast<QScrollArea*>(page)->widget(), QPoint()).y() -
                                 12);
                test::drainEvents();
                journey.screenshot(QStringLiteral("research-charts-") + QLatin1String(stop));
            }
            scroll->setValue(0);
        }
    journey.appServices().appearance.setRaw(QStringLiteral("light"));

    // The charts read left to right in every language; their scales keep to their side of the plot.
    journey.language().select(QStringLiteral("ar"));
    // The old page is deleted first and the new one laid out after it; from here on the page
    // pointer means the Arabic page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::drainEvents();
    for (const QSize size : {QSize(1180, 800), QSize(960, 620)}) {
        journey.window().resize(size);
        test::drainEvents();
        // The chart is looked up anew on each pass, since the earlier pointer belonged to the
        // replaced page.
        auto* mirrored =
            test::shown<MissionOpportunityChartView>(&journey.window(), QStringLiteral("opportunityChart"));
        ASSERT_NE(mirrored, nullptr);
        auto* bar = static_cast<QScrollArea*>(page)->verticalScrollBar();
        bar->setValue(journey.find(QStringLiteral("opportunitySection"))
                          ->mapTo(static_cast<QScrollArea*>(page)->widget(), QPoint())
                          .y() -
                      12);
        test::drainEvents();
        journey.screenshot(QStringLiteral("research-charts-opportunity-ar"));
    }
    journey.language().select(QStringLiteral("en"));
}

namespace {

// Chart and rating are optional, so a rival can have a rank with no chart named, or no rating at
// all; the list below uses both cases.
MissionCompetitor gateRival(const char* id, const char* name, std::int64_t rank,
                            std::optional<MissionRankChart> chart, std::optional<double> rating,
                            MissionCompetitorReason reason) {
    MissionCompetitor rival;
    rival.appId = QString::fromLatin1(id);
    rival.name = QString::fromUtf8(name);
    rival.rank = rank;
    rival.rankChart = std::move(chart);
    rival.averageRating = rating;
    rival.reason = reason;
    return rival;
}

// Rivals of one scan: two fourth places of different charts, a long chart name, one found only by a
// search, and one from a mission saved before ranks named their chart.
std::vector<MissionCompetitor> gateRivals() {
    const auto chart = [](const char* feed, std::int64_t genre) {
        return MissionRankChart{QString::fromLatin1(feed), genre};
    };
    // The order counts: the terms and the fit reason below are set by index, and the journey
    // compares the first two ranks and reads the fourth. The first two share rank 4 in the same
    // genre and differ only in their feed, free or paid.
    std::vector<MissionCompetitor> rivals{
        gateRival("11", "Streaks: Habit Tracker", 4, chart("free", 6013), 4.75,
                  MissionCompetitorReason::chartLeader),
        gateRival("12", "Habit Tracker Pro", 4, chart("paid", 6013), 4.25,
                  MissionCompetitorReason::chartLeader),
        gateRival("13", "Daily Planner & Focus Timer for Students", 57, chart("grossing", 6008), std::nullopt,
                  MissionCompetitorReason::reviewVolume),
        gateRival("14", "Tiny Habits", 0, std::nullopt, 4.8, MissionCompetitorReason::keywordMatch),
        gateRival("15", "Old Mission Rival", 9, std::nullopt, 3.5, MissionCompetitorReason::highRating)};
    rivals[0].matchedTerms = {QStringLiteral("habit tracker"), QStringLiteral("streaks"),
                              QStringLiteral("daily routine planner")};
    rivals[3].matchedTerms = {QStringLiteral("habit tracker")};
    rivals[1].fitReason = QStringLiteral("Same paid niche, strongest reviews on reminders.");
    return rivals;
}

} // namespace

// Each rival's rank reads with the chart it is from, in the interface language, whole, with its rating
// whole beside it, from 960 to 1920 px, in both looks.
TEST(ResearchChartsJourney, TheRivalGateNamesTheChartOfEachRank) {
    const std::vector<MissionCompetitor> rivals = gateRivals();
    AIGateACard* gate = nullptr;
    Journey journey({ShellSection{AppTab::aiProductManager, [&](const PageContext& context) {
                                      // The callbacks do nothing, and the one that returns a task
                                      // answers false. The journey only reads the gate.
                                      gate = new AIGateACard(context.services.desktop().images,
                                                             {[](const MissionCompetitor&) {},
                                                              [](QString) -> Task<bool> { co_return false; },
                                                              [] {}, [] {}});
                                      AIGateACard::Inputs inputs;
                                      inputs.competitors = rivals;
                                      // One flag for each of the five rivals, in their order; the
                                      // rival without a rank is the one not selected.
                                      inputs.selected = {true, true, true, false, true};
                                      inputs.canConfirm = true;
                                      inputs.rememberedCount = 2;
                                      gate->setInputs(inputs);
                                      return kit::ScrollPage{{.padding = kit::Insets::symmetric(16, 16),
                                                              .name = QStringLiteral("gatePage")},
                                                             kit::View(gate)}
                                          .build();
                                  }}});
    for (const char* language : {"en", "de", "ar", "ja"}) {
        // English is already in force on the first pass, so nothing is switched. Clearing the
        // pointer there could leave the wait below without a new page to set it.
        if (journey.language().code() != QLatin1String(language)) {
            gate = nullptr;
            journey.language().select(QString::fromLatin1(language));
        }
        ASSERT_TRUE(spinUntil([&] { return gate && gate->isVisible(); })) << language;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both are fourth places, so only the name of the chart can make the two texts differ, and
        // it has to do so in each language.
        EXPECT_NE(rivals[0].rankText(), rivals[1].rankText()) << language;
        // Rank 0 with no chart reads as a number sign and a dash, the same in all four languages.
        EXPECT_EQ(rivals[3].rankText(), QStringLiteral("#\u2014"));
        for (const QSize size : {QSize(960, 620), QSize(1180, 800), QSize(1400, 900), QSize(1920, 1080)})
            for (const auto* look : {"light", "dark"}) {
                journey.appServices().appearance.setRaw(QString::fromLatin1(look));
                journey.window().resize(size);
                test::drainEvents();
                // The rows are fetched anew for each size and look. They are matched to the rivals
                // by position, so the gate has to keep the order of its input and hold one
                // pressable for each rival.
                const auto rows = gate->findChild<QWidget*>(QStringLiteral("rivalRows"))
                                      ->findChildren<kit::PressableBase*>();
                ASSERT_EQ(std::size_t(rows.size()), rivals.size());
                for (std::size_t i = 0; i < rivals.size(); ++i) {
                    const kit::TextView* rank = nullptr;
                    const kit::TextView* rating = nullptr;
                    for (const auto* text : rows[qsizetype(i)]->findChildren<kit::TextView*>()) {
                        // Rank and rating are found by the text they should show, so a wrong or
                        // shortened text leaves its pointer null and the assertion below names the
                        // language and the row.
                        if (text->text() == rivals[i].rankText())
                            rank = text;
                        if (text->text() == AIGateACard::ratingText(rivals[i].averageRating))
                            rating = text;
                    }
                    ASSERT_TRUE(rank && rating) << language << " " << i;
                    const QRect row = rows[qsizetype(i)]->rect();
                    // Both rectangles are brought into the row's coordinates, so they can be
                    // compared with each other and with the row.
                    const QRect shown(rating->mapTo(rows[qsizetype(i)], QPoint()), rating->size());
                    const QRect ranked(rank->mapTo(rows[qsizetype(i)], QPoint()), rank->size());
                    // A text narrower than its size hint would not have room for all of it.
                    EXPECT_GE(rating->width(), rating->sizeHint().width()) << language << " " << i;
                    EXPECT_TRUE(row.contains(shown)) << language << " " << i;
                    // The smaller of the two distances serves both directions, as the rating
                    // stands right of the rank in English and may stand left of it in Arabic. A
                    // rank that ends at x 59 and a rating that starts at 64 are 5 apart, which
                    // passes; more than 8 fails.
                    EXPECT_LE(std::min(std::abs(shown.left() - ranked.right()),
                                       std::abs(ranked.left() - shown.right())),
                              8)
                        << language << " " << i << ": the rating stands beside the rank";
                    EXPECT_GE(rank->width(), rank->sizeHint().width())
                        << language << " " << size.width() << " " << rank->text().toStdString();
                }
                journey.screenshot(QStringLiteral("research-gate-%1").arg(QString::fromLatin1(language)));
            }
    }
    journey.appServices().appearance.setRaw(QStringLiteral("light"));
    journey.language().select(QStringLiteral("en"));
}
