// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The report card hosted as the research page hosts it, with a finished report that fills every part, a
// report the model could not draft, and no report at all; each looked at in both appearances and at the
// two window sizes people use most.

#include "app/ShellSection.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ManualClock.h"
#include "tests/ui/research/MissionReportFixture.h"
#include "ui/kit/Button.h"
#include "ui/kit/Text.h"
#include "ui/research/AIReportCard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace tavlin;
using tavlin::test::Journey;
using tavlin::test::spinUntil;

namespace {

// A scrolling page holding one card. It can keep a part of the card at its top, also when the window
// changes size between pictures.
class ReportPage : public QScrollArea {
public:
    ReportPage() {
        setObjectName(QStringLiteral("reportPage"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* content = new QWidget;
        column_ = new QVBoxLayout(content);
        column_->setContentsMargins(16, 16, 16, 16);
        column_->addStretch(1);
        setWidget(content);
        content->installEventFilter(this);
    }

    void showCard(const AIReportCard& card) {
        delete card_;
        card_ = card.build();
        column_->insertWidget(0, card_);
        pin({});
    }
    // Keeps the part of that object name at the top; an empty name keeps the top of the card.
    void pin(QString name) {
        pinned_ = std::move(name);
        applyPin();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once the page has taken the new height into its scroll range.
        if (watched == widget() && event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(this, [this] { applyPin(); }, Qt::QueuedConnection);
        return QScrollArea::eventFilter(watched, event);
    }

private:
    void applyPin() {
        QWidget* part = pinned_.isEmpty() ? nullptr : widget()->findChild<QWidget*>(pinned_);
        verticalScrollBar()->setValue(part ? part->mapTo(widget(), QPoint()).y() - 12 : 0);
    }

    QVBoxLayout* column_;
    QWidget* card_ = nullptr;
    QString pinned_;
};

// Every text shown on the page.
QStringList shownTexts(QWidget* page) {
    QStringList texts;
    for (auto* text : page->findChildren<kit::TextView*>())
        if (text->isVisibleTo(page))
            texts << text->text();
    return texts;
}

MissionReport undraftedReport() {
    MissionReport report;
    report.title = QStringLiteral("Menu bar utilities");
    report.source = MissionReportSource::fallback;
    report.fallback =
        MissionReport::Fallback{MissionReport::Fallback::Kind::llmError,
                                QStringLiteral("The provider answered HTTP 429 (rate limited).")};
    report.evidence.competitorCount = 4;
    report.evidence.reviewCount = 8;
    report.evidence.metadataCoverage = 4;
    report.evidence.metadataSignalCount = 6;
    report.evidence.hasMetadataEvidence = true;
    report.sections = {
        {QStringLiteral("f0"), QStringLiteral("Evidence gathered"),
         QStringLiteral("Four rivals profiled from their store listings; eight reviews, too few to mine."),
         QStringLiteral("Local stats")},
        {QStringLiteral("f1"), QStringLiteral("Next step"),
         QStringLiteral("Retry once the language model answers again."), QString()},
    };
    report.assertions = {{QStringLiteral("a0"), MissionAssertion::Priority::p1,
                          QStringLiteral("Rivals share a clipboard history feature."), QString(), 1}};
    return report;
}

} // namespace

TEST(ReportCardJourney, ShowsAFullReportAnUndraftedOneAndThePreview) {
    test::ScopedManualClock time;
    ReportPage* page = nullptr;
    Journey journey({ShellSection{AppTab::aiProductManager, [&](const PageContext&) {
                                      page = new ReportPage;
                                      return page;
                                  }}});
    ASSERT_TRUE(spinUntil([&] { return page && page->isVisible(); }));

    std::vector<MissionReportExportFormat> exported;
    const auto onExport = [&](MissionReportExportFormat format) { exported.push_back(format); };
    page->showCard(AIReportCard{journey.appServices().links, test::richMissionReport(), onExport});
    test::drainEvents();
    journey.screenshotsInEveryLook(QStringLiteral("reportcard-top"));
    for (const char* part :
         {"chartsCard", "kanoCard", "reportSections", "charterCard", "charterRevenue", "charterNumbered"}) {
        page->pin(QString::fromLatin1(part));
        journey.screenshotsInEveryLook(QStringLiteral("reportcard-") + QString::fromLatin1(part));
    }

    // The export menu names the format and does nothing else.
    page->pin({});
    auto* exportButton = journey.find<kit::KitButton>(QStringLiteral("reportExport"));
    exportButton->click();
    QMenu* menu = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (menu = exportButton->findChild<QMenu*>()) != nullptr; }));
    menu->actions().front()->trigger();
    menu->close();
    EXPECT_EQ(exported, std::vector{MissionReportExportFormat::markdown});

    // The listing's texts go to the clipboard; the button says so for two seconds.
    page->pin(QStringLiteral("charterListing"));
    journey.find<kit::KitButton>(QStringLiteral("copyListing"))->click();
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("Nightshift: Habit Tracker\nHabits for night-shift workers\nYour day starts when your "
                       "shift does."));
    ASSERT_TRUE(spinUntil(
        [&] { return journey.find<kit::KitButton>(QStringLiteral("copyListing"))->title() == u"Copied"; }));
    journey.screenshot(QStringLiteral("reportcard-copied"));
    time.clock.advance(std::chrono::seconds(2));
    ASSERT_TRUE(spinUntil([&] {
        return journey.find<kit::KitButton>(QStringLiteral("copyListing"))->title() == u"Copy ASO copy";
    }));

    page->showCard(AIReportCard{journey.appServices().links, undraftedReport(), onExport});
    test::drainEvents();
    const QStringList undrafted = shownTexts(page);
    EXPECT_TRUE(undrafted.contains(QStringLiteral("The language model request failed.")));
    EXPECT_TRUE(undrafted.contains(QStringLiteral("· The provider answered HTTP 429 (rate limited).")));
    EXPECT_FALSE(undrafted.contains(QStringLiteral("Product charter & go-to-market")));
    journey.screenshotsInEveryLook(QStringLiteral("reportcard-undrafted"));

    page->showCard(AIReportCard{journey.appServices().links, std::nullopt, onExport});
    test::drainEvents();
    EXPECT_TRUE(shownTexts(page).contains(QStringLiteral("Ship offline-first caching")));
    journey.screenshotsInEveryLook(QStringLiteral("reportcard-preview"));
    EXPECT_EQ(journey.window().size(), QSize(1180, 800)) << "no report widened the window";
}
