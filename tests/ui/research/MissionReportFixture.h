// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A finished report with something in every part: an audited draft with one rejected claim, a product
// brief, the three charts, launches with and without links, and a charter with every block, some of its
// entries repeated as a language model may repeat them.

#include "research/model/MissionReport.h"

namespace tavlin::test {

// Each call builds a new report and returns it by value, so a test can change its copy without
// affecting another. Being inline, the function can be included from several source files.
inline MissionReport richMissionReport() {
    MissionReport report;
    report.title = QStringLiteral("Night-shift habit tracker");
    report.source = MissionReportSource::ai;
    report.audited = true;
    // This is a reference into the report, so the assignments below fill the report directly and
    // nothing has to be copied back.
    MissionEvidenceSummary& evidence = report.evidence;
    evidence.prompt = QStringLiteral("A habit tracker for night-shift nurses");
    evidence.competitorNames = {QStringLiteral("Streaks"), QStringLiteral("Habitica"),
                                QStringLiteral("Loop")};
    // The count is a field of its own and is not derived from the names. Keep it equal to the
    // length of the list above when adding or removing a name.
    evidence.competitorCount = 3;
    // The Kano chart below uses the same total of 412 reviews. Change both together, along with
    // the shares worked out from it.
    evidence.reviewCount = 412;
    evidence.clusterCount = 6;
    evidence.regionCode = QStringLiteral("us");
    evidence.freshnessDays = 2;
    evidence.hasReviewEvidence = true;
    evidence.metadataCoverage = 3;
    evidence.metadataSignalCount = 7;
    evidence.hasMetadataEvidence = true;
    // Designated initialisers must follow the order in which the fields are declared.
    // "Offline-first sync" is listed twice on purpose as a repeated entry, so a view that uses the
    // text as a unique key meets a duplicate here.
    report.productBrief = MissionReport::ProductBrief{
        .productConcept =
            QStringLiteral("A habit tracker whose day starts when the shift starts, not at midnight."),
        .targetUser = QStringLiteral("Nurses and carers on rotating night shifts"),
        .notDoing = {QStringLiteral("Social feeds"), QStringLiteral("Calorie counting")},
        .differentiators = {QStringLiteral("Shift-aware day boundaries"),
                            QStringLiteral("Offline-first sync"), QStringLiteral("Offline-first sync")},
        .mvpScope = {QStringLiteral("Shift calendar import"), QStringLiteral("Three habit templates")},
        .formAndPricing = QStringLiteral("iPhone app with a widget · $2.99 a month after a 7-day trial"),
        .firstMetric = QStringLiteral("Day-7 retention above 35%")};
    // Each radar series has five values, one for each axis and in the same order. The Kano shares
    // are the counts divided by 412 and rounded: 60 gives 0.15, 140 gives 0.34 and 40 gives 0.1.
    // They add up to 0.59, so the signals do not cover all reviews. The counts 140 for sync and 40
    // for reminders agree with the weights in the opportunity chart.
    report.charts = MissionChartData{
        .radar =
            MissionRadarChart{
                .axes = {QStringLiteral("Reliability"), QStringLiteral("Speed"), QStringLiteral("Design"),
                         QStringLiteral("Pricing"), QStringLiteral("Sync")},
                .series =
                    {{QStringLiteral("1"), QStringLiteral("Streaks"), {0.8, 0.7, 0.9, 0.4, 0.6}, 12000},
                     {QStringLiteral("2"), QStringLiteral("Habitica"), {0.6, 0.5, 0.6, 0.8, 0.4}, 8000}},
                .mvp =
                    MissionRadarChart::Series{
                        QStringLiteral("mvp"), QStringLiteral("MVP"), {0.85, 0.8, 0.7, 0.7, 0.9}, 0}},
        .opportunity = MissionOpportunityChart{{
            {QStringLiteral("sync"), QStringLiteral("sync"), TreasureQuadrant::bleeding, 0.9, 0.2, 140},
            {QStringLiteral("widgets"), QStringLiteral("widgets"), TreasureQuadrant::moat, 0.6, 0.8, 90},
            {QStringLiteral("reminders"), QStringLiteral("reminders"), TreasureQuadrant::gem, 0.3, 0.3, 40},
        }},
        .kano = MissionKanoChart{
            .signals = {{MissionKanoCategory::reverse, QStringLiteral("subscription / paywall"), 60, 0.15, 3,
                         3, true},
                        {MissionKanoCategory::performance, QStringLiteral("sync / backup"), 140, 0.34, 3, 3,
                         true},
                        {MissionKanoCategory::mustBe, QStringLiteral("reminders"), 40, 0.1, 2, 3, false}},
            .totalReviews = 412,
            .competitorCount = 3}};
    // This launch has everything: a link, points, comments and a summary.
    MissionLaunchSignal news;
    news.id = QStringLiteral("hn-1");
    news.title = QStringLiteral("Show HN: A sleep-shift planner for hospital rotas");
    news.urlString = QStringLiteral("https://news.example.com/item?id=1");
    news.source = MissionLaunchSignal::Source::hackerNews;
    news.points = 120;
    news.commentCount = 45;
    news.summary =
        QStringLiteral("Plans sleep and meals around rotating shifts; commenters ask for a habit view "
                       "and an Apple Watch complication.");
    // Link, comment count and summary stay unset here, so the report also holds a launch that
    // cannot be opened and has no text below its title.
    MissionLaunchSignal launch;
    launch.id = QStringLiteral("ph-1");
    launch.title = QStringLiteral("ShiftHabit — habits for people who work nights");
    launch.source = MissionLaunchSignal::Source::productHunt;
    launch.points = 88;
    // Both signals are copied into the digest, so they have to be complete by now. Changing them
    // afterwards would not reach the report.
    report.launch = MissionLaunchDigest{{news, launch}};
    // The three sections have different last strings, so each kind of origin label appears once.
    report.sections = {
        {QStringLiteral("s0"), QStringLiteral("Market snapshot"),
         QStringLiteral("Three rivals hold the top of the chart; none models a day that crosses midnight."),
         QStringLiteral("Local stats")},
        {QStringLiteral("s1"), QStringLiteral("What reviewers ask for"),
         QStringLiteral("Sync failures and midnight resets dominate the one-star reviews."),
         QStringLiteral("On-device analysis")},
        {QStringLiteral("s2"), QStringLiteral("Recommendation"),
         QStringLiteral("Build a shift-aware tracker with offline-first sync."),
         QStringLiteral("AI generated")},
    };
    // There is one assertion for each of the priorities p0, p1 and p2, with the closing number
    // falling from 3 to 1. The last has no evidence text, which gives views an empty field to deal
    // with.
    report.assertions = {
        {QStringLiteral("a0"), MissionAssertion::Priority::p0,
         QStringLiteral("Let the day end when the shift ends."),
         QStringLiteral("38% of one-star reviews mention midnight resets"), 3},
        {QStringLiteral("a1"), MissionAssertion::Priority::p1,
         QStringLiteral("Sync must survive a dead zone."), QStringLiteral("Streaks, Loop"), 2},
        {QStringLiteral("a2"), MissionAssertion::Priority::p2, QStringLiteral("Offer a lifetime price."),
         QString(), 1},
    };
    // The verdicts copy their statements from the assertions, so this must come after the
    // assignment above: indexing the still empty list would be undefined behaviour. The IDs pair
    // each verdict with its assertion. a0 passes with a question and a note, a1 passes with
    // neither, and a2 is the single rejection.
    report.verdicts = {
        {QStringLiteral("a0"), report.assertions[0].statement,
         QStringLiteral("Is midnight really the cause?"), true, AuditVerdict::Outcome::pass,
         QStringLiteral("Backed by the review clusters.")},
        {QStringLiteral("a1"), report.assertions[1].statement, QString(), true, AuditVerdict::Outcome::pass,
         QString()},
        {QStringLiteral("a2"), report.assertions[2].statement,
         QStringLiteral("No pricing evidence was gathered."), false, AuditVerdict::Outcome::reject,
         QStringLiteral("Drop it or find listings that sell lifetime.")},
    };
    MissionCharter charter;
    charter.naming = {.productName = QStringLiteral("Nightshift"),
                      .alternates = {QStringLiteral("Rota Habits"), QStringLiteral("Owl Days")},
                      .genre = QStringLiteral("Health & Fitness"),
                      .pitch = QStringLiteral("Habits that keep your hours, not the clock's."),
                      .timeline = QStringLiteral("6 weeks to 1.0, solo"),
                      .techStack = QStringLiteral("Native phone app, on-device storage, home-screen widget")};
    // The unit price repeats the 2.99 from the product brief's pricing text, and the baseline
    // tier's 2.5 matches the conversion named in the basis. Keep these in step, as nothing links
    // them in code.
    charter.revenue = {.pricingModel = QStringLiteral("Freemium + subscription"),
                       .unitPriceUSD = 2.99,
                       .netUnitRevenueUSD = 4.2,
                       .tiers = {{MissionCharter::Tier::Level::conservative, 4000, 1.5},
                                 {MissionCharter::Tier::Level::baseline, 12000, 2.5},
                                 {MissionCharter::Tier::Level::optimistic, 30000, 4}},
                       .basis =
                           QStringLiteral("From the rivals' rating counts and a 2.5% trial conversion.")};
    // The version "v1.1" occurs twice with different titles, so the version alone does not
    // identify a milestone. The last entry has neither a label nor any items.
    charter.roadmap = {
        {QStringLiteral("v1.0"),
         QStringLiteral("Shift-aware core"),
         QStringLiteral("MVP"),
         {QStringLiteral("Shift calendar import"), QStringLiteral("Day boundary per shift")}},
        {QStringLiteral("v1.1"),
         QStringLiteral("Widgets and watch"),
         QStringLiteral("Next"),
         {QStringLiteral("Lock-screen widget")}},
        {QStringLiteral("v1.1"), QStringLiteral("Team rota sharing"), QString(), {}},
    };
    // "Care workers" appears twice with the same 12.5, once without a note and once with one. The
    // shares add up to 70, not 100, and 12.5 is not a whole number, so a view can rely neither on
    // a full total nor on integers.
    charter.segments = {{QStringLiteral("Hospital nurses"), 45, QStringLiteral("Rotating 12-hour nights")},
                        {QStringLiteral("Care workers"), 12.5, QString()},
                        {QStringLiteral("Care workers"), 12.5, QStringLiteral("Repeated by the model")}};
    // The escaped quotes in the second play put quotation marks into the text itself.
    charter.plays = {
        {QStringLiteral("Reddit r/nursing"), QStringLiteral("Share a free night-shift habit template")},
        {QStringLiteral("App Store search"), QStringLiteral("Own \"night shift habit\" in the title")},
        {QStringLiteral("Nurse unions"), QStringLiteral("Offer a year free to members")}};
    charter.aso = MissionCharter::ASO{QStringLiteral("Nightshift: Habit Tracker"),
                                      QStringLiteral("Habits for night-shift workers"),
                                      QStringLiteral("Your day starts when your shift does.")};
    // The charter is copied into the report, so this has to stay after the last of its fields is
    // set.
    report.charter = charter;
    return report;
}

} // namespace tavlin::test
