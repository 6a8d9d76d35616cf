// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The translation controls on a scripted translator: what each state shows and what a press starts.
#include "tests/support/RunTask.h"
#include "tests/translation/FakeEngine.h"
#include "translation/BulkTranslationModel.h"
#include "translation/TranslationModel.h"
#include "translation/TranslationStore.h"
#include "ui/kit/FilterChip.h"
#include "ui/kit/Text.h"
#include "ui/shared/translation/TranslateAllBar.h"
#include "ui/shared/translation/TranslationPillButton.h"
#include "ui/shared/translation/TranslationTextView.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;

namespace {

class TranslationControls : public testing::Test {
protected:
    TranslationStore store{[] { return u"en"_s; }};
    test::FakeEngine fake;
};

QString shownText(QWidget& view) {
    auto* text = view.findChild<kit::TextView*>(u"translatableText"_s);
    return text ? text->text() : QString();
}

} // namespace

TEST_F(TranslationControls, ATextOffersTranslateThenTheSwitchOrRetry) {
    TranslationTextView view(u"Hola"_s, u"1"_s, u"app_reviews"_s, {}, {fake.engine(), store});
    view.show();
    EXPECT_EQ(shownText(view), u"Hola"_s);
    auto* button = view.findChild<TranslationPillButton*>(u"translateButton"_s);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->title(), u"Translate"_s);

    fake.state->failing.insert(u"Hola"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(test::spinUntil([&] { return !view.model().isTranslating(); }));
    button = view.findChild<TranslationPillButton*>(u"translateButton"_s);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->title(), u"Retry"_s);
    EXPECT_TRUE(button->isFailed());

    fake.state->failing.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(test::spinUntil([&] { return !view.model().isTranslating(); }));
    EXPECT_EQ(shownText(view), u"en:Hola"_s);
    const auto chips = view.findChildren<kit::FilterChipView*>();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_TRUE(chips[1]->isSelected());
    QTest::mouseClick(chips[0], Qt::LeftButton);
    test::drainEvents();
    EXPECT_EQ(shownText(view), u"Hola"_s);
}

TEST_F(TranslationControls, TheBarHidesWhenAllIsTranslatedAndStartsByItselfOnceAsked) {
    int starts = 0;
    TranslateAllBar bar(u"1"_s, u"treasure_reviews"_s, [&] { ++starts; }, {fake.engine(), store});
    bar.setTexts({u"a"_s, u"b"_s});
    bar.show();
    test::drainEvents();
    EXPECT_FALSE(bar.model().isTranslating()); // no automatic start until asked
    auto* button = bar.findChild<TranslationPillButton*>(u"translateAllButton"_s);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->title(), u"Translate All"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(test::spinUntil([&] { return !bar.model().isTranslating(); }));
    EXPECT_TRUE(bar.isHidden());

    // The host turns automatic start on; new texts then start a run without a press.
    TranslationTextView row(u"c"_s, u"1"_s, {}, {}, {fake.engine(), store});
    bar.setAutoStart(true);
    bar.setTexts({u"a"_s, u"b"_s, u"c"_s});
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(bar.model().isTranslating());
    ASSERT_TRUE(test::spinUntil([&] { return !bar.model().isTranslating(); }));
    EXPECT_EQ(shownText(row), u"en:c"_s); // a row follows what the bar filed
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(bar.isHidden());
}

// Outside text reads in its own script's direction and stands, as every text does, at the window's leading
// edge: an Arabic review in the English window reads right to left from the left edge, and its translation
// and the controls under it stay where the window puts them.
TEST_F(TranslationControls, TheShownTextReadsInItsOwnDirectionAtTheLeadingEdge) {
    TranslationTextView view(u"التطبيق رائع"_s, u"1"_s, u"app_reviews"_s, {}, {fake.engine(), store});
    view.show();
    const auto shown = [&] { return view.findChild<kit::TextView*>(u"translatableText"_s); };
    EXPECT_EQ(shown()->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(shown()->readingDirection(), Qt::RightToLeft);
    auto* button = view.findChild<TranslationPillButton*>(u"translateButton"_s);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->layoutDirection(), Qt::LeftToRight);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(test::spinUntil([&] { return !view.model().isTranslating(); }));
    ASSERT_EQ(shownText(view), u"en:التطبيق رائع"_s);
    EXPECT_EQ(shown()->layoutDirection(), Qt::LeftToRight);
}
