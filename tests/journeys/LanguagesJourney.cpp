// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The whole window and both printed reports in the languages that stretch a layout most: German and French
// (long words), Japanese and Simplified Chinese, Thai (no spaces between words) and Arabic (mirrored). Every
// text on screen must come from the string tables: a symbolic key left showing is a fault.
#include "app/ShellSection.h"
#include "export/research/ResearchReportPdf.h"
#include "export/treasure/TreasurePdf.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/TreasureReportFixture.h"
#include "tests/support/ReadingOrder.h"
#include "tests/ui/research/MissionReportFixture.h"
#include "ui/kit/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace tavlin;
using tavlin::test::Journey;

namespace {

constexpr AppTab sections[] = {
    AppTab::radar,     AppTab::rankings, AppTab::newLaunches, AppTab::aiProductManager,
    AppTab::favorites, AppTab::reports,  AppTab::settings};

// Texts shaped like "office.task.drafting": a lookup that found nothing and showed its key.
QStringList rawKeysShown(QWidget* window) {
    static const QRegularExpression key(QStringLiteral("^[a-z]+(\\.[a-zA-Z]+){2,}$"));
    QStringList found;
    for (const auto* text : window->findChildren<kit::TextView*>())
        if (text->isVisible() && key.match(text->text()).hasMatch())
            found << text->text();
    return found;
}

// The first pages of a document, as pictures beside the window's.
void savePages(const QByteArray& pdf, const QString& name) {
    ASSERT_FALSE(pdf.isEmpty()) << name.toStdString();
    const QString folder = QStringLiteral(TAVLIN_SCREENS_DIR);
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name + QStringLiteral(".pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QProcess pictures;
    pictures.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-l"),
                    QStringLiteral("3"), file.fileName(), folder + u'/' + name});
    ASSERT_TRUE(pictures.waitForFinished(30000));
    EXPECT_EQ(pictures.exitCode(), 0);
}

} // namespace

// Lines the program makes of a storefront's code or an app's category and figures, with no Arabic letter.
const QStringList programLines{QStringLiteral("findingSubtitle"), QStringLiteral("radarOpportunityMeta"),
                               QStringLiteral("reportFallbackDetail")};

TEST(LanguagesJourney, EveryPageAndBothReportsInSixLanguages) {
    Journey journey;
    for (const char* code : {"de", "fr", "ja", "zh-Hans", "th", "ar"}) {
        const QString language = QString::fromLatin1(code);
        journey.language().select(language);
        test::drainEvents();
        // The parts rebuilt in the new language replace the old ones, which go at the next turn of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(journey.window().layoutDirection(), language == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
        for (const AppTab section : sections) {
            journey.commands().setSelectedTab(section);
            journey.settle(); // the page's first answers
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(rawKeysShown(&journey.window()), QStringList()) << code;
            if (language == u"ar")
                EXPECT_EQ(test::misreadTexts(&journey.window(), programLines), QStringList()) << int(section);
            // The charts carry the toolbar's region and search at their longest, the table's numbers and
            // dates.
            if (section == AppTab::rankings)
                journey.screenshotsInEveryLook(QStringLiteral("lang-%1-%2").arg(language).arg(int(section)));
            else
                journey.screenshot(QStringLiteral("lang-%1-%2").arg(language).arg(int(section)));
        }
        savePages(ResearchReportPdf::render(QStringLiteral("A habit tracker for night-shift nurses"),
                                            QStringLiteral("us"), test::richMissionReport(),
                                            QDateTime(QDate(2026, 12, 21), QTime(9, 0), Qt::UTC)),
                  QStringLiteral("lang-%1-research-pdf").arg(language));
        savePages(TreasurePdf::render(test::treasureReport(), QImage()),
                  QStringLiteral("lang-%1-treasure-pdf").arg(language));
    }
    journey.language().select(QStringLiteral("en"));
}
