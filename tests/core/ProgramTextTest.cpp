// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/ProgramText.h"

#include "core/Format.h"
#include "core/InterfaceLocale.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

const QChar lri(0x2066);
const QChar rli(0x2067);
const QChar fsi(0x2068);
const QChar pdi(0x2069);

QString held(QChar isolate, const QString& text) {
    return isolate + text + pdi;
}

} // namespace

// Most letters decide, a Latin name at the start of an Arabic sentence included; a tie goes to the first
// letter; a flag is no letter, and what an isolate holds is not counted.
TEST(ProgramText, AnOutsideTextReadsInTheDirectionMostOfItsLettersHave) {
    const struct {
        QString text;
        std::optional<Qt::LayoutDirection> direction;
    } cases[] = {
        {QStringLiteral("Prism Notes يحتاج إلى مزامنة أسرع."), Qt::RightToLeft},
        {QStringLiteral("Great app, but the widget shows مرحبا."), Qt::LeftToRight},
        {QStringLiteral("ab دج"), Qt::LeftToRight},
        {QStringLiteral("دج ab"), Qt::RightToLeft},
        {QStringLiteral("🇸🇦 #1"), std::nullopt},
        {QStringLiteral("🇸🇦 الكتب"), Qt::RightToLeft},
        {QStringLiteral("الأكثر: ") + held(lri, QStringLiteral("Prism Trips Pro Max")), Qt::RightToLeft},
        {QStringLiteral("4.5 · 1,234"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(letterDirection(c.text), c.direction) << c.text.toStdString();
}

// An outside value is held apart only where its letters run against the interface (or, right to left, where
// a flag or a figure stands alone), so English lines of an English window stay as they were.
TEST(ProgramText, AnOutsideValueIsHeldApartWhereItRunsAgainstTheInterface) {
    const QString latin = QStringLiteral("Night Owl Tools");
    const QString arabic = QStringLiteral("أدوات");
    {
        PinnedInterfaceLanguage english(QStringLiteral("en"));
        EXPECT_EQ(ProgramText::value(latin).text(), latin);
        EXPECT_EQ(ProgramText::value(arabic).text(), held(rli, arabic));
        EXPECT_EQ(joined({QStringLiteral("US"), latin, u"#12"}, u" · ").text(),
                  QStringLiteral("US · Night Owl Tools · #12"));
        EXPECT_EQ(flagLed(QStringLiteral("🇺🇸"), QStringLiteral("US")).text(),
                  QStringLiteral("🇺🇸 ") + held(fsi, QStringLiteral("US")));
    }
    PinnedInterfaceLanguage arabicInterface(QStringLiteral("ar"));
    EXPECT_EQ(ProgramText::value(latin).text(), held(lri, latin));
    EXPECT_EQ(ProgramText::value(arabic).text(), arabic);
    EXPECT_EQ(ProgramText::value(QStringLiteral("#12")).text(), held(lri, QStringLiteral("#12")));
    EXPECT_EQ(flagLed(QStringLiteral("🇸🇦"), QStringLiteral("#1")).text(),
              held(lri, QStringLiteral("🇸🇦")) + u' ' + held(fsi, QStringLiteral("#1")));
    EXPECT_EQ(flagLed(QString(), QStringLiteral("XK")).text(), held(lri, QStringLiteral("XK")));
    // The program's own Latin words stand apart from the count after them in a join.
    EXPECT_EQ(joined({ProgramText::own(QStringLiteral("HACKER NEWS")),
                      ProgramText::own(QStringLiteral("412 نقطة"))},
                     u" · ")
                  .text(),
              held(rli, QStringLiteral("HACKER NEWS")) + QStringLiteral(" · 412 نقطة"));
    // A format holds its outside values and its ranks; its plain form is what a screen reader gets.
    const ProgramText line = formatLocalized(u"الأكثر صعودًا: %@ #%d", QStringLiteral("Prism Trips"), 4);
    EXPECT_EQ(line.text(), QStringLiteral("الأكثر صعودًا: ") + held(lri, QStringLiteral("Prism Trips")) +
                               u' ' + held(lri, QStringLiteral("#4")));
    EXPECT_EQ(line.plain(), QStringLiteral("الأكثر صعودًا: Prism Trips #4"));
}
