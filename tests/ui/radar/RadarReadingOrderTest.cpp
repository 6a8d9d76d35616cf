// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// In Arabic every line of a finding's row, an opportunity card and the key-figure tiles reads the way it was
// made, judged by where its glyphs stand: the program's lines from the right, even those that begin with a
// storefront's code and an English category, and a signed trend with its sign first.

#include "language/LanguageBundle.h"
#include "tests/support/ReadingOrder.h"
#include "tests/ui/radar/RadarScreenFixture.h"
#include "ui/radar/DailyRadarFindingRow.h"
#include "ui/radar/DailyRadarOpportunityBrief.h"
#include "ui/radar/today/RadarKPICard.h"

#include <QVBoxLayout>
#include <memory>

using namespace tavlin;

namespace {

class RadarReadingOrder : public test::RadarScreenFixture {
protected:
    RadarReadingOrder() { LanguageBundle::shared().setActiveCode(QStringLiteral("ar")); }
    ~RadarReadingOrder() override { LanguageBundle::shared().setActiveCode(QStringLiteral("en")); }

    // `content` in a right-to-left window at a card's width, laid out and shown.
    std::unique_ptr<QWidget> shownInArabic(QWidget* content) {
        auto window = std::make_unique<QWidget>();
        window->setLayoutDirection(Qt::RightToLeft);
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(content);
        window->resize(420, window->sizeHint().height());
        window->show();
        return window;
    }
};

} // namespace

TEST_F(RadarReadingOrder, AFindingShownByItsCodeReadsFromTheRight) {
    DailyRadarFinding kosovo = finding(QStringLiteral("7"), 88);
    kosovo.regionCode = QStringLiteral("xk"); // no storefront: shown by its code
    kosovo.category = QStringLiteral("Night Owl Tools");
    kosovo.rank = 12;
    kosovo.detail = QStringLiteral("Up 5");
    kosovo.name = QStringLiteral("Prism Notes");
    const DailyRadarRun run = addRun({kosovo});
    const auto row = shownInArabic(new DailyRadarFindingRow(kosovo, run.id, 0, environment()));
    const auto card = shownInArabic(DailyRadarOpportunityCard({run.id, 0, kosovo}, environment()).build());
    EXPECT_EQ(test::misreadTexts(row.get(), {QStringLiteral("findingSubtitle")}), QStringList());
    EXPECT_EQ(test::misreadTexts(card.get(), {QStringLiteral("radarOpportunityMeta")}), QStringList());
}

TEST_F(RadarReadingOrder, TheKeyFiguresKeepTheirSignsBeforeTheirDigitsAndTheArrowFollowsTheNumber) {
    const auto moved = [](const char* name, std::int64_t rank, std::int64_t delta) {
        RankChange change;
        change.app.appId = QString::fromLatin1(name);
        change.app.name = QString::fromLatin1(name);
        change.app.rank = rank;
        change.delta = delta;
        return change;
    };
    const std::vector<RankChange> rising{moved("Prism Trips", 4, 31)};
    const std::vector<RankChange> falling{moved("Brisk Budget", 182, -37)};
    for (const RadarBoard::KpiTile& tile : RadarBoard::kpiTiles(rising, {}, falling)) {
        const auto shown = shownInArabic(RadarKPICard{tile}.build());
        EXPECT_EQ(test::misreadTexts(shown.get()), QStringList()) << tile.title.english;
        if (tile.trend)
            EXPECT_EQ(trendArrow(*tile.trend).name(),
                      (*tile.trend < 0 ? Symbol("arrow.down") : Symbol("arrow.up")).name());
    }
}
