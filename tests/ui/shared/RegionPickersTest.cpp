// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/TaskScope.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/Hosts.h"
#include "platform/LinkOpener.h"
#include "platform/ReviewPromptService.h"
#include "platform/StorageStatus.h"
#include "store/RegionHistoryStore.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/shared/CountriesView.h"
#include "ui/shared/RegionPickerView.h"
#include "ui/shared/RegionSearch.h"
#include "ui/shared/StorefrontMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Kind = StorefrontMenuEntry::Kind;

// Flattens menu entries into strings, so that content, grouping and order can be checked with one
// list comparison: a storefront gives its code, a separator "|" and any other kind "all". The
// region is read only for storefront entries.
QStringList menuCodes(const std::vector<StorefrontMenuEntry>& entries) {
    QStringList shown;
    for (const auto& entry : entries)
        shown << (entry.kind == Kind::storefront  ? entry.region->code()
                  : entry.kind == Kind::separator ? u"|"_s
                                                  : u"all"_s);
    return shown;
}

// Keeps the catalogue's order and compares codes exactly, so expected lists follow the catalogue
// instead of repeating it. An empty argument gives the whole popular list.
QStringList popularExcept(const QStringList& left) {
    QStringList codes;
    for (const StoreRegion& region : StoreRegionCatalog::popular())
        if (!left.contains(region.code()))
            codes << region.code();
    return codes;
}

// The region codes of the rows of one section ("history", "popular", "all", "results", "current") of a
// sheet, whose rows are named "<sheet>.<section>.<code>".
QStringList section(const QWidget& sheet, const QString& key) {
    // The dots around the key keep one section from matching another with a longer name. The code
    // is everything from the third dotted part on, so "sheet.all.de" gives "de"; this needs a
    // sheet name without a dot of its own.
    QStringList codes;
    for (const auto* row : sheet.findChildren<kit::PressableArea*>())
        if (row->objectName().startsWith(sheet.objectName() + u'.' + key + u'.'))
            codes << row->objectName().section(u'.', 2);
    return codes;
}

// Gives null when no such row exists, so a test that clicks the result directly depends on the row
// being there.
kit::PressableArea* row(const QWidget& sheet, const QString& name) {
    return sheet.findChild<kit::PressableArea*>(sheet.objectName() + u'.' + name);
}

// False means either that the row is missing or that it has no check mark; true proves both the
// row and its mark.
bool marked(const QWidget& list, const QString& name) {
    const auto* found = row(list, name);
    if (!found)
        return false;
    for (const auto* symbol : found->findChildren<kit::SymbolView*>())
        if (symbol->symbol() == Symbol("checkmark.circle.fill"))
            return true;
    return false;
}

// Counts marks over the whole list, not regions: one region marked in two sections counts twice.
int checkMarks(const QWidget& list) {
    int count = 0;
    for (const auto* symbol : list.findChildren<kit::SymbolView*>())
        count += symbol->symbol() == Symbol("checkmark.circle.fill");
    return count;
}

// The text must match one view in full; a part of a longer text does not count.
bool showsText(const QWidget& list, const QString& text) {
    for (const auto* view : list.findChildren<kit::TextView*>())
        if (view->text() == text)
            return true;
    return false;
}

// Gives each test its own database in a temporary folder, a clock that moves only when the test
// advances it, and a bound region held in a plain string. The views work on these real stores, so
// a test can click a row and then read the binding, the history or the saved defaults.
class RegionPickersTest : public testing::Test {
protected:
    // Codes are given oldest first. Stepping the clock before each one gives them different times,
    // so the last code comes out first: "us", "jp" is listed as jp, us.
    void recordHistory(std::initializer_list<const char*> codes) {
        for (const char* code : codes) {
            clock.clock.advance(1s);
            history.record(QString::fromLatin1(code));
        }
    }
    // Applying a query takes both steps: the clock must pass the typing delay, and the events must
    // then be drained so that the waiting search resumes.
    void type(RegionSearch& search, const QString& query) {
        search.setQuery(query);
        clock.clock.advance(RegionSearch::delay);
        test::drainEvents();
    }
    // Both functions reach into the fixture, so a change made to bound by either side is seen by
    // the other at the next read.
    RegionBinding binding() {
        return {[this] { return bound; }, [this](const QString& code) { bound = code; }};
    }

    // The order of these members matters: each one is built from those above it, from the folder
    // through the database and defaults to the history, and they are destroyed in reverse.
    test::ScopedManualClock clock;
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + u"/defaults.sqlite"_s, storage};
    Defaults defaults{database};
    RegionHistoryStore history{defaults};
    QList<QUrl> opened;
    // Records the address and reports success, so no browser is started.
    LinkOpener opener{[this](const QUrl& url) {
        opened << url;
        return true;
    }};
    const Hosts hosts;
    ReviewPromptService prompts{defaults, opener, clock.clock};
    QString bound = u"us"_s;
};

TEST_F(RegionPickersTest, StorefrontMenuListsRecentThenOtherPopularThenAllRegions) {
    const QStringList all = popularExcept({});
    // With no history there is no recent group and no leading separator. In the last case "zz" is
    // dropped and "US" becomes the us storefront, but us also stays in the popular group, because
    // that group is filtered by the code as it was recorded.
    struct Case {
        QStringList history;
        QStringList expected;
    } cases[] = {
        {{}, all + QStringList{u"|"_s, u"all"_s}},
        {{u"jp"_s, u"us"_s},
         QStringList{u"jp"_s, u"us"_s, u"|"_s} + popularExcept({u"jp"_s, u"us"_s}) +
             QStringList{u"|"_s, u"all"_s}},
        // Unknown codes show nowhere; a popular storefront hides only for its own code.
        {{u"zz"_s, u"US"_s, u"xk"_s},
         QStringList{u"us"_s, u"xk"_s, u"|"_s} + all + QStringList{u"|"_s, u"all"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menuCodes(StorefrontMenu::entries(c.history)), c.expected)
            << c.history.join(u',').toStdString();
    EXPECT_EQ(menuCodes(StorefrontMenu::entries({})).front(), u"us"_s);
    // For tw and xk the label starts with the letters of the code, while us gets its flag, written
    // here as the two regional indicator characters for U and S.
    EXPECT_EQ(StorefrontMenu::itemText(*StoreRegion::of(u"tw"_s)),
              u"TW "_s + StoreRegion::of(u"tw"_s)->localizedName());
    EXPECT_EQ(StorefrontMenu::itemText(*StoreRegion::of(u"xk"_s)).left(3), u"XK "_s);
    EXPECT_EQ(StorefrontMenu::itemText(*StoreRegion::of(u"us"_s)),
              u"\U0001F1FA\U0001F1F8 "_s + StoreRegion::of(u"us"_s)->localizedName());
}

TEST_F(RegionPickersTest, StorefrontMenuReportsOnlyWhatWasPicked) {
    recordHistory({"jp"});
    QList<QString> picked;
    int allRegions = 0;
    StorefrontMenu menu([&](const StoreRegion& region) { picked << region.code(); }, [&] { ++allRegions; },
                        history);
    menu.openMenu();
    const QList<QAction*> actions = menu.menu()->actions();
    // One recent storefront, a separator, the 15 popular ones left once jp is taken out of 16, a
    // separator and the entry for all regions. The test stops here on a mismatch, since the first
    // and last actions are used next.
    ASSERT_EQ(actions.size(), 1 + 1 + 15 + 1 + 1);
    actions.front()->trigger();
    EXPECT_EQ(picked, QList<QString>{u"jp"_s});
    EXPECT_EQ(allRegions, 0);
    actions.back()->trigger();
    EXPECT_EQ(allRegions, 1);
    EXPECT_EQ(picked.size(), 1);
    // Recorded elsewhere, a storefront moves up the next time the menu opens.
    menu.menu()->hide();
    // The menu holds the history store itself, so the second opening sees a code recorded after
    // the menu was built.
    recordHistory({"de"});
    menu.openMenu();
    EXPECT_EQ(menu.menu()->actions().at(0)->text(), StorefrontMenu::itemText(*StoreRegion::of(u"de"_s)));
}

TEST_F(RegionPickersTest, SearchAppliesTheTrimmedQueryOnceAfterTheLastKeystroke) {
    RegionSearch search;
    QSignalSpy applied(&search, &RegionSearch::applied);
    // Each keystroke restarts the wait. The queries come at 0, 100 and 200 ms and the loop ends at
    // 300 ms, when "ger" has waited only 100 ms; another 150 ms brings it to 250 ms and it is
    // applied once.
    for (const QString& query : {u"g"_s, u"ge"_s, u"ger"_s}) {
        search.setQuery(query);
        clock.clock.advance(100ms);
        test::drainEvents();
    }
    EXPECT_EQ(applied.count(), 0);
    clock.clock.advance(150ms);
    test::drainEvents();
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(search.appliedQuery(), u"ger"_s);
    QStringList found;
    for (const StoreRegion& region : search.allRegions())
        found << region.code();
    EXPECT_TRUE(found.contains(u"de"_s)) << found.join(u',').toStdString();

    // Blanks alone trim to an empty query, which brings back the full lists instead of finding
    // nothing.
    type(search, u"  "_s);
    EXPECT_EQ(search.appliedQuery(), QString());
    EXPECT_EQ(search.allRegions().size(), StoreRegionCatalog::all().size());
    EXPECT_EQ(search.popularRegions().size(), 16u);
}

TEST_F(RegionPickersTest, PickerShowsHistoryPopularAndAllAndFilters) {
    recordHistory({"jp", "us", "ZZ"});
    RegionPickerView picker(binding(), {history, prompts});
    // Of the three recorded codes only jp shows: us is the bound region and ZZ is not a known one.
    EXPECT_EQ(section(picker, u"history"_s), QStringList{u"jp"_s});
    EXPECT_EQ(section(picker, u"popular"_s).size(), 16);
    EXPECT_EQ(section(picker, u"all"_s).size(), 175);
    EXPECT_TRUE(marked(picker, u"popular.us"_s));
    EXPECT_TRUE(marked(picker, u"all.us"_s));
    // The bound region is kept in both the popular and the full list, hence two marks.
    EXPECT_EQ(checkMarks(picker), 2);

    auto* search = picker.findChild<RegionSearch*>();
    type(*search, u" US "_s);
    const QStringList results = section(picker, u"results"_s);
    // The code "au" does not contain "us", so this hit shows that more than the code is searched.
    EXPECT_TRUE(results.contains(u"us"_s) && results.contains(u"au"_s)) << results.join(u',').toStdString();
    EXPECT_TRUE(section(picker, u"history"_s).isEmpty());
    EXPECT_TRUE(section(picker, u"popular"_s).isEmpty());
    EXPECT_TRUE(section(picker, u"all"_s).isEmpty());

    type(*search, u"qqqq"_s);
    EXPECT_TRUE(section(picker, u"results"_s).isEmpty());
    EXPECT_TRUE(showsText(picker, u"No Regions Found"_s));
}

TEST_F(RegionPickersTest, PickerMarksOnlyAnExactlyBoundCode) {
    recordHistory({"us", "jp"});
    for (const QString& code : {u"US"_s, u"zz"_s}) {
        // The picker is built after the code changes. Neither code equals "us" exactly, so nothing
        // is marked and us is no longer left out of the history.
        bound = code;
        RegionPickerView picker(binding(), {history, prompts});
        EXPECT_EQ(checkMarks(picker), 0) << code.toStdString();
        EXPECT_EQ(section(picker, u"history"_s), (QStringList{u"jp"_s, u"us"_s})) << code.toStdString();
    }
}

TEST_F(RegionPickersTest, PickingBindsRecordsClosesAndAsksForARatingLater) {
    RegionPickerView picker(binding(), {history, prompts});
    QSignalSpy dismissed(&picker, &RegionPickerView::dismissRequested);
    row(picker, u"all.de"_s)->click();
    // Binding, recording and the request to close all happen during the click, before the clock
    // moves; only the rating request waits.
    EXPECT_EQ(bound, u"de"_s);
    EXPECT_EQ(history.codes(), QStringList{u"de"_s});
    EXPECT_EQ(dismissed.count(), 1);
    const QString promptKey = QString::fromLatin1(ReviewPromptService::lastPromptKey);
    // The saved key shows that the request ran. It is absent after 700 ms and present after 800
    // ms.
    clock.clock.advance(700ms);
    test::drainEvents();
    EXPECT_FALSE(defaults.contains(promptKey));
    clock.clock.advance(100ms);
    test::drainEvents();
    EXPECT_TRUE(defaults.contains(promptKey));

    // The bound region picked again still counts.
    row(picker, u"all.de"_s)->click();
    EXPECT_EQ(dismissed.count(), 2);
    clock.clock.advance(RegionPickerView::ratingDelay);
    test::drainEvents();
    // A second store on the same defaults reads what was saved, and picking de twice has left one
    // entry.
    RegionHistoryStore reread(defaults);
    EXPECT_EQ(reread.codes(), QStringList{u"de"_s});
}

TEST_F(RegionPickersTest, ReturnInTheFieldPicksTheFirstRegionTheTextFinds) {
    RegionPickerView picker(binding(), {history, prompts});
    QSignalSpy dismissed(&picker, &RegionPickerView::dismissRequested);
    auto* field = picker.findChild<QLineEdit*>(u"regionPicker.search"_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dismissed.count(), 0) << "an empty field picks nothing";
    // The clock stands still here, so the delayed query cannot have been applied. Return has to
    // search the field's current text, and "saint lu" puts Saint Lucia, lc, first.
    QTest::keyClicks(field, u"saint lu"_s);
    QTest::keyClick(field, Qt::Key_Return); // before the pause after typing has passed
    EXPECT_EQ(bound, u"lc"_s);
    EXPECT_EQ(dismissed.count(), 1);
}

TEST_F(RegionPickersTest, QuittingBeforeTheRatingRequestDropsIt) {
    RegionPickerView picker(binding(), {history, prompts});
    row(picker, u"all.de"_s)->click();
    // The rating request is still asleep on the clock at this point. Draining the events lets the
    // stopped task finish, and advancing past the delay then proves that nothing wakes later.
    TaskScope::stopAllForQuit();
    test::drainEvents();
    EXPECT_EQ(clock.clock.sleepers(), 0u) << "nothing is left waiting for a timer that no loop would fire";
    clock.clock.advance(RegionPickerView::ratingDelay);
    test::drainEvents();
    EXPECT_FALSE(defaults.contains(QString::fromLatin1(ReviewPromptService::lastPromptKey)));
}

TEST_F(RegionPickersTest, StorefrontListOpensWithoutChangingTheHomeRegion) {
    recordHistory({"us", "jp"});
    CountriesView list(binding(), CountriesView::Mode::storefront, {history, opener, hosts});
    // The bound us is left out of the history here too, although this mode marks no region.
    EXPECT_EQ(section(list, u"history"_s), QStringList{u"jp"_s});
    EXPECT_EQ(section(list, u"popular"_s).size(), 16);
    EXPECT_EQ(section(list, u"all"_s).size(), 175);
    EXPECT_TRUE(section(list, u"current"_s).isEmpty());
    EXPECT_EQ(checkMarks(list), 0);
    EXPECT_TRUE(showsText(list, u"Opening the App Store switches your storefront to the selected region."_s));
    EXPECT_EQ(list.findChild<QWidget*>(u"supportButton"_s), nullptr);

    QSignalSpy dismissed(&list, &CountriesView::dismissRequested);
    // In this mode a click opens a link and leaves the binding and the sheet as they are.
    row(list, u"history.jp"_s)->click();
    EXPECT_EQ(bound, u"us"_s);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().path().startsWith(u"/jp"_s)) << opened.front().toString().toStdString();
    EXPECT_EQ(dismissed.count(), 0);
    test::drainEvents();
    // Using jp again adds no second entry.
    EXPECT_EQ(section(list, u"history"_s), QStringList{u"jp"_s});
}

TEST_F(RegionPickersTest, DataRegionListFollowsTheBoundRegion) {
    int tipJar = 0;
    CountriesView list(binding(), CountriesView::Mode::dataRegion,
                       {history, opener, hosts, [&] { ++tipJar; }});
    // The bound region has a section of its own and is taken out of the popular one, unlike in the
    // picker.
    EXPECT_EQ(section(list, u"current"_s), QStringList{u"us"_s});
    EXPECT_EQ(section(list, u"popular"_s), popularExcept({u"us"_s}));
    EXPECT_TRUE(marked(list, u"current.us"_s));
    EXPECT_TRUE(
        showsText(list, StoreRegion::of(u"us"_s)->flag() + u' ' + StoreRegion::of(u"us"_s)->localizedName()));

    row(list, u"popular.jp"_s)->click();
    // The list rebuilds its sections once events run: us goes back to popular and jp leaves it.
    // The history stays empty because us was never recorded and jp is now the current region.
    test::drainEvents();
    EXPECT_EQ(bound, u"jp"_s);
    EXPECT_EQ(section(list, u"current"_s), QStringList{u"jp"_s});
    EXPECT_EQ(section(list, u"history"_s), QStringList());
    EXPECT_TRUE(section(list, u"popular"_s).contains(u"us"_s));
    EXPECT_FALSE(section(list, u"popular"_s).contains(u"jp"_s));

    // An upper-case or unknown bound code counts as its storefront or the system default.
    for (const QString& code : {u"JP"_s, u"zz"_s}) {
        bound = code;
        CountriesView again(binding(), CountriesView::Mode::dataRegion, {history, opener, hosts});
        EXPECT_EQ(section(again, u"current"_s), QStringList{CountriesView::currentCode(code)});
        // No support callback was passed this time, and without one the button is not created.
        EXPECT_EQ(again.findChild<QWidget*>(u"supportButton"_s), nullptr);
    }
    EXPECT_EQ(CountriesView::currentCode(u"JP"_s), u"jp"_s);
    EXPECT_EQ(CountriesView::currentCode(u"zz"_s), StoreRegionCatalog::systemDefaultCode());

    list.findChild<QAbstractButton*>(u"supportButton"_s)->click();
    EXPECT_EQ(tipJar, 1);
}

} // namespace
