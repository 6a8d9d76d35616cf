// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Every piece of the kit on one page, in both appearances and at the two window sizes people use most.

#include "tests/support/RunTask.h"
#include "ui/kit/Button.h"
#include "ui/kit/FilterChip.h"
#include "ui/kit/FormRow.h"
#include "ui/kit/IconTile.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Pill.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/SearchField.h"
#include "ui/kit/SegmentedControl.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Stepper.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Switch.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/kit/Toast.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tavlin;
using namespace tavlin::kit;

namespace {

// Builds a page of widgets from fixed sample data and saves pictures of it, checking size and
// appearance on the way. Small builders each return a View for one section, gallery() stacks them
// under a header and builds the widget, and the test hosts that widget in a window of its own.
// Each appearance gets a new window and page, since the theme is installed before anything is
// built. A round saves six pictures: top and end of the page at two sizes, then one mirrored and
// one with an alert, so a full run leaves twelve. Layout and painting are event driven, so events
// are drained before each grab.
struct SampleApp {
    QString rank, name, genre;
    double rating;
    bool hero;
};

// The hero flag only switches on the card's glow. Name and genre are held to one line each, so a
// long text is cut instead of making its card taller than its neighbours, and the Stretch at the
// end of the inner rows takes up the spare width so that pills and stars keep their own size.
View appCard(const SampleApp& app) {
    return Card{
        {.glow = app.hero, .padding = Insets::all(14)},
        Row{{.spacing = 12, .align = Align::center},
            IconTile{44},
            Column{{.spacing = 3},
                   Row{{.spacing = 6, .align = Align::center}, Pill{app.rank, Color::accent}, Stretch{}},
                   Text{app.name, Font::headline}.lines(1),
                   Row{{.spacing = 6, .align = Align::center},
                       Text{app.genre, Font::caption, Color::textSecondary}.lines(1),
                       StarRating{app.rating, 9},
                       Stretch{}}}}};
}

// The sample names vary in length and include an ampersand and a long dash, to show how a narrow
// card copes with them. One entry alone is a hero, which puts a glowing card beside plain ones for
// comparison.
View cards() {
    const SampleApp apps[] = {
        {QStringLiteral("#1"), QStringLiteral("Focus Timer: Deep Work & Flow"),
         QStringLiteral("Productivity"), 4.8, true},
        {QStringLiteral("#2"), QStringLiteral("Pixel Garden"), QStringLiteral("Games"), 4.3, false},
        {QStringLiteral("#3"), QStringLiteral("Receipt Scanner Pro — Expenses"), QStringLiteral("Finance"),
         3.7, false},
        {QStringLiteral("#4"), QStringLiteral("Moonlight Journal"), QStringLiteral("Lifestyle"), 4.6, false},
    };
    std::vector<View> cells;
    for (const SampleApp& app : apps)
        cells.push_back(appCard(app));
    return AdaptiveGrid{{.minimumColumn = 220, .spacing = 12}, std::move(cells)};
}

// The samples cover contrasting states side by side: a switch on and one off, a row with a help
// line and one without, a stepper at 3 within 1 to 8, and an enabled button of each kind shown
// next to a disabled one. In Qt button text a single ampersand marks a shortcut letter, so "R&D
// Report" reveals whether the label is drawn as written.
View controls() {
    return Card{
        Column{{.spacing = 4},
               FormRow{QStringLiteral("Daily radar"), Switch{true, {}, QStringLiteral("Daily radar")},
                       QStringLiteral("Runs once inside the hours you choose.")},
               FormRow{QStringLiteral("Crowd sharing"), Switch{false, {}, QStringLiteral("Crowd sharing")}},
               FormRow{QStringLiteral("Requests at a time"),
                       Stepper{3, {1, 8}, {}, QStringLiteral("Requests at a time")}},
               FormRow{QStringLiteral("Appearance"),
                       Segmented{{QStringLiteral("System"), QStringLiteral("Light"), QStringLiteral("Dark")},
                                 0,
                                 {},
                                 QStringLiteral("Appearance")}},
               Spacer{6},
               Row{{.spacing = 8, .align = Align::center},
                   Button{QStringLiteral("Retry"), {}}.symbol("arrow.clockwise"),
                   Button{QStringLiteral("R&D Report"), {}, ButtonKind::secondary},
                   Button{QStringLiteral("Share"), {}, ButtonKind::plain}.symbol("square.and.arrow.up"),
                   Button{QStringLiteral("Delete"), {}, ButtonKind::destructive}.symbol("trash"),
                   Button{QStringLiteral("Disabled"), {}}.enabled(false),
                   Stretch{}}}};
}

// The first chip is selected and the others are not, so both looks stand next to each other. The
// pills mix plain ones with ones that carry a symbol, which makes a difference in height or
// baseline between the two easy to see.
View chipsAndPills() {
    return Column{{.spacing = 12},
                  Row{{.spacing = 8, .align = Align::center},
                      FilterChip{QStringLiteral("All"), true, {}},
                      FilterChip{QStringLiteral("Games"), false, {}},
                      FilterChip{QStringLiteral("Productivity"), false, {}},
                      FilterChip{QStringLiteral("Photo & Video"), false, {}},
                      Stretch{}},
                  Row{{.spacing = 6, .align = Align::center},
                      Pill{QStringLiteral("#12"), Color::accent},
                      Pill{QStringLiteral("NEW"), Color::newEntry},
                      Pill{QStringLiteral("12"), Color::trendUp}.symbol("arrow.up"),
                      Pill{QStringLiteral("4"), Color::trendDown}.symbol("arrow.down"),
                      Pill{QStringLiteral("Daily"), Color::amber},
                      Pill{QStringLiteral("Gem"), Color::warning}.symbol("sparkles"),
                      Pill{QStringLiteral("Moat"), Color::cobalt}.symbol("shield.lefthalf.filled"),
                      Pill{QStringLiteral("Bleeding"), Color::danger}.symbol("drop.fill"),
                      Stretch{}}};
}

View texts() {
    // One text serves three cases. It is long enough to wrap and to overflow two lines, it holds
    // "sync" twice, once inside "syncing" and once as a word of its own, and its ampersand and <b>
    // tags must appear literally, which fails if a label treats the text as rich text. The
    // adjacent literals are joined into one string.
    const QString review = QStringLiteral(
        "Love the widgets, but syncing between my phone and tablet fails every few days and I have to sign "
        "in "
        "again. Please fix the sync & I'll happily give five stars. <b>Not bold</b>, shown as written.");
    return ProportionalRow{
        {.spans = {1, 1}, .spacing = 12},
        Card{Column{{.spacing = 6},
                    SectionLabel{QStringLiteral("Wrapped and cut")},
                    Text{review, Font::body},
                    Text{review, Font::subheadline, Color::textSecondary}.lines(2)}},
        Card{Column{{.spacing = 6},
                    SectionLabel{QStringLiteral("Highlighted and selectable")},
                    Text{review, Font::callout}.highlight(QStringLiteral("sync")),
                    Text{QStringLiteral("Selectable: com.example.focus-timer"), Font::callout.digits()}
                        .selectable()}}};
}

View symbols() {
    const Symbol names[] = {"globe",
                            "star.fill",
                            "star",
                            "arrow.up.right",
                            "checkmark.circle.fill",
                            "wifi.exclamationmark",
                            "text.magnifyingglass",
                            "bolt",
                            "chart.bar",
                            "flame",
                            "brain.head.profile",
                            "doc.text",
                            "gearshape",
                            "cup.and.saucer",
                            "heart.fill",
                            "sparkles",
                            "magnifyingglass",
                            "square.and.arrow.up",
                            "trash",
                            "person.2"};
    std::vector<View> row;
    for (const Symbol& symbol : names)
        row.emplace_back(SymbolIcon{symbol, 16, Color::textSecondary});
    // The trailing Stretch takes the leftover width, so the icons stay packed at the leading edge
    // at either window size instead of spreading out.
    row.emplace_back(Stretch{});
    return Card{{.padding = Insets::symmetric(16, 12)},
                Row{{.spacing = 14, .align = Align::center}, std::move(row)}};
}

View states() {
    // Builds the card at once, because a fixed height can only be set on a real widget, then wraps
    // the widget as a View again so it fits in the row. The shared 230 pixels keep the three
    // states level although their contents differ.
    const auto sized = [](View content) {
        QWidget* card = Card{{.flat = true, .padding = Insets::all(0)}, std::move(content)}.build();
        card->setFixedHeight(230);
        return View(card);
    };
    return ProportionalRow{
        {.spans = {1, 1, 1}, .spacing = 12},
        sized(LoadingStateView{QStringLiteral("Loading charts…")}),
        sized(EmptyStateView{QStringLiteral("No Favorites Yet"),
                             QStringLiteral("Star an app in any chart to follow its rank here."), "star"}),
        sized(ErrorStateView{QStringLiteral("The store did not answer (HTTP 500)."), {}})};
}

View swatches() {
    // Colours are named by role, not by value, so the same row shows each role as the installed
    // theme defines it. A role missing from this list is simply not pictured here.
    const Color roles[] = {Color::accent,    Color::accentBright, Color::highlight, Color::warning,
                           Color::danger,    Color::amber,        Color::rose,      Color::cobalt,
                           Color::tangerine, Color::trendUp,      Color::trendDown, Color::newEntry,
                           Color::heatTop,   Color::heatMid,      Color::heatLow};
    std::vector<View> row;
    for (const Color role : roles)
        row.emplace_back(SymbolIcon{"circle.fill", 18, role});
    row.emplace_back(Stretch{});
    return Panel{{.padding = Insets::symmetric(16, 12)},
                 Column{{.spacing = 8},
                        SectionLabel{QStringLiteral("Palette")},
                        Row{{.spacing = 8, .align = Align::center}, std::move(row)}}};
}

// Each call builds a new widget tree and returns its root with no owner named, so the caller must
// place it in a parent. The root has to stay a ScrollPage: the test casts the result to
// QScrollArea without a check in order to reach its scroll bar.
QWidget* gallery() {
    return ScrollPage{
        {.name = QStringLiteral("kitGallery")},
        PageHeader{
            QStringLiteral("Top Charts"),
            {.suffix = QStringLiteral("United States"),
             .subtitle = QStringLiteral("Free apps · updated 4 minutes ago · every piece of the kit below"),
             .trailing = View(Row{
                 {.spacing = 8, .align = Align::center},
                 SearchField{QStringLiteral("Search apps"), {}}.name(QStringLiteral("search")),
                 Button{QStringLiteral("Refresh"), {}, ButtonKind::secondary}.symbol("arrow.clockwise")})}},
        SectionLabel{QStringLiteral("Cards")},
        cards(),
        SectionLabel{QStringLiteral("Chips and pills")},
        chipsAndPills(),
        SectionLabel{QStringLiteral("Controls")},
        controls(),
        SectionLabel{QStringLiteral("Text")},
        texts(),
        SectionLabel{QStringLiteral("Symbols")},
        symbols(),
        SectionLabel{QStringLiteral("States")},
        states(),
        swatches()}
        .build();
}

QString save(QWidget& window, const char* appearance) {
    const QString folder = QStringLiteral(TAVLIN_SCREENS_DIR);
    // Succeeds when the folder already exists. The mirrored and alert pictures are written without
    // this step and rely on an earlier save() having made the folder.
    QDir().mkpath(folder);
    // All four values go into one arg() call, so a percent sign in the folder path is not taken
    // for a placeholder. For example, "end-dark" at 960x620 gives kit-end-dark-960x620.png.
    const QString path = QStringLiteral("%1/kit-%2-%3x%4.png")
                             .arg(folder, QString::fromLatin1(appearance), QString::number(window.width()),
                                  QString::number(window.height()));
    EXPECT_TRUE(window.grab().save(path, "PNG")) << path.toStdString();
    return path;
}

} // namespace

TEST(KitGallery, ShowsEveryPieceInBothAppearancesAndSizes) {
    for (const auto& [appearance, label] :
         {std::pair{Appearance::light, "light"}, std::pair{Appearance::dark, "dark"}}) {
        installTheme(appearance);
        // Owned by a smart pointer because a failed ASSERT returns from the test at once, and the
        // window must still be destroyed then.
        auto owned = std::make_unique<QWidget>();
        QWidget& window = *owned;
        window.setWindowTitle(QStringLiteral("Kit"));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins({});
        QWidget* page = gallery();
        // The layout makes the page a child of the window, so the page is destroyed along with it.
        layout->addWidget(page);
        auto* toast = new ToastModifier(page, {});
        for (const QSize size : {QSize(1180, 800), QSize(960, 620)}) {
            window.resize(size);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            toast->setMessage(QStringLiteral("Added to Favorites"));
            // Waits up to five seconds for the toast to finish appearing, so that the picture does
            // not catch it halfway.
            ASSERT_TRUE(test::spinUntil([&] { return toast->isFullyShown(); }, 5000));
            test::drainEvents();
            // A layout keeps its top-level window from going below the minimum size of its
            // contents. If a section needed 1000 pixels, asking for 960x620 would leave the window
            // 1000 wide and this comparison would fail.
            EXPECT_EQ(window.size(), size) << "the page widened the window";
            EXPECT_EQ(appearanceOf(page), appearance);
            save(window, label);
            // The rest of the page, scrolled to its end.
            auto* scroll = static_cast<QScrollArea*>(page)->verticalScrollBar();
            // The maximum depends on the laid-out height, so it is read after the events above are
            // drained. It is 0 when the whole page fits, and both pictures then show the same
            // part.
            scroll->setValue(scroll->maximum());
            test::drainEvents();
            // The joined string is a temporary that lives until the call returns, long enough for
            // save() to use the pointer.
            save(window, (std::string("end-") + label).c_str());
            // Back to the top, so that the next size and the mirrored picture start from the head
            // of the page.
            scroll->setValue(0);
        }
        // The loop ends at 960x620, while the file names below state 1180x800 outright, so the
        // size has to be set again before those pictures.
        window.resize(1180, 800);
        // Mirrored as for Arabic.
        window.setLayoutDirection(Qt::RightToLeft);
        test::drainEvents();
        EXPECT_TRUE(window.grab().save(QStringLiteral(TAVLIN_SCREENS_DIR "/kit-mirrored-%1-1180x800.png")
                                           .arg(QString::fromLatin1(label)),
                                       "PNG"));
        // Restored first so that the alert is pictured in the normal direction.
        window.setLayoutDirection(Qt::LeftToRight);
        // Neither button is pressed: the alert is still open when it is pictured and when the
        // window is destroyed. The grab renders just the window and its children, so the alert
        // appears in the picture only if it is drawn inside that window.
        Alert::present(
            page, QStringLiteral("Delete this report?"),
            QStringLiteral("“Focus Timer” and its 42 review clusters will be removed from this computer."),
            {{QStringLiteral("Cancel"), AlertRole::cancel},
             {QStringLiteral("Delete"), AlertRole::destructive}});
        test::drainEvents();
        const QString path =
            QStringLiteral(TAVLIN_SCREENS_DIR "/kit-alert-%1-1180x800.png").arg(QString::fromLatin1(label));
        EXPECT_TRUE(window.grab().save(path, "PNG"));
        // Destroys the window here, not at the end of the round, so that the drain below runs
        // after it is gone. The references and pointers into it must not be used past this point.
        owned.reset();
        // The toast's wait resumes once more to end; let it before the next round or the exit.
        test::drainEvents();
    }
}
