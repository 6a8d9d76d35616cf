// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/research/ResearchReportPdf.h"

#include "PdfReadBack.h"
#include "language/Localized.h"
#include "platform/TavlinOnlineLinks.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string_view>

namespace tavlin {
namespace {

using test::comparable;
using test::readText;
using test::readWords;

// Every direct render() call takes this fixed UTC moment, so what a report prints does not hang on
// the clock or the time zone of the machine that runs the tests.
const QDateTime now(QDate(2025, 3, 14), QTime(12, 0), Qt::UTC);

// Every ninth word is the marker with its index and the rest are filler, so a lost stretch of text
// shows up as a missing number. words("LongBody", 850) carries LongBody0, LongBody9 and so on up
// to LongBody846; a count of 0 gives an empty string.
QString words(const QString& marker, int count) {
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << (i % 9 == 0 ? marker + QString::number(i) : QStringLiteral("evidence"));
    return parts.join(QLatin1Char(' '));
}

// Fills every part the tests look for. It returns a fresh value, so a test may change its copy
// freely, but the figures here are also written into the expectations below and have to change
// together with them.
MissionReport fullReport() {
    MissionReport report;
    report.title = QStringLiteral("Offline notes for field researchers: a calm sync-first notebook");
    report.source = MissionReportSource::fallback;
    // The spaces around the message are deliberate input: outside text can arrive untrimmed, and
    // the first test looks for its opening words.
    report.fallback =
        MissionReport::Fallback{MissionReport::Fallback::Kind::llmError,
                                QStringLiteral("  The request timed out after 60 seconds while the "
                                               "provider was answering a very long draft  ")};
    report.audited = true;
    report.evidence.competitorCount = 6;
    report.evidence.clusterCount = 4;
    report.evidence.metadataCoverage = 5;
    // The differentiators mix a plain entry, one of spaces only and one in Chinese. The first test
    // requires the Chinese one to be readable as one unbroken run.
    report.productBrief = MissionReport::ProductBrief{
        QStringLiteral("A notebook that keeps every note on the phone and syncs when a network shows up, "
                       "for researchers who work where there is none."),
        QStringLiteral("Field researchers"),
        {QStringLiteral("Team chat")},
        {QStringLiteral("Works offline first"), QStringLiteral("   "),
         QStringLiteral("离线同步从不丢失数据")},
        {QStringLiteral("Notes, photos and sync")},
        QStringLiteral("Freemium, $4.99 a month"),
        QStringLiteral("Day-7 retention")};
    MissionChartData charts;
    // Each series holds five values from 0 to 1, one for each of the five axes and in the same
    // order, so adding or removing an axis means changing both series too.
    charts.radar =
        MissionRadarChart{{QStringLiteral("Sync"), QStringLiteral("Price"), QStringLiteral("Design"),
                           QStringLiteral("Offline"), QStringLiteral("Export")},
                          {{QStringLiteral("r"), QStringLiteral("Rival"), {0.8, 0.4, 0.9, 0.2, 0.6}, 9}},
                          MissionRadarChart::Series{
                              QStringLiteral("mvp"), QStringLiteral("MVP"), {0.6, 0.8, 0.5, 0.95, 0.5}, 0}};
    // One point for each quadrant, with weights 40, 12, 30 and 2. The quadrant test divides by the
    // heaviest weight, 40, and expects the lightest, "ads", to go without a name, so both must
    // keep their rank.
    charts.opportunity = MissionOpportunityChart{{
        {QStringLiteral("a"), QStringLiteral("sync conflicts"), TreasureQuadrant::bleeding, 0.9, 0.2, 40},
        {QStringLiteral("b"), QStringLiteral("dark mode"), TreasureQuadrant::gem, 0.3, 0.8, 12},
        {QStringLiteral("c"), QStringLiteral("同步冲突"), TreasureQuadrant::moat, 0.7, 0.75, 30},
        {QStringLiteral("d"), QStringLiteral("ads"), TreasureQuadrant::noise, 0.1, 0.1, 2},
    }};
    MissionKanoChart kano;
    const MissionKanoCategory categories[] = {MissionKanoCategory::mustBe, MissionKanoCategory::performance,
                                              MissionKanoCategory::delighter, MissionKanoCategory::reverse};
    // Gives one signal to each category. The last label is a long run of Chinese without a single
    // space, which can't be broken between words the way English is.
    for (int i = 0; i < 4; ++i)
        kano.signals.push_back(
            {categories[i],
             i == 3
                 ? QStringLiteral("同步失败同步失败同步失败同步失败同步失败同步失败同步失败同步失败同步失败"
                                  "同步失败同步失败同步失败同步失败")
                 : QStringLiteral("term%1").arg(i),
             10 + i, 0.25 * i, i, 5, i == 1});
    // The chart data is assigned by copy here and on the next line, so the signals have to be
    // complete before this point.
    charts.kano = kano;
    report.charts = charts;
    MissionLaunchSignal launch;
    launch.title = QStringLiteral("LaunchMarker Field notebook");
    launch.urlString = QStringLiteral("https://example.com/launch");
    launch.points = 120;
    launch.summary = QStringLiteral("A notebook for the field.");
    report.launch = MissionLaunchDigest{{launch}};
    // The first body is long enough to run across pages, while the second is a single Chinese
    // sentence under a title in two scripts and with an empty last field.
    report.sections = {{QStringLiteral("s0"), QStringLiteral("SectionOne"),
                        words(QStringLiteral("LongBody"), 850), QStringLiteral("AI generated")},
                       {QStringLiteral("s1"), QStringLiteral("SectionTwo 中文标题"),
                        QStringLiteral("用户经常抱怨同步失败，希望离线也能正常使用。"), QString()}};
    // left(300) cuts the 45 words inside the fourth group of nine. The groups start at characters
    // 0, 83, 166 and 250, so Statement27 is whole and Statement36, due at 334, is gone; that is
    // why the first test looks for Statement27 as the last marker.
    report.assertions = {{QStringLiteral("a0"), MissionAssertion::Priority::p0,
                          words(QStringLiteral("Statement"), 45).left(300), QStringLiteral("EvidenceMarker"),
                          2},
                         {QStringLiteral("a1"), MissionAssertion::Priority::p1,
                          QStringLiteral("SecondAssertion"), QString(), 1}};
    // Only the first assertion has a verdict, and it is a pass. Tests that need a rejection or a
    // longer tally add copies of it.
    report.verdicts = {{QStringLiteral("a0"), words(QStringLiteral("Challenged"), 40),
                        QStringLiteral("ChallengeText"), true, AuditVerdict::Outcome::pass,
                        QStringLiteral("NoteText")}};
    MissionCharter charter;
    charter.naming = {QStringLiteral("FieldBook"),
                      {QStringLiteral("Notefield")},
                      QString(),
                      QStringLiteral("PitchMarker for the field."),
                      QStringLiteral("Six weeks"),
                      QStringLiteral("StackMarker")};
    using Level = MissionCharter::Tier::Level;
    // The last tier repeats the optimistic level on purpose, so a report that kept one row for
    // each level would lose it. Its income is 40000 × 5% × 3.49 = 6980, the "$6,980" the first
    // test looks for; the list price of 4.99 would give 9980 instead.
    charter.revenue = {QStringLiteral("PricingMarker"),
                       4.99,
                       3.49,
                       {{Level::conservative, 5000, 1.5},
                        {Level::baseline, 10000, 2.5},
                        {Level::optimistic, 20000, 4},
                        {Level::optimistic, 40000, 5}},
                       QStringLiteral("BasisMarker")};
    charter.roadmap = {
        {QStringLiteral("1.0"), QString(), QStringLiteral("MVP"), {QStringLiteral("RoadmapItem")}}};
    charter.segments = {{QStringLiteral("SegmentName"), 37.5, QStringLiteral("SegmentDetail")}};
    charter.plays = {{QStringLiteral("PlayChannel"), QStringLiteral("PlayTactic")}};
    charter.aso = MissionCharter::ASO{QStringLiteral("AsoTitle"), QString(), QStringLiteral("AsoHook")};
    report.charter = charter;
    return report;
}

// The rendered file is read back in two ways: as words with boxes, to check the layout, and as
// running text, to check content and order. The codes are then scanned from the same file.
TEST(ResearchReportPdf, everyPartIsReadableInOrderWithoutOverlapsAndTheCodeScans) {
    const QUrl storePage(QStringLiteral("https://store.example.org/tavlin-online"));
    // render() takes no address, so the store page reaches it through this static setting, which
    // must be in place before the call.
    TavlinOnlineLinks::replace(TavlinOnlineLinks::Addresses{storePage, {}});
    const MissionReport report = fullReport();
    const QString prompt = words(QStringLiteral("PromptWord"), 120);
    const QString path = test::writeSample(
        ResearchReportPdf::render(prompt, QStringLiteral("CN"), report, now), QStringLiteral("research.pdf"));
    const auto pages = readWords(path);
    // Stops the test if the long section did not spread the report over at least six pages, since
    // the layout checks below would then prove little.
    ASSERT_GT(pages.size(), 5u);
    // The helpers return the offending words, so comparing with an empty list makes a failure
    // print which words they are.
    EXPECT_EQ(test::overlappingWords(pages), QStringList());
    EXPECT_EQ(test::wordsOffPage(pages), QStringList());

    const QString text = readText(path);
    // The markers stand in the order the report must print them, cover first and charter last. A
    // part that moves in the layout has to move here too.
    const QStringList order{QStringLiteral("Draft unavailable"),
                            QStringLiteral("WHAT TO BUILD"),
                            QStringLiteral("Your MVP positioning"),
                            QStringLiteral("Demand"),
                            QStringLiteral("KANO REQUIREMENT"),
                            QStringLiteral("LaunchMarker"),
                            QStringLiteral("SectionOne"),
                            QStringLiteral("LongBody846"),
                            QStringLiteral("SectionTwo"),
                            QStringLiteral("KEY ASSERTIONS"),
                            QStringLiteral("Statement27"),
                            QStringLiteral("EvidenceMarker"),
                            QStringLiteral("AUDIT"),
                            QStringLiteral("ChallengeText"),
                            QStringLiteral("DIAGNOSIS"),
                            QStringLiteral("PRODUCT CHARTER"),
                            QStringLiteral("FieldBook"),
                            QStringLiteral("PricingMarker"),
                            QStringLiteral("BasisMarker"),
                            QStringLiteral("RoadmapItem"),
                            QStringLiteral("SegmentDetail"),
                            QStringLiteral("PlayTactic"),
                            QStringLiteral("AsoHook")};
    qsizetype at = 0;
    // Each search starts where the previous marker was found, so a marker that occurs only earlier
    // counts as missing. indexOf then gives -1, which is below any start, and the start stays
    // where it was, so one lost marker does not make the later ones fail as well.
    for (const QString& marker : order) {
        const qsizetype found = text.indexOf(marker, at);
        EXPECT_GE(found, at) << marker.toStdString();
        if (found >= 0)
            at = found;
    }
    // Each heading stands once, and the charter's opens straight onto its naming card.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // count() compares whole lines, so the same words inside a sentence do not count, and a
    // heading broken over two lines gives 0 instead of 1.
    for (const char* heading : {"WHAT TO BUILD", "KANO REQUIREMENT QUADRANTS", "EXTERNAL LAUNCH RADAR",
                                "KEY ASSERTIONS", "DIAGNOSIS", "NEXT STEP", "PRODUCT CHARTER & GO-TO-MARKET"})
        EXPECT_EQ(lines.count(QString::fromUtf8(heading)), 1) << heading;
    const qsizetype charter = lines.indexOf(QStringLiteral("PRODUCT CHARTER & GO-TO-MARKET"));
    // indexOf gives -1 for a missing heading, and the next check would then compare the first line
    // of the document, so the test stops here.
    ASSERT_GE(charter, 0);
    EXPECT_EQ(lines.value(charter + 1), QStringLiteral("01 · PRODUCT DEFINITION & NAMING"));
    // The step of 9 must match the spacing in words(): it visits 0 to 846, 95 markers in all, so a
    // paragraph dropped at a page break is noticed.
    for (int i = 0; i < 850; i += 9)
        EXPECT_TRUE(text.contains(QStringLiteral("LongBody%1").arg(i))) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("经常抱怨同步失败")));
    EXPECT_TRUE(text.contains(QStringLiteral("离线同步从不丢失数据")));
    EXPECT_TRUE(text.contains(QStringLiteral("The request timed out")));
    EXPECT_TRUE(text.contains(QStringLiteral("—"))); // no review analysis: freshness unknown
    // The fourth tier has a row of its own.
    EXPECT_TRUE(text.contains(QStringLiteral("$6,980")));
    // The fixture contains no ellipsis, so finding one shows that the rendering put it there.
    EXPECT_TRUE(text.contains(QStringLiteral("…")));

    const QStringList codes =
        test::scannedCodes(path, QDir(test::TestHome::root()).filePath(QStringLiteral("rq")));
    // The loop below would pass on an empty list, so at least one code must have been read first.
    ASSERT_FALSE(codes.isEmpty());
    for (const QString& code : codes)
        EXPECT_EQ(code, storePage.toString());
    EXPECT_TRUE(text.contains(QStringLiteral("store.example.org/tavlin-online")));
}

// A report with no store address still has to be complete: a cover and one page for its short
// section, with neither a code nor the words that go with one.
TEST(ResearchReportPdf, aBuildWithoutAStorePagePrintsNoCodeAndNoDownloadLine) {
    // The addresses are shared by the tests of one process, so the empty ones are set explicitly
    // instead of relying on what an earlier test left behind.
    TavlinOnlineLinks::replace(TavlinOnlineLinks::Addresses{});
    MissionReport report;
    report.title = QStringLiteral("No store page");
    report.sections = {{QStringLiteral("s0"), QStringLiteral("Body"), QStringLiteral("Text"), QString()}};
    const QString path =
        test::writeSample(ResearchReportPdf::render(QStringLiteral("p"), QStringLiteral("us"), report, now),
                          QStringLiteral("no-store.pdf"));
    // The exact count also catches a blank or stray page that the missing download part might
    // leave at the end.
    ASSERT_EQ(readWords(path).size(), 2u);
    const QString text = readText(path);
    EXPECT_FALSE(text.contains(QStringLiteral("SCAN TO DOWNLOAD"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("App Store")));
    EXPECT_EQ(test::scannedCodes(path, QDir(test::TestHome::root()).filePath(QStringLiteral("ns"))),
              QStringList());
}

// Section bodies of growing length bring the diagnosis to every height near the foot of a page; its label
// always stands on the page of its card.
TEST(ResearchReportPdf, theDiagnosisLabelStaysWithItsCard) {
    // Makes 30 reports, with bodies of 0 to 464 words in steps of 16, so the diagnosis moves down
    // a little each time. The first has an empty body.
    for (int count = 0; count < 480; count += 16) {
        MissionReport report;
        report.title = QStringLiteral("Diagnosis");
        report.source = MissionReportSource::fallback;
        report.fallback = MissionReport::Fallback{MissionReport::Fallback::Kind::categoryOverlap, {}};
        report.sections = {
            {QStringLiteral("s0"), QStringLiteral("Body"), words(QStringLiteral("Word"), count), QString()}};
        const QString path = test::writeSample(
            ResearchReportPdf::render(QString(), QStringLiteral("us"), report, now), QStringLiteral("d.pdf"));
        // Pages count from 1, so 0 means not found. A missing label stops the test, and a missing
        // card leaves 0 here, which can't equal the label's page.
        int labelPage = 0;
        int cardPage = 0;
        for (const auto& page : readWords(path))
            for (const auto& word : page.words) {
                // The comparison is exact and minds the case, and the body holds only "evidence"
                // and numbered "Word" markers, so section text can't be taken for the label or the
                // card.
                if (word.text == QStringLiteral("DIAGNOSIS"))
                    labelPage = word.page;
                if (word.text == QStringLiteral("Locked"))
                    cardPage = word.page;
            }
        ASSERT_NE(labelPage, 0) << count;
        EXPECT_EQ(labelPage, cardPage) << count << " words";
    }
}

// In every script the charts keep their labels, legends and table heads, the verdicts are the language's
// own words, and the copied text reads what the page shows.
TEST(ResearchReportPdf, theChartsAndVerdictsAreLabelledInEveryScript) {
    MissionReport report = fullReport();
    // The fixture's axis names are replaced by the English keys of radarAxisNames, because the
    // checks below expect every axis in the active language and get that text by passing the same
    // keys to localized().
    report.charts->radar->axes.clear();
    for (const TextKey axis : radarAxisNames)
        report.charts->radar->axes.push_back(QString::fromLatin1(axis.english));
    // A copy of the passing verdict is turned into a rejection, so both outcome words appear in
    // each language.
    report.verdicts.push_back(report.verdicts.front());
    report.verdicts.back().outcome = AuditVerdict::Outcome::reject;
    for (const char* language : {"en", "ar", "ja", "de", "ru", "th"}) {
        // The active language is shared state read by localized() as well as by the report. It is
        // set before both the rendering and the expected texts, so the two are in the same
        // language.
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(language));
        const QString path = test::writeSample(
            ResearchReportPdf::render(QStringLiteral("p"), QStringLiteral("us"), report, now),
            QStringLiteral("research-%1.pdf").arg(QString::fromLatin1(language)));
        // Boxes are compared only in languages whose words the reader gives back as words; in
        // others its pieces would not show what really overlaps.
        if (test::readsAsWords(language)) {
            const auto pages = readWords(path);
            EXPECT_EQ(test::overlappingWords(pages), QStringList()) << language;
            EXPECT_EQ(test::wordsOffPage(pages), QStringList()) << language;
        }
        // The PDF writer copies Thai's raised marks as nothing: its pages are kept for a look.
        if (language == std::string_view("th"))
            continue;
        // Copied Arabic holding Latin words comes in another order: each word of a label is looked for.
        const QString copied = comparable(readText(path));
        // These texts are looked up anew in each round, after the language has changed. The 25.0%
        // goes through formatLocalized, so it is expected with the language's own number format.
        QStringList expected{localized("Your MVP positioning"),
                             localized("Head subscription giant"),
                             localized("Axis").toUpper(),
                             localized("Demand"),
                             localized("Satisfaction"),
                             localized("Low"),
                             localized("High"),
                             formatLocalized(u"%.1f%%", 25.0)};
        for (const TextKey axis : radarAxisNames)
            expected << localized(axis);
        for (const TreasureQuadrant quadrant : {TreasureQuadrant::moat, TreasureQuadrant::bleeding,
                                                TreasureQuadrant::gem, TreasureQuadrant::noise})
            expected << titleText(quadrant);
        for (const QString& label : expected)
            for (const QString& word : label.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_TRUE(copied.contains(comparable(word))) << language << ": " << label.toStdString();
        // The radar's legend and the head of its readings table both name each series whole, and both
        // scales of the opportunity quadrant write their ticks whole.
        for (const QString& series :
             QStringList{localized("Your MVP positioning"), localized("Head subscription giant"),
                         localized("Low"), localized("High")})
            for (const QString& word : series.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_GE(copied.count(comparable(word)), 2) << language << ": " << series.toStdString();
        // Every letter-spaced heading copies as its words.
        QStringList headings{QStringLiteral("TAVLIN ONLINE"), localized("PASS"), localized("REJECT"),
                             localized("Axis").toUpper()};
        for (const char* key :
             {"Research brief", "What to build", "Target user", "Differentiators", "Capability radar",
              "Per-axis readings", "Opportunity quadrant", "KANO requirement quadrants", "Key assertions",
              "Audit", "AI generated", "Product charter & go-to-market", "Product definition & naming",
              "Tech stack"})
            headings << localized(key).toUpper();
        // The result lists the headings that did not copy as their words, so a failure names them.
        EXPECT_EQ(test::brokenHeadingWords(test::copiedWords(path), headings), QStringList()) << language;
    }
    // Later tests look for English text and share this bundle, so English is put back.
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
}

// The opportunity quadrant maps 0...1 of demand and satisfaction onto its whole card (459.28 × 520 from
// x 92), marks Low, Mid and High at 0, 0.5 and 1, sizes a bubble by 4.2 + 10.4 × √(weight ÷ heaviest) and
// sets the name of each of the three heaviest in a pill 3 above it.
TEST(ResearchReportPdf, theOpportunityQuadrantHasItsOwnScaleBubblesAndLabels) {
    const MissionReport report = fullReport();
    const QString path =
        test::writeSample(ResearchReportPdf::render(QStringLiteral("p"), QStringLiteral("us"), report, now),
                          QStringLiteral("research-opportunity.pdf"));
    const auto pages = readWords(path);
    int chartPage = 0;
    // The page is found by the name of the chart's demand axis, not by a fixed number, so the
    // chart may move as the parts before it grow. findWord has found a word there, so front() has
    // one to return.
    for (const test::PdfPageWords& page : pages)
        if (test::findWord(page, QStringLiteral("Demand")))
            chartPage = page.words.front().page;
    ASSERT_GT(chartPage, 0);
    // Page numbers start at 1 and the vector at 0.
    const test::PdfPageWords& page = pages[std::size_t(chartPage - 1)];
    constexpr qreal cardLeft = 92;
    constexpr qreal cardWidth = 459.28;
    constexpr qreal cardHeight = 520;

    std::map<QString, QRectF> under;
    std::map<QString, QRectF> beside;
    // Both scales write the same three words, and the position tells them apart: the satisfaction
    // marks end at x 70, while the leftmost demand mark is centred on 92, so a limit of 71 lies
    // between them.
    for (const test::PdfWord& word : page.words)
        if (word.text == u"Low" || word.text == u"Mid" || word.text == u"High")
            (word.box.right() < 71 ? beside : under)[word.text] = word.box;
    ASSERT_EQ(under.size(), 3u);
    ASSERT_EQ(beside.size(), 3u);
    // With these figures the three marks are centred on 92, 321.64 and 551.28.
    EXPECT_NEAR(under[u"Low"_qs].center().x(), cardLeft, 1);
    EXPECT_NEAR(under[u"Mid"_qs].center().x(), cardLeft + cardWidth / 2, 1);
    EXPECT_NEAR(under[u"High"_qs].center().x(), cardLeft + cardWidth, 1);
    for (const auto& [text, box] : beside)
        EXPECT_NEAR(box.right(), 70, 1) << text.toStdString();
    // y grows down the page, so Low has the larger value, and the distance from Low to High is the
    // card's full height.
    EXPECT_NEAR(beside[u"Low"_qs].center().y() - beside[u"High"_qs].center().y(), cardHeight, 1);
    EXPECT_NEAR(beside[u"Low"_qs].center().y() - beside[u"Mid"_qs].center().y(), cardHeight / 2, 1);
    // The satisfaction ticks stand 4 above their values, as the texts beside them do.
    const qreal cardBottom = beside[u"Low"_qs].top() + 4 - 1;

    std::vector<QRectF> bubbles;
    // Bubbles are recognised among all filled shapes by their opacity of 0.12 and by bounds as
    // wide as they are high. If the drawing changes its opacity, this filter has to follow.
    for (const test::PdfShape& shape : test::filledShapes(path, chartPage))
        if (std::abs(shape.opacity - 0.12) < 0.01 &&
            std::abs(shape.bounds.width() - shape.bounds.height()) < 0.1)
            bubbles.push_back(shape.bounds);
    const auto& points = report.charts->opportunity->points;
    // The loop reads both lists with one index, so their sizes must agree. It also expects the
    // bubbles in the order of the points, not sorted by weight.
    ASSERT_EQ(bubbles.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& point = points[i];
        // The 40.0 is the fixture's heaviest weight. Weight 40 gives a radius of 14.6, 30 gives
        // about 13.21, 12 about 9.90 and 2 about 6.53.
        EXPECT_NEAR(bubbles[i].width() / 2, 4.2 + 10.4 * std::sqrt(point.weight / 40.0), 0.05) << i;
        EXPECT_NEAR(bubbles[i].center().x(), cardLeft + point.demand * cardWidth, 0.05) << i;
        // Higher satisfaction lies further up, so it is subtracted: 0.2 puts the first bubble 104
        // above the card's foot. The tolerance is wider than for x because the foot is worked out
        // from a text box.
        EXPECT_NEAR(bubbles[i].center().y(), cardBottom - point.satisfaction * cardHeight, 1.5) << i;
    }
    // The heaviest, "sync conflicts", is named centred over it, the pill's middle 3 + 6.25 above its top.
    const test::PdfWord* sync = test::findWord(page, QStringLiteral("sync"));
    const test::PdfWord* conflicts = test::findWord(page, QStringLiteral("conflicts"));
    ASSERT_TRUE(sync && conflicts);
    // The reader gives the name as two words, so their boxes are joined before the centre is
    // taken.
    const QRectF name = sync->box | conflicts->box;
    EXPECT_NEAR(name.center().x(), bubbles[0].center().x(), 1);
    EXPECT_NEAR(name.center().y(), bubbles[0].top() - 3 - 6.25, 1);
    // Of the weights 40, 30, 12 and 2, "dark mode" is the third and still gets a name, while "ads"
    // is the fourth and does not.
    EXPECT_TRUE(test::findWord(page, QStringLiteral("dark")));
    EXPECT_FALSE(test::findWord(page, QStringLiteral("ads"))) << "only the three heaviest are named";
}

// The page and the box of the audit's tally "2 / 3", as its three words.
std::optional<std::pair<int, QRectF>> auditTally(const std::vector<test::PdfPageWords>& pages) {
    for (const test::PdfPageWords& page : pages) {
        const auto& words = page.words;
        // Starts at the second word and ends before the last, so both neighbours exist. Writing i
        // + 1 < size() also keeps a page without words out of the loop, where size() - 1 would
        // wrap round to a huge number.
        for (std::size_t i = 1; i + 1 < words.size(); ++i) {
            const auto sameLine = [&](const test::PdfWord& other) {
                return std::abs(other.box.center().y() - words[i].box.center().y()) < 2;
            };
            // The three words must follow each other and lie within 2 points of the slash's
            // height, so a 2 or a 3 from another line is not taken for part of the tally.
            if (words[i].text == u"/" && words[i - 1].text == u"2" && words[i + 1].text == u"3" &&
                sameLine(words[i - 1]) && sameLine(words[i + 1]))
                return std::pair(words[i].page, words[i - 1].box | words[i].box | words[i + 1].box);
        }
    }
    return std::nullopt;
}

// In a right-to-left language the pages are the mirror image of the left-to-right ones: the page number
// at the left, the readings table's axis names at the right under their heading; the model's words keep
// their own order beside an Arabic label ("6 weeks", not "weeks 6").
TEST(ResearchReportPdf, aRightToLeftReportIsTheMirrorImage) {
    MissionReport report = fullReport();
    // The time now starts with a figure, the case in which right-to-left text around it could swap
    // the number and its word.
    report.charter->naming.timeline = QStringLiteral("6 weeks to 1.0, solo");
    // The fixture's pass, a second pass and a rejection make the "2 / 3" that auditTally looks
    // for.
    report.verdicts.push_back(report.verdicts.front());
    report.verdicts.push_back(report.verdicts.front());
    report.verdicts.back().outcome = AuditVerdict::Outcome::reject;
    for (const char* language : {"en", "ar"}) {
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(language));
        // The string_view compares the characters; two plain char pointers would be compared by
        // address.
        const bool mirrored = language == std::string_view("ar");
        const QString path = test::writeSample(
            ResearchReportPdf::render(QStringLiteral("p"), QStringLiteral("us"), report, now),
            QStringLiteral("research-direction-%1.pdf").arg(QString::fromLatin1(language)));
        const std::vector<test::PdfPageWords> pages = readWords(path);
        ASSERT_GT(pages.size(), 2u) << language;
        const qreal middle = pages[1].size.width() / 2;
        // The second page carries the number 2, and the side of the middle it stands on shows the
        // direction of the page.
        const test::PdfWord* number = test::findWord(pages[1], QStringLiteral("2"));
        ASSERT_TRUE(number) << language;
        EXPECT_EQ(number->box.center().x() < middle, mirrored) << language << ": the page number";
        bool sawAxis = false;
        bool sawTimeline = false;
        for (const test::PdfPageWords& page : pages) {
            for (const test::PdfWord& word : page.words) {
                // "Sync" names an axis in the readings table, and a point of the radar that stays put.
                if (word.text == u"Offline" && word.box.center().y() > 0) {
                    const bool right = word.box.center().x() > middle;
                    // One match on the leading side is enough, since the same name may also stand
                    // at the radar, on either side. In English a match is a word left of the
                    // middle, in Arabic one right of it.
                    sawAxis = sawAxis || right == mirrored;
                }
            }
            const test::PdfWord* weeks = test::findWord(page, QStringLiteral("weeks"));
            // The "6" must be within 4 points of the height of "weeks", so other sixes on the page
            // are passed over. It has to stand to the left in both languages.
            for (const test::PdfWord& six : page.words)
                if (weeks && six.text == u"6" &&
                    std::abs(six.box.center().y() - weeks->box.center().y()) < 4) {
                    sawTimeline = true;
                    EXPECT_LT(six.box.left(), weeks->box.left()) << language << ": 6 weeks";
                }
        }
        EXPECT_TRUE(sawAxis) << language << ": an axis name on the leading side";
        EXPECT_TRUE(sawTimeline) << language;
        // The audit's tally "2 / 3" ends the heading's line: at the right edge, or at the left in a mirrored
        // page, and nothing else on its line comes near it.
        const auto tally = auditTally(pages);
        // The tally is taken out of the optional on the next line, so a missing one has to stop
        // the test here.
        ASSERT_TRUE(tally) << language;
        const auto& [page, box] = *tally;
        // The two expected edges mirror each other about x 297.64, the middle between 44 and
        // 551.28.
        if (mirrored)
            EXPECT_NEAR(box.left(), 44, 1) << language;
        else
            EXPECT_NEAR(box.right(), 551.28, 1) << language;
        // Words whose centre lies inside the box are the tally itself and are skipped. The others
        // on the line are widened by 4 on both sides and must still not touch it.
        for (const test::PdfWord& word : pages[std::size_t(page - 1)].words)
            if (std::abs(word.box.center().y() - box.center().y()) < 6 && !box.contains(word.box.center()))
                EXPECT_FALSE(word.box.adjusted(-4, 0, 4, 0).intersects(box))
                    << language << ": " << word.text.toStdString() << " beside the tally";
    }
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
}

// A fallback left at its default values adds no diagnosis page, and the region code "zz" has to
// appear on the cover in capitals.
TEST(ResearchReportPdf, aReportWithNothingAfterTheCoverIsOnePage) {
    MissionReport report;
    report.title = QStringLiteral("Empty");
    report.source = MissionReportSource::fallback;
    report.fallback = MissionReport::Fallback{};
    const QString path = test::writeSample(
        ResearchReportPdf::render(QString(), QStringLiteral("zz"), report, now), QStringLiteral("cover.pdf"));
    EXPECT_EQ(readWords(path).size(), 1u);
    EXPECT_TRUE(readText(path).contains(QStringLiteral("ZZ")));
}

TEST(ResearchReportPdf, writesIntoTheMissionReportsFolderOfTheTemporaryDirectory) {
    MissionReport report = fullReport();
    // The slash and the colon can't stay in a file name on every platform. The expected name has a
    // space for each, so the colon and the space after it become two spaces.
    report.title = QStringLiteral("a/b: c");
    const auto written =
        test::runTask(ResearchReportPdf::write({}, QStringLiteral("p"), QStringLiteral("us"), report));
    // value() is read next, so a failed write stops the test and prints its error.
    ASSERT_TRUE(written.hasValue()) << written.error().toStdString();
    const QFileInfo file(written.value());
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.dir().dirName(), QStringLiteral("MissionReports"));
    // Only the beginning of the name is compared; the test leaves open what follows the hyphen.
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("Tavlin Online-a b  c-")))
        << file.fileName().toStdString();
}

} // namespace

// In Arabic a launch line reads from the right, each count beside the word it counts: "412 نقطة" and
// "30 تعليقًا", not the points' figure set against the comments. The reader gives Arabic letter by letter,
// in their presentation forms.
TEST(ResearchReportPdf, InArabicALaunchLinesCountsStandBesideTheirWords) {
    MissionReport report = fullReport();
    // Two different figures that can be told apart as whole words; the launch's original points,
    // 120, are replaced.
    report.launch->signals.front().points = 412;
    report.launch->signals.front().commentCount = 30;
    LanguageBundle::shared().setActiveCode(QStringLiteral("ar"));
    const QString path =
        test::writeSample(ResearchReportPdf::render(QStringLiteral("p"), QStringLiteral("us"), report, now),
                          QStringLiteral("research-launch-ar.pdf"));
    // The language matters only while rendering, as the Arabic below is written out in the test,
    // so English comes back before any check can end the test.
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
    bool seen = false;
    for (const test::PdfPageWords& page : readWords(path)) {
        const test::PdfWord* points = test::findWord(page, QStringLiteral("412"));
        const test::PdfWord* comments = test::findWord(page, QStringLiteral("30"));
        // Either figure may also occur in another part of the report, so a page counts only if
        // both stand on one line, within 2 points of each other.
        if (!points || !comments || std::abs(points->box.center().y() - comments->box.center().y()) > 2)
            continue;
        seen = true;
        // The letters between two x, read from the right.
        const auto lettersBetween = [&](qreal left, qreal right) {
            std::vector<std::pair<qreal, QString>> found;
            for (const test::PdfWord& word : page.words) {
                const qreal x = word.box.center().x();
                // Takes only words on the figures' line whose centre lies strictly between the two
                // limits. Form KC turns the presentation forms into the ordinary letters, without
                // which the search for a plain Arabic word would find nothing.
                if (std::abs(word.box.center().y() - points->box.center().y()) < 2 && x > left && x < right)
                    found.emplace_back(x, word.text.normalized(QString::NormalizationForm_KC));
            }
            // The largest x comes first, which is the reading order in Arabic. The letters are
            // then joined without gaps, so a word that was read in pieces is whole again.
            std::sort(found.begin(), found.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
            QString letters;
            for (const auto& [x, text] : found)
                letters += text;
            return letters;
        };
        EXPECT_GT(points->box.center().x(), comments->box.center().x())
            << "the points come first, at the right";
        // Between the two figures stands the word for points, and left of the second figure the
        // word for comments. Only the beginning of each word is looked for, so its ending may vary
        // with the count.
        EXPECT_TRUE(lettersBetween(comments->box.right(), points->box.left()).contains(u"نقط"));
        EXPECT_TRUE(lettersBetween(0, comments->box.left()).contains(u"تعليق"));
    }
    // Without this the test would pass when no page had both figures on one line.
    EXPECT_TRUE(seen);
}

} // namespace tavlin
