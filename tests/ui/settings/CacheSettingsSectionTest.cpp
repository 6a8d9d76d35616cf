// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Clearing that the user asked for on the settings page runs to its end after the page has gone; an empty
// cache reads in the units of the others.

#include "ui/settings/CacheSettingsSection.h"

#include "core/ByteCount.h"
#include "language/AppLanguage.h"
#include "language/Localized.h"
#include "research/model/MissionHistoryStore.h"
#include "store/AppReview.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "tests/maintenance/CacheStoresFixture.h"
#include "tests/ranks/OlderRankHistory.h"
#include "tests/support/RunTask.h"
#include "ui/kit/Button.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Text.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;

// Starts a clearing through the real button and its question, deletes the page at once and then
// waits for the store to become empty. If the work were tied to the page's life, it would stop
// halfway and the entry would stay.
TEST(CacheSettingsSection, ClearAllRunsToItsEndWhenThePageGoesMeanwhile) {
    // The stores and the clearing's scope are the program's, which outlive the page.
    test::CacheStoresFixture home;
    ChartRefreshIntervalSetting settings(home.defaults);
    ReviewsCache& reviews = home.reviews;
    // Declared before window and so destroyed after it. The section is handed this scope instead
    // of owning one, which lets the clearing go on without it.
    TaskScope clearing;

    AppReview review;
    review.id = QStringLiteral("r1");
    review.content = QStringLiteral("Kept until cleared");
    reviews.store({review}, QStringLiteral("reviews_us_42_1"));
    // Storing takes effect later. Without this wait the count could be 0 from the start, and the
    // last check would pass with nothing cleared.
    ASSERT_TRUE(test::spinUntil([&] { return reviews.entryCount() > 0; }, 5000));

    QWidget window;
    window.resize(700, 700);
    auto* section =
        new CacheSettingsSection(settings, home.stores(), clearing, [](const QString&) {}, &window);
    section->resize(700, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    test::drainEvents();
    // Looks the button up at each use, so no pointer is kept to one that the page may have
    // replaced while it updates.
    const auto clearAll = [section] {
        return section->findChild<QAbstractButton*>(QStringLiteral("clearAllCaches"));
    };
    // The button is enabled once the caches are measured, and a click before that would have no
    // effect.
    ASSERT_TRUE(test::spinUntil([&] { return clearAll() && clearAll()->isEnabled(); }, 10000))
        << "measured first";
    clearAll()->click();
    QWidget* alert = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        // The assignment is intended: the condition turns true as soon as an alert is found, and
        // alert then points to it. The search starts from the window because the alert is not
        // looked for inside the section.
        return (alert = window.findChild<QWidget*>(QStringLiteral("alert")));
    })) << "asked once the saved reports are counted";
    kit::KitButton* confirm = nullptr;
    // The confirming button is recognised by its English title, so this test needs English as the
    // active language.
    for (auto* button : alert->findChildren<kit::KitButton*>())
        if (button->title() == QStringLiteral("Clear"))
            confirm = button;
    ASSERT_NE(confirm, nullptr);
    QTest::mouseClick(confirm, Qt::LeftButton);
    delete section; // the page goes while the categories are being cleared
    // The store lives in home and not in the deleted page, so its count can still be read here.
    EXPECT_TRUE(test::spinUntil([&] { return reviews.entryCount() == 0; }, 10000));
}

// A long rank history counted for the first time holds back only its own row: the other categories show
// their sizes as soon as they are measured.
TEST(CacheSettingsSection, EachCategoryShowsItsSizeOnceMeasured) {
    test::CacheStoresFixture home;
    ChartRefreshIntervalSetting settings(home.defaults);
    TaskScope clearing;
    // Lies in the fixture's folder and is declared after home, so the database is closed before
    // home is destroyed.
    Database olderFile(home.folder.path() + QStringLiteral("/older.sqlite"), home.storage);
    // 300,000 is large enough for the count to be still running when the other rows are done; with
    // a short history the checks on its spinner could come too late.
    test::writeRankHistoryWithoutTotals(olderFile, 300'000, QDateTime::currentSecsSinceEpoch());
    RankSnapshotStore history(olderFile, home.retention);
    CacheStores stores = home.stores();
    // The same stores as the fixture's with one exchanged: history takes the ninth place. The
    // initialiser goes by position, so the order here has to follow the members of CacheStores.
    CacheStores withOlderHistory{stores.missions, stores.treasure, stores.launches,     stores.icons,
                                 stores.images,   stores.defaults, stores.descriptions, stores.charts,
                                 history,         stores.reviews};

    QWidget window;
    auto* section =
        new CacheSettingsSection(settings, withOlderHistory, clearing, [](const QString&) {}, &window);
    window.resize(700, 700);
    section->resize(700, 700);
    window.show();
    const auto spins = [section](CacheCategory category) {
        auto* row = section->findChild<QWidget*>(QStringLiteral("cacheRow-") + rawValue(category));
        // A row that is not there reads as not spinning. The wait for the others could therefore
        // end early on a page without rows; the check right after it, that the history row spins,
        // rules that out.
        return row && row->findChild<kit::Spinner*>();
    };
    const auto othersShown = [&] {
        return std::ranges::none_of(allCacheCategories, [&](CacheCategory category) {
            return category != CacheCategory::history && spins(category);
        });
    };
    ASSERT_TRUE(test::spinUntil(othersShown, 20000));
    EXPECT_TRUE(spins(CacheCategory::history));
    // The page as a whole counts as loading until the last category is measured, although the
    // other sizes are already shown.
    EXPECT_TRUE(section->shown().isLoading);
    // The generous limit covers the long count on a slow machine; a faster one leaves the loop as
    // soon as loading ends.
    ASSERT_TRUE(test::spinUntil([&] { return !section->shown().isLoading; }, 120000));
    EXPECT_FALSE(spins(CacheCategory::history));
    EXPECT_GT(section->shown().usages.value(CacheCategory::history).bytes, 0);
}

// "Zero kB" beside "12 kB": in every language the empty cache is written with the unit its neighbours have.
TEST(CacheSettingsSection, AnEmptyCacheIsWrittenInTheUnitOfTheOthers) {
    for (const auto& option : AppLanguage::options()) {
        // The language is set before any text is fetched, because localized() and fileSizeText()
        // read the active one.
        LanguageBundle::shared().setActiveCode(option.code);
        const QString zero = localized("Zero kB");
        // Takes the unit out of a real size: 1000 bytes read "1 kB" in English, and without digits
        // and spaces "kB" remains, which "Zero kB" ends with. With Unicode properties \s also
        // matches a no-break space, which some languages put before the unit.
        const QString unit = fileSizeText(1000, zero)
                                 .remove(QRegularExpression(QStringLiteral("[0-9\\s]"),
                                                            QRegularExpression::UseUnicodePropertiesOption));
        EXPECT_TRUE(zero.endsWith(unit)) << option.code.toStdString() << ": " << zero.toStdString()
                                         << " beside " << fileSizeText(1000, zero).toStdString();
    }
    // The bundle is shared by the whole process, so a language left behind would change the texts
    // that later tests compare.
    LanguageBundle::shared().setActiveCode(QStringLiteral("en"));
}

namespace {

// Finds the question by its opening sentence in the active language and returns the full text.
// Empty means that there is no alert or none with that sentence, which lets callers wait for it.
QString alertMessage(QWidget& window) {
    if (QWidget* alert = window.findChild<QWidget*>(QStringLiteral("alert")))
        for (auto* text : alert->findChildren<kit::TextView*>())
            if (text->text().startsWith(localized("Cached data on this device will be removed.")))
                return text->text();
    return {};
}

// Deleting null does nothing, so this also works without an alert. The drain lets the page notice
// that its question is gone.
void closeAlert(QWidget& window) {
    delete window.findChild<QWidget*>(QStringLiteral("alert"));
    test::drainEvents();
}

} // namespace

// The question before a clearing names what the user saved and loses with the caches, the saved research
// missions, by their count, and nothing that is kept: the review scans' one-day cache, of this run or an
// earlier one, is no saved work. Icons and charts are asked about at once.
TEST(CacheSettingsSection, TheQuestionCountsOnlyTheSavedMissionsThatGoToo) {
    TreasureReport report;
    report.reviewCount = 1;
    const std::vector<TreasureReview> reviews{{QStringLiteral("r1"), QStringLiteral("us"), 2,
                                               QStringLiteral("Crashes"), QStringLiteral("On launch"),
                                               QStringLiteral("2.0"), std::nullopt}};
    {
        // Plays the earlier run: the cache writes a scan to the default folder, flush() gets it
        // onto the disk, and the block's end destroys cache and writer before home opens its own.
        StorageStatus storage;
        FileWriter files{storage};
        ReviewTreasureCache earlierRun(ReviewTreasureCache::defaultFolder(), files);
        earlierRun.store(reviews, report, 7, QStringLiteral("gb"), TreasureScanMode::deep);
        files.flush();
    }
    test::CacheStoresFixture home;
    ChartRefreshIntervalSetting settings(home.defaults);
    TaskScope clearing;
    // Two missions, the 2 that the expected question names.
    for (const char* prompt : {"a calm habit tracker", "a budget planner"}) {
        MissionHistoryEntry mission;
        mission.prompt = QString::fromLatin1(prompt);
        home.missions.save(mission);
    }
    // A scan of this run beside the earlier one. If either were counted as saved work, the number
    // in the question would no longer be 2.
    home.treasure.store(reviews, report, 42, QStringLiteral("us"), TreasureScanMode::standard);
    home.defaults.flush();

    QWidget window;
    window.resize(700, 700);
    auto* section =
        new CacheSettingsSection(settings, home.stores(), clearing, [](const QString&) {}, &window);
    window.show();
    const QString cached = QStringLiteral("Cached data on this device will be removed.");
    const QString missionsToo =
        cached + QStringLiteral(" Your 2 saved AI research reports will be deleted too.");
    // No target means all categories. That case and researchReports take the missions along and so
    // name them; the other three keep to the plain sentence.
    const struct {
        std::optional<CacheCategory> target;
        QString message;
    } cases[] = {
        {std::nullopt, missionsToo},       {CacheCategory::researchReports, missionsToo},
        {CacheCategory::treasure, cached}, {CacheCategory::icons, cached},
        {CacheCategory::charts, cached},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.target ? rawValue(*test.target).toStdString() : "all");
        section->confirmClear(test.target);
        // Where no missions are lost there is nothing to count, so the question must be open when
        // confirmClear returns. The other cases may open it later, which the wait below allows
        // for.
        if (!CacheMaintenance::deletesSavedMissions(test.target))
            EXPECT_EQ(alertMessage(window), test.message) << "asked at once";
        // The loop variable test does not hide the namespace here: a name before :: is looked up
        // without regard to variables.
        ASSERT_TRUE(test::spinUntil([&] { return !alertMessage(window).isEmpty(); }));
        EXPECT_EQ(alertMessage(window), test.message);
        // Otherwise the next round would read the message of this one.
        closeAlert(window);
    }
    EXPECT_EQ(CacheSettingsSection::confirmationText(1),
              cached + QStringLiteral(" Your saved AI research report will be deleted too."));
}

// A single report goes without its count; a count whose form is the singular one (21 in Russian) keeps it.
TEST(CacheSettingsSection, TheCountOfSavedReportsReadsAsTheLanguageSaysIt) {
    // In Russian 21 takes the noun form of 1, and 5 takes another. The wording without a number
    // must therefore hang on the count being 1, not on the singular form, or 21 reports would be
    // announced as a single one.
    const struct {
        const char* language;
        std::int64_t count;
        QString sentence;
    } cases[] = {
        {"en", 1, u"Your saved AI research report will be deleted too."_s},
        {"en", 21, u"Your 21 saved AI research reports will be deleted too."_s},
        {"ru", 1, u"Ваш сохранённый ИИ-отчёт исследования тоже будет удалён."_s},
        {"ru", 21, u"Ваши 21 сохранённый ИИ-отчёт исследования тоже будут удалены."_s},
        {"ru", 5, u"Ваши 5 сохранённых ИИ-отчётов исследования тоже будут удалены."_s},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.language) + " " + std::to_string(test.count));
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(test.language));
        // Compares the end alone, since the text opens with the general sentence about cached
        // data, which is not this test's subject.
        EXPECT_TRUE(CacheSettingsSection::confirmationText(test.count).endsWith(test.sentence))
            << CacheSettingsSection::confirmationText(test.count).toStdString();
    }
    // Reached even after a mismatch, because EXPECT_TRUE does not leave the test, so later tests
    // find English again.
    LanguageBundle::shared().setActiveCode(u"en"_s);
}
