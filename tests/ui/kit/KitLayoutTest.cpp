// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/RunTask.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/SearchField.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

using namespace tavlin;
using namespace tavlin::kit;

namespace {

// Checks the kit's layouts, texts and page containers by their geometry and by the pixels they
// draw. A description such as Column, Row or Text becomes a widget through build(), and the test
// owns that widget until a window or layout takes it. Most checks then set a width, run queued
// layout with test::drainEvents, and read heightForWidth, geometry or a rendered picture. Later
// tests follow state over time: Bound replaces its content when its value changes and carries
// focus, text and scrolling over, and NavigationStack hands the focus back on return.
const QString longText = QStringLiteral(
    "A research tool that watches the public store data of many regions and turns it into decisions about "
    "what to build, from rankings and their movements to reviews mined on the device.");

} // namespace

TEST(HeightForWidth, WrappedTextGrowsTallerThroughNestedRowsColumnsAndCards) {
    std::unique_ptr<QWidget> page(
        Column{{.spacing = 8},
               Card{Row{{.spacing = 12}, SymbolIcon{"star.fill", 14}, Column{Text{longText, Font::body}}}}}
            .build());
    // Each level from the text up to the page has to pass on that its height depends on its width.
    // If one did not, the page would answer with a fixed height and cut the text off.
    ASSERT_TRUE(page->hasHeightForWidth());
    const int narrow = page->heightForWidth(240);
    const int wide = page->heightForWidth(900);
    EXPECT_GT(narrow, wide);
    // More than three body lines at 240 px shows that the wrapped text's own height arrives at the
    // page, and not just padding and icon.
    EXPECT_GT(narrow, 3 * QFontMetrics(toQFont(Font::body)).height());
}

TEST(HeightForWidth, LinesCutTheHeightAndOneLineNeverWraps) {
    TextView three(longText, {.maxLines = 3});
    TextView one(longText, {.maxLines = 1});
    const int line = QFontMetrics(toQFont(Font::body)).height();
    // At 120 px the text needs far more than three lines, so the limit decides and the height is
    // exactly three of them.
    EXPECT_EQ(three.heightForWidth(120), 3 * line);
    // A single line has the same height at any width, so it does not take part in height-for-width
    // layout at all.
    EXPECT_FALSE(one.hasHeightForWidth());
    EXPECT_EQ(one.sizeHint().height(), line);
    // The minimum is narrower than the full line, so a narrow parent can shrink the text without
    // being forced wider.
    EXPECT_LT(one.minimumSizeHint().width(), one.sizeHint().width());
}

TEST(HeightForWidth, ATextGivenTheWidthItAskedForStaysOnOneLine) {
    for (const FontSpec font : {Font::rowTitle, Font::body, Font::headline, Font::micro})
        for (const QString& text :
             {QStringLiteral("What reviewers ask for"), QStringLiteral("Market snapshot"),
              QStringLiteral("Feature roadmap & evolution")}) {
            const TextView view(text, {.font = font});
            // The text asks for a width and must then fit in it. Glyph advances can be fractions,
            // and a hint rounded down would push the last word onto a second line.
            EXPECT_EQ(view.heightForWidth(view.sizeHint().width()), view.sizeHint().height())
                << text.toStdString() << " at " << font.size;
            EXPECT_EQ(view.sizeHint().height(), QFontMetrics(toQFont(font)).height());
        }
}

TEST(HeightForWidth, WholeWordsBreakOnlyBetweenWordsInEveryScript) {
    const QFontMetrics metrics(toQFont(Font::body));
    const int line = metrics.height();
    // Narrower than the long word, wider than the short one.
    const int width = metrics.horizontalAdvance(QStringLiteral("representati"));
    const QString title = QStringLiteral("Rival representative");
    // At this width "Rival" fits and "representative" does not. Whole words give two lines, with
    // the long word running past the width. The default breaks inside it and gives three: "Rival",
    // the part that fits, and the rest.
    EXPECT_EQ(TextView(title, {.wholeWords = true}).heightForWidth(width), 2 * line);
    EXPECT_EQ(TextView(title).heightForWidth(width), 3 * line) << "the default breaks inside the word";
    // Scripts without spaces still break where their lines may.
    const TextView japanese(QStringLiteral("競合アプリの代表的なレビューを集める"), {.wholeWords = true});
    // Whole words must not mean "break only at spaces": this text has none and would otherwise
    // stay on one line however narrow the room.
    EXPECT_GT(japanese.heightForWidth(width), line);
}

TEST(HeightForWidth, ANewTextIsMeasuredAgainAtAWidthAlreadyAsked) {
    TextView view(QStringLiteral("Short"));
    const int line = view.heightForWidth(120);
    // Asking again for 120 px must give the same answer. It also sets up the next step, where a
    // height remembered for that width would be wrong.
    EXPECT_EQ(view.heightForWidth(120), line);
    view.setText(longText);
    // Had the one-line height been kept for 120 px, the new long text would be cut to it. The
    // shorter text after it checks the way back down.
    EXPECT_GT(view.heightForWidth(120), 3 * line);
    view.setText(QStringLiteral("Short again"));
    EXPECT_EQ(view.heightForWidth(120), line);
}

namespace {

// Leaves the view resized to the given width and the height it needs there. The picture starts
// fully transparent and the empty flags leave out the window background, so any pixel with alpha
// is ink.
QImage painted(TextView& view, int width) {
    view.resize(width, view.heightForWidth(width));
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image, {}, {}, QWidget::RenderFlags()); // the text alone, without a window's background
    return image;
}

// Any trace of alpha counts, even the faint edge of a smoothed glyph. An image without pixels is
// blank.
bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

// Reviews come as paragraphs with blank lines between them: each line, whatever ended the one before,
// is drawn exactly where a line of its own would be.
TEST(TextPaint, LinesAfterALineBreakOrABlankLineSitOnTheirOwnPitch) {
    const QString line = QStringLiteral("Jag ñ Qy, 1,90Go");
    // A mark is a start and a length. The line has 16 characters and two line breaks follow, so
    // the second mark starts at 16 + 2 = 18, the first letter of the third line.
    const struct {
        const char* name;
        TextLook look;
    } looks[] = {
        {"plain", {}},
        {"marked", {.marks = {{0, 3}, {int(line.size()) + 2, 3}}}},
        {"highlighted", {.highlight = QStringLiteral("ñ")}},
        {"trailing", {.alignment = Qt::AlignTrailing}},
    };
    constexpr int width = 300;
    for (const auto& [name, look] : looks) {
        // The single line gets the first mark alone, as the second would begin past its end. It
        // then matches both the first and the third line of the longer text, which are each marked
        // on their first three letters.
        TextLook first = look;
        first.marks = {{0, 3}};
        // The comparison is made through string_view so that the letters are compared and not the
        // addresses of two literals.
        TextView one(line, name == std::string_view("marked") ? first : look);
        TextView three(line + QStringLiteral("\n\n") + line, look);
        const int pitch = one.heightForWidth(width);
        const QImage single = painted(one, width);
        const QImage paragraphs = painted(three, width);
        // The blank line takes a full pitch like the others, so three lines are exactly three
        // times as high as one.
        ASSERT_EQ(paragraphs.height(), 3 * pitch) << name;
        EXPECT_FALSE(blank(single)) << name;
        EXPECT_EQ(paragraphs.copy(0, 0, width, pitch), single) << name;
        // A highlight's box may reach a pixel past its line; the blank line holds nothing else.
        EXPECT_TRUE(blank(paragraphs.copy(0, pitch + 1, width, pitch - 2))) << name;
        // The third line begins at twice the pitch and must match the single line pixel for pixel.
        // An error that built up from line to line would show here.
        EXPECT_EQ(paragraphs.copy(0, 2 * pitch, width, pitch), single) << name;
    }
}

// Extra spacing between lines, as review bodies have it, moves each line down by it and adds nothing after
// the last.
TEST(TextPaint, LineSpacingSitsBetweenLinesOnly) {
    const QString line = QStringLiteral("Jag ñ Qy, 1,90Go");
    constexpr int width = 300;
    TextView one(line);
    TextView spaced(line + QStringLiteral("\n") + line, {.lineSpacing = 3});
    const int pitch = one.heightForWidth(width);
    const QImage single = painted(one, width);
    const QImage two = painted(spaced, width);
    // Two lines have one gap. With a pitch of 20 the height is 43 and not 46, and the second line
    // is drawn from row 23.
    ASSERT_EQ(two.height(), 2 * pitch + 3);
    EXPECT_EQ(spaced.sizeHint().height(), 2 * pitch + 3);
    EXPECT_EQ(two.copy(0, 0, width, pitch), single);
    EXPECT_EQ(two.copy(0, pitch + 3, width, pitch), single);
}

// Outside text stands at the window's leading edge whatever its script, as the interface's own texts do:
// an Arabic review at the left of an English window, an English one at the right of an Arabic window.
TEST(TextPaint, OutsideTextStandsAtTheWindowsLeadingEdge) {
    constexpr int width = 400;
    // Gives the first and last column with any ink. A view that drew nothing gives the width and
    // -1, which the check that first is below last turns into a failure.
    const auto inkSpan = [](const QImage& image) {
        int first = image.width();
        int last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    const QString arabic = QStringLiteral("التطبيق رائع جدا");
    const QString english = QStringLiteral("Great app");
    // Both scripts are tried in both window directions, and the expected side depends on the
    // window alone.
    const struct {
        Qt::LayoutDirection window;
        QString text;
        bool atRight;
    } cases[] = {
        {Qt::LeftToRight, arabic, false},
        {Qt::RightToLeft, english, true},
        {Qt::LeftToRight, english, false},
        {Qt::RightToLeft, arabic, true},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setLayoutDirection(c.window);
        Text text{c.text};
        QWidget* built = text.lines(1).build();
        // The parent is given after the text was built, so the view has to take its direction from
        // the window it ends up in and not from the moment it was made.
        built->setParent(&window);
        auto* view = static_cast<TextView*>(built);
        const auto [first, last] = inkSpan(painted(*view, width));
        ASSERT_LT(first, last) << c.text.toStdString();
        // Each text is shorter than half of the 400 px, so all its ink must lie on one side of the
        // middle.
        if (c.atRight)
            EXPECT_GT(first, width / 2) << c.text.toStdString();
        else
            EXPECT_LT(last, width / 2) << c.text.toStdString();
    }
}

TEST(HeightForWidth, AScrollPageNeverAsksTheWindowForItsContentsWidth) {
    std::unique_ptr<QWidget> page(
        ScrollPage{{}, Row{Text{longText}.lines(1), Text{longText}.lines(1)}}.build());
    // The row holds two long texts that do not wrap and would ask for far more than the page has.
    // The page reports no minimum, so its window can still be made small.
    EXPECT_EQ(page->minimumSizeHint(), QSize(0, 0));
    page->resize(400, 300);
    page->show();
    test::drainEvents();
    auto* area = static_cast<QScrollArea*>(page.get());
    // The content is held to the page's width too, so the long row is cut down and does not run
    // out sideways.
    EXPECT_LE(area->widget()->width(), 400);
}

TEST(ScrollPage, HoldsItsPlaceWhileAPartGoesUntilTheContentFillsItAgain) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(0);
    std::vector<QWidget*> blocks;
    const auto addBlock = [&] {
        blocks.push_back(new QWidget);
        blocks.back()->setFixedHeight(100);
        column->addWidget(blocks.back());
    };
    for (int i = 0; i < 10; ++i)
        addBlock();
    ScrollPageView page(content);
    // Ten blocks of 100 px in a page 200 px high give a scroll range up to 800, and 700 is near
    // its end.
    page.resize(300, 200);
    page.show();
    test::drainEvents();
    QScrollBar* bar = page.verticalScrollBar();
    bar->setValue(700);

    // Three blocks go: the page stays where it was instead of ending 300 px higher.
    for (int i = 7; i < 10; ++i)
        blocks[i]->hide();
    // The three hidden blocks leave 700 px of content, whose range would end at 500. The hold has
    // to be set before the queued layout runs, or the bar would already have been pulled back to
    // 500.
    page.holdAt(bar->value());
    test::drainEvents();
    EXPECT_EQ(bar->value(), 700);
    // What fills in takes the room back: the page then ends at its content.
    addBlock();
    addBlock();
    addBlock();
    test::drainEvents();
    EXPECT_EQ(bar->value(), 700);
    // With three new blocks the content is 1000 px again and ends at 800 by itself, so the held
    // room is no longer part of it.
    EXPECT_EQ(bar->maximum(), 800);
    // These are the three blocks just added. Taking them off the list leaves 5 and 6 as the last
    // blocks still shown, which the next step hides.
    for (int i = 0; i < 3; ++i) {
        blocks.back()->hide();
        blocks.pop_back();
    }
    test::drainEvents();
    // 700 px of content in a page of 200 ends at 500. A hold still in force would have kept the
    // range at 700.
    EXPECT_EQ(bar->maximum(), 500) << "a hold once given back is not taken again";

    // Scrolling up gives back what the place shown no longer needs, and at once.
    bar->setValue(500);
    for (int i = 5; i < 7; ++i)
        blocks[i]->hide();
    // Two more blocks go and 500 px remain, a natural range of 300. The hold at 500 keeps 200 px
    // of empty room below the content.
    page.holdAt(bar->value());
    test::drainEvents();
    EXPECT_EQ(bar->maximum(), 500);
    bar->setValue(400);
    test::drainEvents();
    // The extra room shrinks with the place shown: at 400 the range ends at 400. At 100 it stops
    // at 300, where the content alone is enough.
    EXPECT_EQ(bar->maximum(), 400);
    bar->setValue(100);
    test::drainEvents();
    EXPECT_EQ(bar->maximum(), 300) << "the content is tall enough by itself";
}

TEST(ProportionalRow, SplitsTheFreeWidthBySpans) {
    // Each gap of 10 is taken off first: 310 leaves 300, shared 2 to 1 as 200 and 100. Spans that
    // add up to less than 1 are plain shares, so 0.5 and 0.3 give 150 and 90 and leave the rest
    // empty. Less room than the gap gives zeros, and a span that is not a number counts as 0.
    const struct {
        qreal available;
        std::vector<qreal> spans;
        std::vector<qreal> widths;
    } table[] = {
        {310, {2, 1}, {200, 100}},          {310, {0.5, 0.3}, {150, 90}}, {5, {1, 1}, {0, 0}}, {310, {}, {}},
        {310, {std::nan(""), 1}, {0, 300}},
    };
    for (const auto& row : table)
        EXPECT_EQ(proportionalWidths(row.available, row.spans, 10), row.widths) << row.available;

    // A child beyond the spans is proposed the whole width and placed after the others.
    QWidget holder;
    auto* layout = new ProportionalLayout({2, 1}, 10, 0, &holder);
    // Declared after their parent, these are destroyed before it. A child still attached when the
    // holder goes would be deleted by it, although it lives on the stack.
    QWidget first, second, extra;
    for (QWidget* child : {&first, &second, &extra})
        layout->addWidget(child);
    layout->setGeometry(QRect(0, 0, 310, 40));
    EXPECT_EQ(first.geometry().width(), 200);
    EXPECT_EQ(second.geometry().x(), 210);
    // The second child ends at 210 + 100 = 310, and one more gap of 10 puts the extra one at 320,
    // outside the holder's own width.
    EXPECT_EQ(extra.geometry().x(), 320);
    EXPECT_EQ(extra.geometry().width(), 310);
}

// Below its width the row stacks the same two widgets, each as wide as the row; a row of two
// arrangements made both cards twice, which held the window for a frame while they were shown.
TEST(ProportionalRow, StacksTheSameChildrenBelowItsWidth) {
    auto* first = new QWidget;
    first->setFixedHeight(30);
    auto* second = new QWidget;
    second->setFixedHeight(50);
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins({});
    QWidget* row =
        ProportionalRow{{.spans = {7, 5}, .spacing = 16, .stackBelow = 780}, View(first), View(second)}
            .build();
    column->addWidget(row);
    // The stretch takes the spare height, so the row is given just what it asks for and its
    // children's positions can be checked exactly.
    column->addStretch();
    page.resize(1216, 300);
    page.show();
    test::drainEvents();
    // Side by side the row is as high as its tallest child. 1216 less the gap of 16 is 1200, and
    // twelve spans of 100 px give 700 and 500, with the second child at 716.
    EXPECT_EQ(row->heightForWidth(1216), 50);
    EXPECT_EQ(first->geometry(), QRect(0, 0, 700, 30));
    EXPECT_EQ(second->geometry(), QRect(716, 0, 500, 50));

    page.resize(700, 300);
    test::drainEvents();
    // 700 is below the limit of 780, so the heights add up with the gap between them: 96. The
    // second child starts at 30 + 16 = 46.
    EXPECT_EQ(row->heightForWidth(700), 30 + 16 + 50);
    EXPECT_EQ(first->geometry(), QRect(0, 0, 700, 30));
    EXPECT_EQ(second->geometry(), QRect(0, 46, 700, 50));
    // After both arrangements the row still holds just the two widgets it was given, with no
    // second set and no wrapper around them.
    EXPECT_EQ(row->findChildren<QWidget*>().size(), 2);
}

TEST(AdaptiveGrid, FitsAsManyColumnsAsTheWidthHolds) {
    // A column count fits when its columns and the gaps between them do: four need 4 * 220 + 3 *
    // 12 = 916, five would need 1148. In 460 two fit with 452.
    EXPECT_EQ(adaptiveColumns(1000, 220, 12), 4);
    EXPECT_EQ(adaptiveColumns(460, 220, 12), 2);
    // There is one column even when the width holds none, and also for a negative width, a zero
    // minimum and a negative gap, so callers can divide by the result.
    EXPECT_EQ(adaptiveColumns(100, 220, 12), 1);
    EXPECT_EQ(adaptiveColumns(-5, 0, -1), 1);
}

TEST(FirstThatFits, ShowsTheFirstChildThatFitsTheWidthAtItsHeight) {
    auto* wide = new QWidget;
    wide->setFixedSize(600, 40);
    auto* narrow = new QWidget;
    narrow->setFixedSize(200, 90);
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins({});
    column->setSpacing(0);
    QWidget* fits = FirstThatFits{View(wide), View(narrow)}.build();
    column->addWidget(fits);
    column->addStretch();
    page.resize(800, 300);
    page.show();
    test::drainEvents();
    EXPECT_TRUE(wide->isVisible());
    EXPECT_FALSE(narrow->isVisible());
    // At 800 the wide child fits and comes first, so it wins although the narrow one would fit
    // too.
    EXPECT_EQ(fits->heightForWidth(800), 40);
    // The narrow child is hidden at this width; its height still counts for a width that chooses it.
    EXPECT_EQ(fits->heightForWidth(400), 90);
    page.resize(400, 300);
    test::drainEvents();
    // The page can reach 400 only if the hidden 600 px child does not count towards the minimum
    // width. Otherwise the window would stop at 600.
    EXPECT_EQ(page.width(), 400);
    EXPECT_FALSE(wide->isVisible());
    EXPECT_TRUE(narrow->isVisible());
    EXPECT_EQ(fits->heightForWidth(400), 90);
}

TEST(BesideOrBelow, TheSameSecondWidgetSitsBesideWhileBothFitElseBelowAtTheTrailingEdge) {
    auto* first = new QWidget;
    first->setMinimumSize(300, 30);
    auto* second = new QWidget;
    second->setFixedSize(120, 20);
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins({});
    QWidget* pair =
        BesideOrBelow{{.spacing = 8, .belowAtTrailingEdge = true}, View(first), View(second)}.build();
    column->addWidget(pair);
    column->addStretch();
    page.resize(600, 200);
    page.show();
    test::drainEvents();
    // Beside each other they need 300 + 8 + 120 = 428, which 600 holds, and the height is the
    // larger one. The first child takes the rest, 472.
    EXPECT_EQ(pair->heightForWidth(600), 30);
    // QRect::right() is the last column inside, so an item flush with a width of 600 ends at 599.
    EXPECT_EQ(second->geometry().right(), 599);
    EXPECT_LT(second->geometry().top(), first->geometry().bottom());
    EXPECT_EQ(first->width(), 600 - 8 - 120);

    page.resize(400, 200);
    test::drainEvents();
    // 400 is less than 428, so the second child moves under the first: 30 + 8 puts it at 38, and
    // its 20 px make the height 58.
    EXPECT_EQ(pair->heightForWidth(400), 30 + 8 + 20);
    EXPECT_EQ(first->width(), 400);
    EXPECT_EQ(second->geometry().top(), 38);
    EXPECT_EQ(second->geometry().right(), 399) << "below, at the trailing edge";
    // The same widget has been moved and is still shown. No second copy was made for the other
    // arrangement.
    EXPECT_TRUE(second->isVisible());
}

TEST(Flow, PutsAsManyAsFitOnALineFromTheLeadingEdgeAndCutsNone) {
    const auto sized = [](int width, int height) {
        auto* item = new QWidget;
        item->setFixedSize(width, height);
        return item;
    };
    // 100 + 8 + 120 + 8 + 60 = 296; the last fits no line beside another below 562.
    QWidget* items[] = {sized(100, 20), sized(120, 30), sized(60, 20), sized(250, 20)};
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins({});
    QWidget* flow = Flow{{.spacing = 8, .lineSpacing = 6},
                         {View(items[0]), View(items[1]), View(items[2]), View(items[3])}}
                        .build();
    column->addWidget(flow);
    column->addStretch();
    struct Case {
        int width;
        Qt::LayoutDirection direction;
        std::vector<QRect> placed;
        int height;
    };
    // Items lower than their line are centred in it, hence y = 5 for 20 px in a line of 30. At 300
    // the first three take 296 and the last starts a line at 30 + 6 = 36. At 260 the third no
    // longer fits, and the last goes to 36 + 20 + 6 = 62. Right to left, x becomes width - x -
    // item width: 300 - 108 - 120 = 72.
    const Case cases[] = {
        {900, Qt::LeftToRight, {{0, 5, 100, 20}, {108, 0, 120, 30}, {236, 5, 60, 20}, {304, 5, 250, 20}}, 30},
        {300, Qt::LeftToRight, {{0, 5, 100, 20}, {108, 0, 120, 30}, {236, 5, 60, 20}, {0, 36, 250, 20}}, 56},
        {260, Qt::LeftToRight, {{0, 5, 100, 20}, {108, 0, 120, 30}, {0, 36, 60, 20}, {0, 62, 250, 20}}, 82},
        {300, Qt::RightToLeft, {{200, 5, 100, 20}, {72, 0, 120, 30}, {4, 5, 60, 20}, {50, 36, 250, 20}}, 56},
    };
    page.show();
    for (const Case& test : cases) {
        page.setLayoutDirection(test.direction);
        page.resize(test.width, 300);
        // The loop variable is called test as well, but a name before :: is looked up among
        // namespaces and types, so this is still the support namespace.
        test::drainEvents();
        EXPECT_EQ(flow->heightForWidth(test.width), test.height) << test.width;
        for (std::size_t i = 0; i < std::size(items); ++i)
            EXPECT_EQ(items[i]->geometry(), test.placed[i]) << test.width << " px, item " << i;
    }
    // The preferred size is all items on one line: 100 + 120 + 60 + 250 and three gaps of 8 make
    // 554, as high as the tallest.
    EXPECT_EQ(flow->sizeHint(), QSize(554, 30));
    EXPECT_EQ(flow->minimumSizeHint().width(), 250) << "as narrow as its widest item, never narrower";
}

TEST(ContentWidth, CentresTheContentWithAMaximumWidth) {
    auto* content = new QWidget;
    std::unique_ptr<QWidget> holder(ContentWidth{500, View(content)}.build());
    holder->resize(900, 100);
    holder->show();
    test::drainEvents();
    // The 400 px left over are split evenly, so the content starts at 200. In 300 px the limit
    // does not apply and the content fills the width. It has the full height in both.
    EXPECT_EQ(content->geometry(), QRect(200, 0, 500, 100));
    holder->resize(300, 100);
    test::drainEvents();
    EXPECT_EQ(content->geometry(), QRect(0, 0, 300, 100));
}

TEST(Bound, RebuildsOnlyOnChangeAndKeepsFocusTextAndScroll) {
    QWidget window;
    // The builder runs for each rebuild and returns new widgets. The value is the number of rows,
    // so changing it changes the length of the list but neither of the two names.
    auto* bound = new Bound<int>([](const int& count) {
        std::vector<View> rows;
        for (int i = 0; i < count; ++i)
            rows.emplace_back(Text{QStringLiteral("row %1").arg(i)});
        // The names are what links an old widget to its successor: text and focus are carried over
        // by "filter", the scroll position by "list".
        return View(Column{{.spacing = 4},
                           SearchField{QStringLiteral("Filter"), {}}.name(QStringLiteral("filter")),
                           ScrollPage{{.name = QStringLiteral("list")}, std::move(rows)}});
    });
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(bound);
    bound->set(60);
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    test::drainEvents();

    auto* field = window.findChild<QLineEdit*>(QStringLiteral("filter"));
    field->setFocus();
    field->setText(QStringLiteral("chat"));
    auto* list = window.findChild<QScrollArea*>(QStringLiteral("list"));
    list->verticalScrollBar()->setValue(120);

    // Setting an equal value builds nothing, so the count stays at the one build made before the
    // window was shown.
    bound->set(60);
    EXPECT_EQ(bound->rebuilds(), 1);
    bound->set(80);
    test::drainEvents();
    EXPECT_EQ(bound->rebuilds(), 2);
    // The old field may be gone by now, so its pointer is used for comparison and never followed.
    // The new one is a different widget that must already hold the typed text and the focus.
    auto* newField = window.findChild<QLineEdit*>(QStringLiteral("filter"));
    ASSERT_NE(newField, field);
    EXPECT_EQ(newField->text(), QStringLiteral("chat"));
    EXPECT_TRUE(newField->hasFocus());
    EXPECT_EQ(window.findChild<QScrollArea*>(QStringLiteral("list"))->verticalScrollBar()->value(), 120);
}

// A scroll page with a bound part in view whose button has the focus, and a control far below it.
struct RebuiltPage {
    // The value that drives the bound part. Equality covers both members, so a new round forces a
    // rebuild although the part looks the same afterwards.
    struct Input {
        bool enabled = true;
        int round = 0;
        friend bool operator==(const Input&, const Input&) = default;
    };

    RebuiltPage() {
        bound = new Bound<Input>([](const Input& input) {
            // Used in both arrangements, so two widgets are named "refresh" and one of them is
            // hidden. Finding the right one is what shown() is for.
            const auto refresh = [&] {
                return Button{QStringLiteral("Refresh"), {}}
                    .enabled(input.enabled)
                    .name(QStringLiteral("refresh"));
            };
            const auto wide = [] {
                return Button{QStringLiteral("A button with a title far too long to stand beside the other"),
                              {}}
                    .name(QStringLiteral("wide"));
            };
            // The row does not fit the page: the column is shown, and its button is the one to focus.
            return View(FirstThatFits{Row{{.spacing = 8}, refresh(), wide()},
                                      Column{{.spacing = 8}, refresh(), wide()}});
        });
        bound->set({});
        std::vector<View> rows;
        for (int i = 0; i < 12; ++i)
            rows.emplace_back(Text{QStringLiteral("above %1").arg(i)});
        rows.emplace_back(bound);
        // The spacer puts the last button far outside the view. If the focus slipped to it, the
        // page would scroll to show it and the tests would notice.
        rows.emplace_back(Spacer{900});
        rows.emplace_back(Button{QStringLiteral("Far below"), {}}.name(QStringLiteral("below")));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins({});
        page =
            static_cast<QScrollArea*>(ScrollPage{{.name = QStringLiteral("page")}, std::move(rows)}.build());
        layout->addWidget(page);
        window.resize(300, 320);
        window.show();
        window.activateWindow();
        // Layout has to run first: the part's y position read on the next line is meaningless
        // until then.
        test::drainEvents();
        page->verticalScrollBar()->setValue(bound->y() - 40);
        shown(QStringLiteral("refresh"))->setFocus();
        test::drainEvents();
        // Taken after the focus is set, because focusing a control can itself scroll the page.
        // Later moves are measured from this value.
        scrolled = page->verticalScrollBar()->value();
    }

    // Returns the widget of that name which is on screen, or null if there is none. After a
    // rebuild it has to be asked again, since earlier results belong to the old part.
    QWidget* shown(const QString& name) const {
        for (QWidget* widget : bound->findChildren<QWidget*>(name))
            if (widget->isVisible())
                return widget;
        return nullptr;
    }

    // The window owns the page and the bound part through its layout; the pointers below just
    // refer to them and end with it.
    QWidget window;
    Bound<Input>* bound = nullptr;
    QScrollArea* page = nullptr;
    int scrolled = 0;
};

TEST(Bound, ARebuiltPartNeverMovesThePageAndKeepsTheFocus) {
    {
        SCOPED_TRACE("rebuilt disabled: the focus stays with the part");
        RebuiltPage page;
        // Guards the premise: at 0 the page could not show a jump back to the top.
        ASSERT_GT(page.scrolled, 0);
        page.bound->set({.enabled = false});
        test::drainEvents();
        EXPECT_EQ(page.page->verticalScrollBar()->value(), page.scrolled);
        // A disabled button cannot hold the focus, and Qt would pass it on to the next control,
        // here the one far below. Either the part itself or something inside it must have it
        // instead.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == page.bound || page.bound->isAncestorOf(focus))
            << (focus ? focus->objectName().toStdString() : "none");
    }
    {
        SCOPED_TRACE("rebuilt enabled: the same control in the new part has it");
        RebuiltPage page;
        // Kept as an address for the comparison below, as the widget does not outlast the rebuild.
        QWidget* old = QApplication::focusWidget();
        // Only the round changes and the button stays enabled, so its successor is able to take
        // the focus.
        page.bound->set({.round = 1});
        test::drainEvents();
        EXPECT_EQ(page.page->verticalScrollBar()->value(), page.scrolled);
        ASSERT_NE(page.shown(QStringLiteral("refresh")), nullptr);
        EXPECT_NE(page.shown(QStringLiteral("refresh")), old);
        EXPECT_EQ(QApplication::focusWidget(), page.shown(QStringLiteral("refresh")));
    }
}

#ifndef NDEBUG
// Global because a Qt message handler is a plain function pointer: the lambda that fills the list
// may not capture, so it cannot reach a local one.
QStringList warnings;

TEST(Bound, ADebugBuildSaysWhatARebuildLosesForWantOfAName) {
    QWidget window;
    auto* bound = new Bound<int>([](const int& round) {
        std::vector<View> rows;
        for (int i = 0; i < 40; ++i)
            rows.emplace_back(Text{QStringLiteral("row %1").arg(i)});
        // Neither the button nor the scroll page is given a name, so a rebuild has nothing by
        // which to find their successors.
        return View(
            Column{{}, Button{QStringLiteral("Round %1").arg(round), {}}, ScrollPage{{}, std::move(rows)}});
    });
    bound->set(0);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(bound);
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    test::drainEvents();
    bound->findChild<KitButton*>()->setFocus();
    bound->findChild<QScrollArea*>()->verticalScrollBar()->setValue(60);

    warnings.clear();
    // While this handler is installed, it collects the rebuild warnings and drops all other
    // messages.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg && message.contains(QStringLiteral("rebuilt part")))
                warnings.append(message);
        });
    bound->set(1);
    // Put back before the first check, because a failed ASSERT leaves the test at once and the
    // handler would stay in place for the tests after it.
    qInstallMessageHandler(previous);
    // One warning for each thing lost, the focus first and the scroll position second; the checks
    // rely on that order.
    ASSERT_EQ(warnings.size(), 2) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("focus"))) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].contains(QStringLiteral("scroll"))) << warnings[1].toStdString();
}
#endif

// Back by the page's own button, by Alt+Left or by Escape: the focus returns to the control that opened it.
// On the root the keys are left to what holds the stack.
TEST(NavigationStack, GoingBackGivesTheFocusToTheControlThatOpenedThePage) {
    QWidget window;
    auto* root = new QWidget;
    auto* rootLayout = new QVBoxLayout(root);
    auto* first = new QLineEdit;
    auto* opener = new QLineEdit;
    rootLayout->addWidget(first);
    rootLayout->addWidget(opener);
    auto* stack = new NavigationStack(root);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(stack);
    // A tempting place for the focus: when a page with the focus goes away, Qt may move on to the
    // next control in the window instead of back to the opener.
    layout->addWidget(new QLineEdit); // what comes next in the window
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Each way gets the control that has the focus in the opened page. Keys are sent there, so
    // they must travel up to the stack from inside the page.
    const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> ways{
        {"pop", [stack](QWidget*) { stack->pop(); }},
        {"Alt+Left", [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier); }},
        {"Escape", [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_Escape); }}};
    for (const auto& [name, goBack] : ways) {
        // The opener is focused before the push, since the stack has to note the focus at that
        // moment. It is the second field of the root, so returning to the first one would fail.
        opener->setFocus();
        auto* detail = new QWidget;
        auto* field = new QLineEdit(detail);
        (void)new QVBoxLayout(detail);
        detail->layout()->addWidget(field);
        stack->push(detail);
        field->setFocus();
        test::drainEvents();
        ASSERT_TRUE(field->hasFocus());

        goBack(field);
        test::drainEvents();
        // Depth counts the pages above the root, so 0 means that the root is shown.
        EXPECT_EQ(stack->depth(), 0) << name;
        EXPECT_EQ(QApplication::focusWidget(), opener) << name;
    }

    // A search field with text in it takes the first Escape to empty itself.
    auto* searching = new SearchFieldView(QStringLiteral("Search"));
    stack->push(searching);
    searching->setFocus();
    QTest::keyClicks(searching, QStringLiteral("notes"));
    // The first Escape is used up by the field and the page stays. With the field empty, the
    // second one goes through to the stack and closes it.
    QTest::keyClick(searching, Qt::Key_Escape);
    EXPECT_TRUE(searching->text().isEmpty());
    EXPECT_EQ(stack->depth(), 1);
    QTest::keyClick(searching, Qt::Key_Escape);
    EXPECT_EQ(stack->depth(), 0);

    // Nothing to go back to: Escape reaches the focused control and what holds the stack.
    bool escapeReached = false;
    // The shortcut belongs to the window outside the stack. It fires only if the stack lets Escape
    // through when there is no page to leave.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), &window), &QShortcut::activated,
                     [&] { escapeReached = true; });
    QTest::keyClick(opener, Qt::Key_Escape);
    EXPECT_TRUE(escapeReached);
}

TEST(PageHeader, TheTitleKeepsItsWidthBeforeTheSuffix) {
    std::unique_ptr<QWidget> header(PageHeader{
        QStringLiteral("Top Charts"),
        {.suffix = QStringLiteral("A storefront with a name much too long for this narrow header")}}
                                        .build());
    header->resize(260, 60);
    header->show();
    test::drainEvents();
    auto* title = header->findChild<TextView*>(QStringLiteral("pageTitle"));
    ASSERT_NE(title, nullptr);
    // When the width is too small for both, the suffix gives way and the title keeps at least the
    // width it asked for.
    EXPECT_GE(title->width(), title->sizeHint().width());
    // The long suffix must not wrap line after line and make the header tall; three title lines
    // are the most it may ask for.
    EXPECT_LE(header->sizeHint().height(), 3 * QFontMetrics(toQFont(Font::pageTitle)).height());
}

// A view of a widget made elsewhere hands that one widget over: building it twice is a programming error,
// stopped where it happens in a debug build.
TEST(ViewOfAWidget, IsBuiltOnce) {
    // In this style the child process starts the test program afresh and runs up to this
    // statement, instead of forking a process in which Qt may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With asserts compiled out the statement simply runs in this process and no death is
    // expected, so the test passes in both kinds of build.
    EXPECT_DEBUG_DEATH(
        {
            const View made(new QWidget);
            const std::unique_ptr<QWidget> first(made.build());
            [[maybe_unused]] QWidget* second = made.build();
        },
        "built a second time");
}

// A text stands where the window puts it and reads in the direction of its own letters, wherever it comes
// from: an English sentence in a right-to-left window is drawn exactly as the same sentence set left to
// right against the right edge, its question mark at the end, and an Arabic answer in a left-to-right
// window exactly as in a right-to-left one, against the right edge. The program's own text marked as such
// reads in the window's direction whatever begins it.
TEST(Text, ReadsInTheDirectionOfItsOwnLettersWhereTheWindowPutsIt) {
    const QString english = QStringLiteral("Which budget app do you keep using?");
    const QString arabic = QStringLiteral("هل تستخدم تطبيق الميزانية؟ نعم.");
    // Draws a text on white at a fixed 300 by 20, inside a window of the given direction. Equal
    // size and background mean that two pictures differ only by where and in which order the
    // letters stand.
    const auto picture = [](Qt::LayoutDirection window, Text text) {
        QWidget holder;
        holder.setLayoutDirection(window);
        QWidget* view = text.lines(1).build();
        view->setParent(&holder);
        view->resize(300, 20);
        QImage image(300, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        view->render(&image);
        return image;
    };
    const auto atRight = [](const QString& sentence) {
        return Text{sentence, Font::caption}.align(Qt::AlignRight);
    };
    // The reference: the sentence read left to right and placed at the right edge by hand. In the
    // mirrored window the same picture must come out with no alignment asked for.
    const QImage englishSetLeftToRight = picture(Qt::LeftToRight, atRight(english));
    EXPECT_EQ(picture(Qt::RightToLeft, Text{english, Font::caption}), englishSetLeftToRight);
    EXPECT_EQ(picture(Qt::RightToLeft, Text{english, Font::caption}.wholeWords()), englishSetLeftToRight);
    // Marked as the program's own, the English sentence takes the window's direction, which moves
    // its question mark to the other end.
    EXPECT_NE(picture(Qt::RightToLeft, Text{ProgramText::own(english), Font::caption}), englishSetLeftToRight)
        << "the program's own text reads in the window's direction";

    const QImage arabicInItsWindow = picture(Qt::RightToLeft, Text{arabic, Font::caption});
    EXPECT_EQ(picture(Qt::LeftToRight, atRight(arabic)), arabicInItsWindow);
    EXPECT_EQ(picture(Qt::RightToLeft, Text{ProgramText::own(arabic), Font::caption}), arabicInItsWindow);
    // The alignment is the same as in the reference, so the reading direction alone makes the
    // difference here.
    EXPECT_NE(picture(Qt::LeftToRight, Text{ProgramText::own(arabic), Font::caption}.align(Qt::AlignRight)),
              arabicInItsWindow)
        << "an Arabic sentence set left to right has its full stop at the wrong end";
}

// Selectable text stands at the window's leading edge, beside what names it, and reads in its own
// direction; one with no letters reads in the window's.
TEST(Text, SelectableTextStandsAtTheLeadingEdgeInItsOwnDirection) {
    QWidget holder;
    holder.setLayoutDirection(Qt::RightToLeft);
    QWidget* view = Text{QStringLiteral("Nurses on night shifts."), Font::caption}.selectable().build();
    view->setParent(&holder);
    auto* label = view->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    // The side is marked absolute because the label itself runs left to right. Without that flag
    // Qt would work out left and right from the label's own direction and not from the window's.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(label->layoutDirection(), Qt::LeftToRight);
    // Turning the window round afterwards moves the label to the other side, so the alignment
    // follows later changes and is not fixed when the text is built.
    holder.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft | Qt::AlignAbsolute);
    // A tally and a flag before a rank have no letters: an Arabic reader meets the flag first, at the right.
    QWidget* tally = Text{QStringLiteral("3 / 3"), Font::caption}.selectable().build();
    QWidget* flagged = Text{QStringLiteral("\U0001F1FA\U0001F1F8 #2"), Font::caption}.selectable().build();
    // Both join the window while it runs left to right and are read after it has turned, so their
    // direction has to follow the window as well.
    tally->setParent(&holder);
    flagged->setParent(&holder);
    holder.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(tally->findChild<QLabel*>()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(flagged->findChild<QLabel*>()->layoutDirection(), Qt::RightToLeft);
}

// A model's Arabic answer that a Latin app name begins reads right to left, in a window of either
// direction: the name stands at the right, where the reader starts, and the full stop at the left.
TEST(Text, AnArabicAnswerThatALatinNameBeginsReadsRightToLeft) {
    // The first letters are Latin, so a rule that goes by the first strong letter would read the
    // whole answer left to right and put the full stop at the wrong end.
    const QString answer = QStringLiteral("Prism Notes يحتاج إلى مزامنة أسرع.");
    for (const Qt::LayoutDirection window : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget holder;
        holder.setLayoutDirection(window);
        QWidget* built = Text{answer, Font::body}.lines(1).build();
        built->setParent(&holder);
        built->resize(400, 20);
        const auto* view = static_cast<TextView*>(built);
        // The name's first letter must lie wholly to the right of the closing full stop. Comparing
        // the two boxes tests the reading order without depending on where the window puts the
        // line.
        EXPECT_GT(view->characterBox(0).left(), view->characterBox(int(answer.size()) - 1).right())
            << int(window);
    }
}
