// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/FileWriter.h"
#include "platform/LinkOpener.h"
#include "platform/StorageStatus.h"
#include "tests/support/RunTask.h"
#include "ui/kit/Button.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/FilterChip.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/SegmentedControl.h"
#include "ui/kit/ShareService.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Stepper.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TileButton.h"
#include "ui/kit/Toast.h"
#include "ui/kit/TypedTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tavlin;
using namespace tavlin::kit;

// Drives the kit's controls, menus, sheets and sharing with key, mouse and paint events and checks
// what a user would see or be left with. Queued work is run with test::drainEvents or
// test::spinUntil before an outcome is read, since repaints, banners and alerts may arrive after
// the call that caused them. Colour and direction checks grab a widget into a picture and count
// its pixels with pixelsNear. The theme set by installTheme is shared by the whole process, so
// tests that turn it dark put the light one back at their end.
TEST(Button, ShowsAnAmpersandAsWrittenAndPressesFromTheKeyboard) {
    QWidget window;
    int presses = 0;
    auto* layout = new QVBoxLayout(&window);
    QWidget* built = Button{QStringLiteral("R&D"), [&] { ++presses; }}.build();
    layout->addWidget(built);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The cast is unchecked: it holds only while Button::build returns the KitButton itself and
    // not a widget wrapped around it.
    auto* button = static_cast<KitButton*>(built);
    EXPECT_EQ(button->title(), QStringLiteral("R&D"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("R&D"));
    // Qt makes a shortcut from an ampersand in a button's text(), so "R&D" there would claim
    // Alt+D. The title is kept apart and text() stays empty, which leaves title() and
    // accessibleName() to carry the words.
    EXPECT_TRUE(button->text().isEmpty()) << "no shortcut may be taken from outside text";
    EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus);

    // Alt+D is the shortcut Qt would derive from "R&D". It goes to the window, where a shortcut
    // would be caught, and the count must stay at 0.
    QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
    test::drainEvents();
    EXPECT_EQ(presses, 0);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    // Return ends in its press a moment later, so the test waits for it. Sending Space before that
    // would overlap the two presses, and the total of 2 could no longer be split between the keys.
    ASSERT_TRUE(test::spinUntil([&] { return presses == 1; })) << "the animated click ends in one press";
    QTest::keyClick(button, Qt::Key_Space);
    test::drainEvents();
    EXPECT_EQ(presses, 2);

    // The second flag counts only when the first is true: false gives 0.45 either way, true gives
    // 0.82 or 1.0. EXPECT_EQ compares doubles exactly, so a result reached by arithmetic that
    // rounds differently would fail.
    EXPECT_EQ(prominentOpacity(false, true), 0.45);
    EXPECT_EQ(prominentOpacity(false, false), 0.45);
    EXPECT_EQ(prominentOpacity(true, true), 0.82);
    EXPECT_EQ(prominentOpacity(true, false), 1.0);
}

TEST(Controls, KeyboardMovesSegmentsAndStepsWithinBounds) {
    SegmentedControl segments({QStringLiteral("Free"), QStringLiteral("Paid"), QStringLiteral("Grossing")}, 0,
                              QStringLiteral("Chart"));
    QSignalSpy changed(&segments, &SegmentedControl::selectedChanged);
    // Three presses on three segments starting at 0 go to 1, to 2, and then nowhere: the selection
    // does not wrap round. The press that changes nothing must not emit either, hence two signals
    // for three keys.
    QTest::keyClick(&segments, Qt::Key_Right);
    QTest::keyClick(&segments, Qt::Key_Right);
    QTest::keyClick(&segments, Qt::Key_Right);
    EXPECT_EQ(segments.selected(), 2);
    EXPECT_EQ(changed.count(), 2);
    // Mirrored, the first segment is at the right, so the same Right key now walks back from 2 to
    // 1.
    segments.setLayoutDirection(Qt::RightToLeft);
    QTest::keyClick(&segments, Qt::Key_Right);
    EXPECT_EQ(segments.selected(), 1);

    StepperView stepper(7, 1, 8, QStringLiteral("Requests"));
    // From 7 the first Up reaches the upper bound 8 and the second leaves it there.
    QTest::keyClick(&stepper, Qt::Key_Up);
    QTest::keyClick(&stepper, Qt::Key_Up);
    EXPECT_EQ(stepper.value(), 8);
    // A starting value outside the range is pulled to the nearest bound when the stepper is made:
    // 50 in 1 to 8 becomes 8.
    StepperView outside(50, 1, 8, QStringLiteral("Requests"));
    EXPECT_EQ(outside.value(), 8);

    FilterChipView chip(QStringLiteral("Games"), false);
    chip.setSelected(true);
    EXPECT_TRUE(chip.isSelected());
    EXPECT_EQ(chip.accessibleName(), QStringLiteral("Games"));
}

// In a column narrower than equal segments (a long title in the inspector), the control fits the column
// and each segment keeps room for its own title: a click left of the middle lands on the long title.
TEST(Controls, SegmentsInAShortRoomFitItAndKeepEachTitlesWidth) {
    const QString shortTitle = QStringLiteral("Store");
    const QString longTitle = QStringLiteral("AI Insights & Treasure");
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget column;
        column.setLayoutDirection(direction);
        auto* layout = new QVBoxLayout(&column);
        // With no margins the control is given the column's full width, so the two widths can be
        // compared directly below.
        layout->setContentsMargins({});
        auto* segments = new SegmentedControl({shortTitle, longTitle}, 0, QStringLiteral("Tabs"));
        layout->addWidget(segments);
        const QFontMetrics metrics(toQFont(Font::callout.weighted(QFont::Medium)));
        // The room is worked out from the titles as measured in this font. If the control draws
        // its titles in another one, the 60 px added below no longer describe the space left
        // around them.
        const int titles = metrics.horizontalAdvance(shortTitle) + metrics.horizontalAdvance(longTitle);
        // Guards the premise: the column must be narrower than what the control would like,
        // otherwise equal segments would fit and the clicks would prove nothing about a short
        // room.
        ASSERT_LT(titles + 60, segments->sizeHint().width());
        column.resize(titles + 60, 60);
        column.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
        EXPECT_LE(segments->width(), column.width());
        // Turns a distance from the leading edge into a point on the control. In a control 240 px
        // wide, 40 becomes x = 40 left to right and x = 200 right to left, so the same two clicks
        // serve both directions.
        const auto at = [&](int fromLeadingEdge) {
            const int x =
                direction == Qt::LeftToRight ? fromLeadingEdge : segments->width() - fromLeadingEdge;
            return QPoint(x, segments->height() / 2);
        };
        // Two fifths of the way in is still the first half, which equal segments would give to the
        // short title. Landing on segment 1 shows that the widths follow the titles.
        QTest::mouseClick(segments, Qt::LeftButton, {}, at(segments->width() * 2 / 5));
        EXPECT_EQ(segments->selected(), 1) << int(direction);
        // The middle of the short title, with 12 px allowed for the padding before it, has to
        // select the first segment again. That also shows the long title did not squeeze it away.
        QTest::mouseClick(segments, Qt::LeftButton, {}, at(metrics.horizontalAdvance(shortTitle) / 2 + 12));
        EXPECT_EQ(segments->selected(), 0) << int(direction);
    }
}

TEST(Appearance, SwitchingRepaintsTheSameWidgetsWithTheOtherValues) {
    installTheme(Appearance::light);
    QWidget window;
    auto* text = new TextView(QStringLiteral("Rank"), {.color = Color::textSecondary}, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // QColor::rgb() carries an opaque alpha in its top byte; the mask drops it so that the plain
    // red, green and blue value can be compared.
    EXPECT_EQ(color(text, Color::background).rgb() & 0xFFFFFF, 0xF5F6F8u);
    // The switch is made while the widget is on screen. The new look reaches it through queued
    // events, so they are run before the colour is read again.
    applyAppearance(Appearance::dark);
    test::drainEvents();
    EXPECT_EQ(appearanceOf(text), Appearance::dark);
    EXPECT_EQ(color(text, Color::background).rgb() & 0xFFFFFF, 0x0B0C0Eu);
    // The same pointer is found after the switch, so the widget was repainted and not replaced by
    // a new one, which would have lost its state.
    EXPECT_EQ(window.findChild<TextView*>(), text);
    applyAppearance(Appearance::light);
}

namespace {
// How many pixels of `rect` in `image` are close to `ink`.
int pixelsNear(const QImage& image, const QRect& rect, const QColor& ink) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Nearness is the sum of the three channel differences, under 40. For an ink of (200,
            // 50, 50), a pixel of (210, 60, 60) differs by 30 and counts, while (220, 60, 60)
            // differs by 40 and does not. The slack takes in lightly blended glyph edges without
            // reaching a clearly different colour.
            if (std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                    std::abs(pixel.blue() - ink.blue()) <
                40)
                ++count;
        }
    return count;
}
} // namespace

TEST(Menu, ADestructiveItemReadsInTheDangerColourInBothLooks) {
    for (const Appearance look : {Appearance::light, Appearance::dark}) {
        installTheme(look);
        QMenu menu;
        // Two items without a separator, so the menu's actions() list has Rename at 0 and Delete
        // at 1. The checks below rely on those positions.
        addMenuItems(menu,
                     {{.title = QStringLiteral("Rename"), .symbol = std::nullopt, .action = [] {}},
                      {.title = QStringLiteral("Delete"),
                       .symbol = std::nullopt,
                       .action = [] {},
                       .destructive = true}},
                     &menu);
        // popup() returns at once, where exec() would block the test until the menu was dismissed.
        menu.popup({0, 0});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        const QImage shot = menu.grab().toImage();
        const QColor danger = color(&menu, Color::danger);
        const QList<QAction*> actions = menu.actions();
        EXPECT_TRUE(isDestructive(actions[1]));
        EXPECT_FALSE(isDestructive(actions[0]));
        // Both rows are looked at: none of the danger colour in the ordinary one and more than 10
        // pixels of it in the other. This catches a colour applied to the whole menu as well as
        // one never applied. The second threshold is low because smoothed letters hold few pixels
        // of the pure colour.
        EXPECT_EQ(pixelsNear(shot, menu.actionGeometry(actions[0]), danger), 0);
        EXPECT_GT(pixelsNear(shot, menu.actionGeometry(actions[1]), danger), 10);
        menu.close();
    }
    // The loop ends on the dark look, which would otherwise carry over into the tests that run
    // after this one.
    installTheme(Appearance::light);
}

TEST(SymbolView, ANewColourRoleIsDrawnInThatRoleAndNotInWhite) {
    installTheme(Appearance::light);
    QWidget window;
    window.resize(60, 60);
    auto* star = new SymbolView("star.fill", 24, Color::accent, &window);
    star->resize(24, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A fixed tint goes on first and a colour role after it. The role must replace the tint; if
    // the tint were kept, the star would stay red and hold no pixels of the secondary text colour.
    star->setTint(QColor(Qt::red));
    star->setColor(Color::textSecondary); // back to a role, as the detail screen's star does
    const QImage shot = star->grab().toImage();
    EXPECT_GT(pixelsNear(shot, shot.rect(), color(star, Color::textSecondary)), 10);
}

// A symbol that points (a back or disclosure chevron, a forward arrow) points the way the text reads,
// on its own (its exact mirror image) and on a button alike; a symbol with no direction stays as it is
// drawn.
TEST(SymbolView, PointingSymbolsTurnWithTheReadingDirection) {
    installTheme(Appearance::light);
    // Three ways to show one symbol: alone, on a tile button and on a secondary button with an
    // empty title. The index is used below, where 0 means the symbol on its own.
    const std::function<QWidget*(Symbol)> builders[] = {
        [](Symbol symbol) { return new SymbolView{symbol, 24, Color::textPrimary}; },
        [](Symbol symbol) { return TileButton{symbol, QStringLiteral("Back"), [] {}}.build(); },
        [](Symbol symbol) { return Button{QString(), [] {}, ButtonKind::secondary}.symbol(symbol).build(); },
    };
    for (std::size_t kind = 0; kind < std::size(builders); ++kind) {
        const auto drawn = [&](Symbol symbol, Qt::LayoutDirection direction) {
            // The widget is built without a parent, so the pointer owns it and frees it once the
            // picture is taken.
            const std::unique_ptr<QWidget> view(builders[kind](symbol));
            view->setLayoutDirection(direction);
            // The widget is never shown, so no layout gives it a size. It takes its preferred one
            // here, and both directions are drawn at equal size and can be compared.
            view->resize(view->sizeHint());
            return view->grab().toImage();
        };
        for (const Symbol pointing :
             {Symbol("chevron.left"), Symbol("chevron.right"), Symbol("arrow.right")}) {
            const QImage leftToRight = drawn(pointing, Qt::LeftToRight);
            EXPECT_NE(drawn(pointing, Qt::RightToLeft), leftToRight)
                << pointing.name().toStdString() << " on widget " << kind;
            // Only the bare symbol has to be the exact mirror image, flipped horizontally and not
            // vertically. On the buttons it is enough that the two directions differ.
            if (kind == 0)
                EXPECT_EQ(drawn(pointing, Qt::RightToLeft), leftToRight.mirrored(true, false));
        }
        // Equality covers the whole picture, so on the buttons the surface around the star must
        // also look the same in both directions.
        EXPECT_EQ(drawn("star.fill", Qt::RightToLeft), drawn("star.fill", Qt::LeftToRight)) << kind;
    }
}

// What the user types, or a chip fills in, starts from its own direction's edge in a window of either
// direction: an Arabic idea at the right, an English one at the left; the placeholder of an empty box stands
// at the window's leading edge inside the text's margin.
TEST(TypedText, StartsFromTheEdgeOfItsOwnDirection) {
    installTheme(Appearance::light);
    const QString arabic = QStringLiteral("تطبيق لتتبع العادات اليومية.");
    const QString english = QStringLiteral("A habit tracker for night shifts.");
    // Each text is tried in both window directions with the same expected side. The pairs show
    // that the side follows the text and not the window.
    const struct {
        Qt::LayoutDirection window;
        QString text;
        bool atRight;
    } cases[] = {
        {Qt::RightToLeft, arabic, true},
        {Qt::RightToLeft, english, false},
        {Qt::LeftToRight, arabic, true},
        {Qt::LeftToRight, english, false},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setLayoutDirection(c.window);
        auto* editor = new TypedTextBox(QString(), &window);
        // The box must be wide enough for each sentence to fit inside one half, since ink that
        // crosses the middle breaks the zero expected of the other half.
        editor->resize(400, 80);
        editor->setPlainText(c.text);
        const QImage shot = editor->viewport()->grab().toImage();
        const QColor ink = editor->palette().color(QPalette::Text);
        // The right half takes the remainder of an odd width: 399 splits into 199 and 200. No
        // column is left out or counted twice.
        const int half = shot.width() / 2;
        const int left = pixelsNear(shot, QRect(0, 0, half, shot.height()), ink);
        const int right = pixelsNear(shot, QRect(half, 0, shot.width() - half, shot.height()), ink);
        EXPECT_GT(c.atRight ? right : left, 5) << c.text.toStdString() << " window " << int(c.window);
        // The far half must hold no ink at all. A mere majority on the right side would also pass
        // for a text set in the centre.
        EXPECT_EQ(c.atRight ? left : right, 0) << c.text.toStdString() << " window " << int(c.window);
    }
}

TEST(TypedText, APlaceholderKeepsTheMarginOfTheTextOnEitherSide) {
    installTheme(Appearance::light);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget window;
        window.setLayoutDirection(direction);
        auto* editor =
            new TypedTextBox(QStringLiteral("صف سوقًا، أو الصق رابط App Store، أو اذكر منافسًا."), &window);
        editor->resize(400, 80);
        const QImage shot = editor->viewport()->grab().toImage();
        const QColor ink = editor->palette().color(QPalette::PlaceholderText);
        // The margin is read from the document, where typed text gets it, so the placeholder is
        // held to the same inset even if that value changes.
        const int margin = int(editor->document()->documentMargin());
        const int width = shot.width();
        EXPECT_GT(pixelsNear(shot, shot.rect(), ink), 20) << int(direction);
        // Both margins are checked in both directions. A placeholder placed from the wrong edge,
        // or too long for its line, would leave ink in one of them.
        EXPECT_EQ(pixelsNear(shot, QRect(0, 0, margin, shot.height()), ink), 0) << int(direction);
        EXPECT_EQ(pixelsNear(shot, QRect(width - margin, 0, margin, shot.height()), ink), 0)
            << int(direction);
        // The leading half is the right one in a right-to-left window. It begins at width / 2 and
        // takes the odd column, so it always reaches the picture's edge.
        const QRect leadingHalf = direction == Qt::RightToLeft
                                      ? QRect(width / 2, 0, width - width / 2, shot.height())
                                      : QRect(0, 0, width / 2, shot.height());
        EXPECT_GT(pixelsNear(shot, leadingHalf, ink), 20) << int(direction);
    }
    // This direction belongs to the whole application, so it is left at left to right for the
    // tests that follow.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(ItemViews, ASelectedRowGetsNoDesktopHighlightUnderWhatItsDelegatePaints) {
    installTheme(Appearance::dark);
    QStandardItemModel model(3, 2);
    QTableView table;
    table.setModel(&model);
    // Like the program's delegates, it paints its cells itself, over whatever the view drew first.
    struct OwnRows : QStyledItemDelegate {
        using QStyledItemDelegate::QStyledItemDelegate;
        // Painting nothing leaves in view whatever the table itself drew for the row, such as a
        // highlight that a real delegate would cover only in part.
        void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
    };
    // A view does not take ownership of its delegate. The table is made its parent so that it is
    // deleted with the table.
    table.setItemDelegate(new OwnRows(&table));
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.resize(300, 200);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    table.selectRow(1);
    test::drainEvents();
    const QImage shot = table.viewport()->grab().toImage();
    // The row spans two columns and visualRect gives one cell, so the two cells are joined. The
    // area is then drawn in by 2 px per side to leave out grid lines and edges.
    const QRect row = table.visualRect(model.index(1, 0)).united(table.visualRect(model.index(1, 1)));
    EXPECT_EQ(pixelsNear(shot, row.adjusted(2, 2, -2, -2), color(&table, Color::accentFill)), 0);
    installTheme(Appearance::light);
}

TEST(Sheet, KeepsTabInsideAndClosesOnEscape) {
    QWidget window;
    window.resize(800, 600);
    auto* behind = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    // Keyboard focus is real only in an active window, so being exposed would not be enough for
    // the focus checks here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The field has the focus before the sheet opens, which makes it the place the focus must
    // return to at the end.
    behind->setFocus();

    Sheet* sheet = Sheet::present(
        &window, {}, Column{{}, Button{QStringLiteral("One"), {}}, Button{QStringLiteral("Two"), {}}});
    QSignalSpy closed(sheet, &Sheet::closed);
    test::drainEvents();
    // Five Tabs are more than the two buttons handed to the sheet, so the focus has to come round
    // again and not slip out to the field behind. Each key goes to whatever holds the focus at
    // that moment.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(sheet->isAncestorOf(QApplication::focusWidget()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Closing is announced once. The sheet is not touched after this, since it may be gone by
    // then.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), behind);
}

TEST(Alert, AButtonClosesTheAlertThenActs) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    bool removed = false;
    // A QPointer turns null when its object is deleted, which lets the last check ask whether the
    // alert is really gone.
    QPointer<Sheet> alert =
        Alert::present(&window, QStringLiteral("Delete?"), QStringLiteral("It goes for good."),
                       {{QStringLiteral("Cancel"), AlertRole::cancel},
                        {QStringLiteral("Delete"), AlertRole::destructive, [&] { removed = true; }}});
    const auto buttons = alert->findChildren<KitButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // The buttons are found in the order they were listed, so index 1 is Delete, the one with an
    // action.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    // Qt holds back deleteLater() until control returns to an event loop. The test body runs in
    // none, so these deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(removed);
    EXPECT_TRUE(alert.isNull());
}

// A box and a text measured from the leading edge land once at the right side in a mirrored layout, whatever
// direction the painter itself runs in (a widget's own painter runs right to left on screen, a picture of
// it does not).
TEST(LeadingEdge, PlacesBoxesAndTextsOnceWhateverThePainterRuns) {
    const QRectF bounds(0, 0, 200, 20);
    const LeadingEdge ltr(bounds, Qt::LeftToRight);
    const LeadingEdge rtl(bounds, Qt::RightToLeft);
    EXPECT_EQ(ltr.place(QRectF(10, 2, 30, 16)), QRectF(10, 2, 30, 16));
    // Mirroring keeps the size and moves the box: 200 - 10 - 30 = 160. A single x has no width to
    // subtract, so 10 becomes 190 below.
    EXPECT_EQ(rtl.place(QRectF(10, 2, 30, 16)), QRectF(160, 2, 30, 16));
    EXPECT_EQ(rtl.x(10), 190);
    EXPECT_EQ(rtl.place(QMargins(24, 0, 0, 0)), QMargins(0, 0, 24, 0));
    // step() says where an arrow key leads in reading order: 1 forward, -1 back, and 0 for a key
    // that is not horizontal.
    EXPECT_EQ(ltr.step(Qt::Key_Right), 1);
    EXPECT_EQ(rtl.step(Qt::Key_Right), -1);
    EXPECT_EQ(rtl.step(Qt::Key_Left), 1);
    EXPECT_EQ(rtl.step(Qt::Key_Up), 0);

    // Gives the first and last column holding a pixel darker than mid grey. With no ink at all it
    // returns 200 and -1.
    const auto inkSpan = [&](const LeadingEdge& edge, Qt::LayoutDirection painterDirection,
                             Qt::Alignment side) {
        QImage image(200, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the pixels are read, so the drawing is
            // complete.
            QPainter painter(&image);
            painter.setLayoutDirection(painterDirection);
            painter.setPen(Qt::black);
            edge.drawText(painter, bounds, side | Qt::AlignVCenter, QStringLiteral("Rank"));
        }
        int first = image.width(), last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    for (const Qt::LayoutDirection painterDirection :
         {Qt::LeftToRight, Qt::RightToLeft, Qt::LayoutDirectionAuto}) {
        // Columns run from 0 to 199, so "under 5" means at the left edge and "over 194" at the
        // right. If the painter's direction mirrored the text a second time, the right-to-left
        // leading text would land back at the left.
        EXPECT_LT(inkSpan(ltr, painterDirection, Qt::AlignLeading).first, 5) << int(painterDirection);
        EXPECT_GT(inkSpan(rtl, painterDirection, Qt::AlignLeading).second, 194) << int(painterDirection);
        EXPECT_LT(inkSpan(rtl, painterDirection, Qt::AlignTrailing).first, 5) << int(painterDirection);
    }
}

// A button's menu opens just under it, or above it at the bottom of the screen, lined up with its leading
// edge: the left one, or the right one in a right-to-left layout.
TEST(Menu, OpensUnderItsButtonAtTheLeadingEdgeInEitherDirection) {
    const int screenBottom = QGuiApplication::primaryScreen()->availableGeometry().bottom();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
        for (const int windowTop : {40, screenBottom - 60}) {
            QWidget window;
            window.setLayoutDirection(direction);
            // With the lower of the two tops, the window's 60 px end at the bottom of the screen.
            // The button ends 50 px down the window, which leaves about 10 px under it, too little
            // for a menu of two items.
            window.setGeometry(40, windowTop, 500, 60);
            auto* button = new QWidget(&window);
            button->setGeometry(200, 20, 120, 30);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            popUpMenuUnder(button, {{QStringLiteral("Clear All Reports"), std::nullopt, [] {}},
                                    {QStringLiteral("Export"), std::nullopt, [] {}}});
            auto* menu = button->findChild<QMenu*>();
            ASSERT_TRUE(menu && menu->isVisible());
            // QRect::bottom() is the last row inside, hence the + 1 before the 4 px gap. For a
            // window at 40 the button covers rows 60 to 89 and the menu starts at 94. Above the
            // button the same gap is counted from its top.
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (windowTop == 40)
                EXPECT_EQ(menu->geometry().top(), at.bottom() + 1 + 4) << int(direction);
            else
                EXPECT_EQ(menu->geometry().bottom() + 1, at.top() - 4) << int(direction);
            if (direction == Qt::LeftToRight)
                EXPECT_EQ(menu->geometry().left(), at.left());
            else
                EXPECT_EQ(menu->geometry().right(), at.right());
            menu->close();
        }
}

TEST(ShareService, OffersWhatSuitsEachKindOfItem) {
    const LinkOpener links;
    StorageStatus storage;
    FileWriter files{storage};
    const ShareService share(links, files);
    QWidget window;
    const auto titles = [&](const std::vector<ShareItem>& items) {
        // The caller owns the menu that menuFor returns, so it is deleted at the end of each call
        // and does not pile up in the window.
        std::unique_ptr<QMenu> menu(share.menuFor(items, &window));
        QStringList shown;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                shown << action->text();
        return shown;
    };
    // A file's menu begins with its name and offers its path to copy. Links and texts have no such
    // heading and just open or copy.
    EXPECT_EQ(titles({ShareItem::file(QStringLiteral("/tmp/report.pdf"))}),
              (QStringList{QStringLiteral("report.pdf"), QStringLiteral("Open"), QStringLiteral("Save As…"),
                           QStringLiteral("Show in Folder"), QStringLiteral("Copy Path")}));
    EXPECT_EQ(titles({ShareItem::link(QStringLiteral("https://tavlin.example/app"))}),
              (QStringList{QStringLiteral("Open"), QStringLiteral("Copy")}));
    EXPECT_EQ(titles({ShareItem::text(QStringLiteral("A brief"))}),
              (QStringList{QStringLiteral("Open"), QStringLiteral("Copy")}));
    // Nothing to share, or nowhere to show it: nothing happens.
    share.present({});
    share.present({ShareItem::text(QStringLiteral("A brief"))});
    // Neither call may leave a menu behind: the first had no items, the second had an item but the
    // service was given no window to show it in.
    EXPECT_EQ(window.findChild<QMenu*>(), nullptr);
}

TEST(ShareService, NamesTheFileConfirmsACopyAndSaysWhenNothingCouldOpenIt) {
    const LinkOpener links;
    StorageStatus storage;
    FileWriter files{storage};
    const ShareService share(links, files);
    QWidget window;
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The test never creates this file. The menu is still offered, and the failure comes out when
    // Open is chosen.
    const QString missing = QDir::tempPath() + QStringLiteral("/kit-share-missing-report.pdf");
    std::unique_ptr<QMenu> menu(share.menuFor({ShareItem::file(missing)}, &window));
    // Finds an entry by its exact title and gives null when there is none. The file name is
    // checked for null before it is used.
    const auto action = [&](const QString& title) {
        for (QAction* candidate : menu->actions())
            if (candidate->text() == title)
                return candidate;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(action(QStringLiteral("kit-share-missing-report.pdf")), nullptr);
    // The name is a heading and not a command, so it is shown disabled.
    EXPECT_FALSE(action(QStringLiteral("kit-share-missing-report.pdf"))->isEnabled());

    action(QStringLiteral("Copy Path"))->trigger();
    test::drainEvents();
    auto* banner = window.findChild<ToastBanner*>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->message(), QStringLiteral("Copied to clipboard"));

    action(QStringLiteral("Open"))->trigger();
    test::drainEvents();
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("alert")), nullptr) << "an open that failed says so";
}

// Where no browser can be started, a link says so and offers its address to copy, whichever control
// opened it; an address the desktop took, or one that is not a web address, shows nothing.
TEST(ShareService, ALinkNoBrowserCouldOpenShowsItsAddressToCopy) {
    // Captured by reference, so the test can change the opener's answer between calls without
    // making a new LinkOpener.
    bool browser = false;
    LinkOpener links{[&](const QUrl&) { return browser; }};
    QWidget window;
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // From here on, a link that fails to open through this LinkOpener is reported in the window,
    // so the calls below need no widget of their own.
    showUnopenedLinks(links, &window);
    const auto alert = [&] { return window.findChild<QWidget*>(QStringLiteral("alert")); };

    // Two cases that must stay silent: a web address the opener accepted, and a file address that
    // is refused for not being a web address. The return value alone tells them apart.
    browser = true;
    EXPECT_TRUE(links.openWebAddress(QStringLiteral("https://tavlin.example/terms")));
    EXPECT_FALSE(links.openWebAddress(QStringLiteral("file:///etc/passwd")));
    test::drainEvents();
    EXPECT_EQ(alert(), nullptr);

    browser = false;
    EXPECT_FALSE(links.openWebAddress(QStringLiteral("https://tavlin.example/terms")));
    test::drainEvents();
    ASSERT_NE(alert(), nullptr);
    // The address may stand in any of the alert's texts, so they are all gathered and searched
    // together.
    QStringList texts;
    for (const auto* text : alert()->findChildren<TextView*>())
        texts << text->text();
    EXPECT_TRUE(texts.join(u'\n').contains(u"https://tavlin.example/terms"))
        << texts.join(u" | ").toStdString();
    KitButton* copy = nullptr;
    for (auto* button : alert()->findChildren<KitButton*>())
        if (button->title() == u"Copy Address")
            copy = button;
    ASSERT_NE(copy, nullptr);
    QTest::mouseClick(copy, Qt::LeftButton);
    test::drainEvents();
    // The clipboard gets the bare address, without the words that surround it in the alert.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"https://tavlin.example/terms");
}

TEST(ShareService, SaveAsCopiesWholeOrLeavesTheOldFileAndSaysWhy) {
    const LinkOpener links;
    StorageStatus storage;
    FileWriter files{storage};
    const ShareService share(links, files);
    // The process id in the name keeps two test runs at the same time out of each other's folder.
    const QString folder = QDir::tempPath() + QStringLiteral("/kit-share-") +
                           QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    const QString source = folder + QStringLiteral("/report.pdf");
    const QString target = folder + QStringLiteral("/chosen.pdf");
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("earlier");
    kept.close();

    // The source does not exist yet. The copy must fail with a reason and leave the target as it
    // was, so the target cannot be emptied before the source is known to be readable.
    const auto missing = test::runTask(share.copyExport(source, target));
    ASSERT_FALSE(missing);
    EXPECT_FALSE(missing.error().isEmpty());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
    kept.close();

    QFile made(source);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.write("%PDF-1.7 report");
    made.close();
    // The same call with a source in place now replaces the whole content: nothing of "earlier"
    // may remain in front of or after the new bytes.
    EXPECT_TRUE(test::runTask(share.copyExport(source, target)));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("%PDF-1.7 report"));
    kept.close();

    // A folder that cannot be written to is a failure, never a success.
    EXPECT_FALSE(test::runTask(share.copyExport(source, QStringLiteral("/proc/kit-cannot-write.pdf"))));
    // Removes the source and the target together with the folder made for this run.
    QDir(folder).removeRecursively();
}
