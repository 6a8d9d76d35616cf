#include "tests/journeys/Journey.h"

#include <QImage>
#include <QtTest/QTest>

using tavlin::test::Journey;

TEST(MainWindowJourney, ShowsTheTitledWindowAndQuitsOnCtrlQ) {
    Journey journey;
    auto& window = journey.window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavlin Online"));
    EXPECT_EQ(window.size(), QSize(1180, 800));
    EXPECT_TRUE(window.isActiveWindow());

    const QImage shot(journey.screenshot(QStringLiteral("main")));
    EXPECT_EQ(shot.size(), QSize(1180, 800));

    EXPECT_TRUE(journey.quitsAfter([&] { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); }));
}
