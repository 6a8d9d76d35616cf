// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The chatter panel keeps one height while the speaker and the lines rotate, so its footer is never cut.

#include "ui/shared/office/OfficeChatterCard.h"

#include "language/LanguageBundle.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

TEST(OfficeChatterCard, KeepsOneHeightWhileTheSpeakerAndTheLinesRotate) {
    test::ScopedManualClock manual;
    OfficeChatterCard card;
    card.setAgents(OfficePreview::agents());
    for (const QString& code : {QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("de")}) {
        LanguageBundle::shared().setActiveCode(code);
        for (int width = 160; width <= 340; width += 6) {
            const int first = card.heightForWidth(width);
            // Every speaker in turn, through every round of lines.
            for (int turn = 0; turn < 16; ++turn) {
                manual.clock.advance(4500ms);
                ASSERT_EQ(card.heightForWidth(width), first) << qPrintable(code) << " at " << width << " px";
            }
        }
    }
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
}
