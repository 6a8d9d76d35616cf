// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The chatter panel keeps one height while the speaker and the lines rotate, so its footer is never cut,
// and measures itself anew when what it shows changes.

#include "ui/shared/office/OfficeChatterCard.h"

#include "language/LanguageBundle.h"
#include "tests/support/ManualClock.h"

#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// The card keeps the heights it measured; another language makes it measure again.
int measuredAfresh(OfficeChatterCard& card, int width) {
    QEvent changed(QEvent::LanguageChange);
    QApplication::sendEvent(&card, &changed);
    return card.heightForWidth(width);
}

} // namespace

TEST(OfficeChatterCard, KeepsOneHeightWhileTheSpeakerAndTheLinesRotate) {
    test::ScopedManualClock manual;
    OfficeChatterCard card;
    card.setAgents(OfficePreview::agents());
    for (const QString& code : {QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("de")}) {
        LanguageBundle::shared().setActiveCode(code);
        for (int width = 160; width <= 340; width += 6) {
            const int first = measuredAfresh(card, width);
            // Every speaker in turn, through every round of lines.
            for (int turn = 0; turn < 16; ++turn) {
                manual.clock.advance(4500ms);
                ASSERT_EQ(measuredAfresh(card, width), first) << qPrintable(code) << " at " << width << " px";
            }
        }
    }
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
}

TEST(OfficeChatterCard, MeasuresAnewWhenItsAgentsChange) {
    test::ScopedManualClock manual;
    OfficeChatterCard card;
    const std::vector<TavlinCloneAgent> all = OfficePreview::agents();
    card.setAgents(all);
    const int everyone = card.heightForWidth(240);
    card.setAgents({all.front()});
    EXPECT_LT(card.heightForWidth(240), everyone);
    card.setAgents(all);
    EXPECT_EQ(card.heightForWidth(240), everyone);
}
