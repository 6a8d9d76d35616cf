// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/BidiText.h"
#include "language/LanguageBundle.h"
#include "tests/ui/DesktopFixture.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/research/AICompetitorsCard.h"
#include "ui/research/AIGateACard.h"
#include "ui/research/AIKeywordClustersCard.h"
#include "ui/research/AILandscapeCard.h"
#include "ui/research/AIMetadataCard.h"
#include "ui/shared/AppIcon.h"

#include <QGraphicsEffect>
#include <QLocale>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace tavlin;

namespace {

// Every text the built card shows, in the order it was made.
QStringList texts(QWidget* card) {
    // Searching without a name walks the whole tree below the card, at any depth, but leaves out
    // the card itself. Several tests compare the complete list, so one extra text view or capsule
    // in a card is enough to fail them.
    QStringList shown;
    for (QWidget* widget : card->findChildren<QWidget*>()) {
        // Both branches strip isolates, so expected strings can be written as plain text even
        // where the card wraps a value for mixed-direction display. A widget of neither class adds
        // nothing to the list.
        if (auto* text = qobject_cast<kit::TextView*>(widget))
            shown << withoutIsolates(text->text());
        else if (auto* capsule = qobject_cast<kit::TagCapsuleView*>(widget))
            shown << withoutIsolates(capsule->text());
    }
    return shown;
}

// The icon cache names of the card's app icons, in order; empty for an icon kept in memory only.
QStringList iconNames(QWidget* card) {
    QStringList names;
    for (const AppIconView* icon : card->findChildren<AppIconView*>())
        names << icon->iconName();
    return names;
}

// Numbering starts at 1, so words(3, "f") gives f1, f2, f3. A count of 0 gives an empty list.
std::vector<QString> words(int count, const QString& stem) {
    std::vector<QString> list;
    for (int i = 1; i <= count; ++i)
        list.push_back(stem + QString::number(i));
    return list;
}

} // namespace

TEST(AICompetitorsCard, ShowsASentenceUntilThereAreRivalsAndTheGenreTitleOfAStoreCategory) {
    test::TestDesktop desktop;
    // The built widget has no parent here, so the unique_ptr owns it. The card object itself is a
    // temporary that is gone after this statement, while the widget lives on. The desktop is
    // declared first so that it is destroyed after the widgets built with its images.
    std::unique_ptr<QWidget> empty(AICompetitorsCard{desktop.images, {}}.build());
    EXPECT_EQ(texts(empty.get()),
              (QStringList{u"Locked Competitors"_qs, u"Confirm rivals to lock them before mining."_qs}));

    // All rivals share app ID 1 and one reason. Only the name and the category vary, so a
    // difference between rows comes from those two.
    const auto rival = [](QString name, QString category) {
        MissionCompetitor competitor;
        competitor.appId = u"1"_qs;
        competitor.name = std::move(name);
        competitor.category = std::move(category);
        competitor.reason = MissionCompetitorReason::chartLeader;
        return competitor;
    };
    // The three categories cover a store category in lower case, one that matches no genre, and
    // none at all.
    const MissionCompetitor matched = rival(u"Budget Buddy - Money Planner"_qs, u"finance"_qs);
    const MissionCompetitor unmatched = rival(u"Odd One"_qs, u"Made Up"_qs);
    const MissionCompetitor blank = rival(u"Blank"_qs, QString());
    std::unique_ptr<QWidget> card(AICompetitorsCard{desktop.images, {matched, unmatched, blank}}.build());
    const QStringList shown = texts(card.get());
    // The long name is cut at its " - " separator: "Budget Buddy - Money Planner" shows as "Budget
    // Buddy".
    EXPECT_TRUE(shown.contains(u"Budget Buddy"_qs)) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(u"Finance"_qs));
    EXPECT_TRUE(shown.contains(u"Made Up"_qs));
    // In Qt a null string equals an empty one, so this finds a text view that exists but holds no
    // text. A row that left the view out would fail.
    EXPECT_TRUE(shown.contains(QString())) << "an empty category leaves an empty second line";
    EXPECT_FALSE(shown.contains(u"Confirm rivals to lock them before mining."_qs));
    // The icon name is built from the app ID. Three rivals with the same ID still give three
    // icons, so rows are not merged by ID.
    EXPECT_EQ(iconNames(card.get()), (QStringList{u"1.png"_qs, u"1.png"_qs, u"1.png"_qs}));
}

TEST(AIKeywordClustersCard, FadesAndMarksOnlyWeakClustersWithOneNote) {
    std::unique_ptr<QWidget> empty(AIKeywordClustersCard{{}}.build());
    EXPECT_EQ(texts(empty.get()), (QStringList{u"Keyword Clusters"_qs, u"On-device review mining"_qs,
                                               u"Topic clusters appear after review mining."_qs}));

    const QString note =
        u"Weak signal clusters are hypotheses only and are not treated as validated evidence."_qs;
    // The weak flag has three states: true, false and absent. Passing std::nullopt leaves it
    // absent, as in a cluster that says nothing about its strength.
    const auto cluster = [](QString term, std::int64_t reviews, std::optional<bool> isWeak) {
        MissionCluster made;
        made.term = std::move(term);
        made.quadrant = TreasureQuadrant::bleeding;
        made.reviewCount = reviews;
        made.isWeakSignal = isWeak;
        return made;
    };
    const MissionCluster strong = cluster(u"sync"_qs, 1234, false);
    const MissionCluster unknown = cluster(u"offline"_qs, 3, std::nullopt);
    const MissionCluster weak = cluster(u"widgets"_qs, 2, true);
    const MissionCluster alsoWeak = cluster(u"themes"_qs, 1, true);

    std::unique_ptr<QWidget> none(AIKeywordClustersCard{{strong, unknown}}.build());
    EXPECT_FALSE(texts(none.get()).contains(note)) << "false and absent are not weak";
    // Chips are found by their object name, so renaming it in the card means changing it here and
    // in the search further down.
    for (const QWidget* chip : none->findChildren<QWidget*>(u"clusterChip"_qs))
        EXPECT_EQ(chip->graphicsEffect(), nullptr);

    // Weak and other clusters alternate, so fading that went by position, or that spread to a
    // neighbour, would show up against the list of expected flags.
    std::unique_ptr<QWidget> card(AIKeywordClustersCard{{strong, weak, unknown, alsoWeak}}.build());
    const QStringList shown = texts(card.get());
    // Two of the four clusters are weak, yet the note appears once: it belongs to the card and not
    // to each weak chip.
    EXPECT_EQ(shown.count(note), 1);
    // The expected text goes through the default locale as well, so the check holds whichever
    // group separator the machine uses, such as 1,234 or 1.234.
    EXPECT_TRUE(shown.contains(QLocale().toString(qlonglong(1234))));
    const auto chips = card->findChildren<QWidget*>(u"clusterChip"_qs);
    // This has to be an ASSERT: the loop below indexes two lists of four entries by chip number,
    // and a fifth chip would read past their end.
    ASSERT_EQ(chips.size(), 4) << "every cluster is shown, in order";
    const std::vector<bool> faded{false, true, false, true};
    for (qsizetype i = 0; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i]->accessibleName(),
                  (std::array{u"sync"_qs, u"widgets"_qs, u"offline"_qs, u"themes"_qs})[std::size_t(i)]);
        // Having a graphics effect at all stands for being faded. The strength of the effect is
        // not checked.
        EXPECT_EQ(chips[i]->graphicsEffect() != nullptr, faded[std::size_t(i)]) << i;
    }
}

TEST(AILandscapeCard, RowsShowPriceGenreAndRatingWithADashForNone) {
    test::TestDesktop desktop;
    std::unique_ptr<QWidget> empty(AILandscapeCard{desktop.images, {}}.build());
    EXPECT_EQ(texts(empty.get()), QStringList{u"Rival Landscape"_qs});

    // Each field needs some formatting: the name is cut at its colon, the upper-case category
    // becomes "Finance", and the rating 4.56 is rounded to 4.6.
    MissionLandscape paid;
    paid.appId = u"42"_qs;
    paid.name = u"Budget Buddy: Money"_qs;
    paid.category = u"FINANCE"_qs;
    paid.summary = u"Shared budgets for flatmates."_qs;
    paid.priceValue = 4.99;
    paid.currency = u"USD"_qs;
    paid.averageRating = 4.56;
    // Price, currency, rating and summary stay unset. The row must then read "Free", show a dash
    // for the rating and drop the summary line.
    MissionLandscape free;
    free.appId = u"x9"_qs;
    free.name = u"Free One"_qs;
    free.category = u"Made Up"_qs;
    EXPECT_EQ(AILandscapeCard::priceColor(paid), Color::textPrimary);
    EXPECT_EQ(AILandscapeCard::priceColor(free), Color::trendUp);
    std::unique_ptr<QWidget> card(AILandscapeCard{desktop.images, {paid, free}}.build());
    const QStringList shown = texts(card.get());
    for (const QString& expected :
         {u"Budget Buddy"_qs, u"4.99 USD"_qs, u"Finance"_qs, u"4.6"_qs, u"Shared budgets for flatmates."_qs,
          u"Free One"_qs, u"Free"_qs, u"Made Up"_qs, u"\u2014"_qs})
        EXPECT_TRUE(shown.contains(expected))
            << expected.toStdString() << " in " << shown.join(u'|').toStdString();
    // The ten texts are the card title, five for the paid rival (name, price, genre, rating,
    // summary) and four for the free one.
    EXPECT_EQ(shown.size(), 10) << "the free rival without a summary has no summary line";
    EXPECT_EQ(iconNames(card.get()), (QStringList{u"42.png"_qs, QString()})); // "x9" is no store id
}

TEST(RivalCards, RatingsPricesAndGenresReadInTheInterfaceLanguage) {
    struct Case {
        const char* language;
        QString rating;
        QString price;
        QString genre;
    };
    // German and Russian use a decimal comma, the other three a point. Arabic is expected with the
    // digits 0 to 9 as well, not with Arabic-Indic ones.
    const Case cases[] = {{"en", u"4.2"_qs, u"4.99 USD"_qs, u"Productivity"_qs},
                          {"de", u"4,2"_qs, u"4,99 USD"_qs, u"Produktivität"_qs},
                          {"ru", u"4,2"_qs, u"4,99 USD"_qs, u"Производительность"_qs},
                          {"ar", u"4.2"_qs, u"4.99 USD"_qs, u"الإنتاجية"_qs},
                          {"ja", u"4.2"_qs, u"4.99 USD"_qs, u"仕事効率化"_qs}};
    test::TestDesktop desktop;
    MissionLandscape rival;
    rival.appId = u"42"_qs;
    rival.name = u"Rival"_qs;
    rival.priceValue = 4.99;
    rival.currency = u"USD"_qs;
    // 4.25 is stored exactly in binary, so it lies right between 4.2 and 4.3. The expected 4.2
    // pins down that such a tie is not rounded up.
    rival.averageRating = 4.25;
    MissionMetadataProfile profile;
    profile.name = u"Rival"_qs;
    profile.category = u"Productivity"_qs;
    for (const Case& c : cases) {
        // The language must be switched before the cards are built, since their texts are compared
        // straight after building. Each round therefore builds new cards.
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(c.language));
        // The rival gate, the landscape card and the direction card's grid share the rating text.
        EXPECT_EQ(AIGateACard::ratingText(4.25), c.rating) << c.language;
        std::unique_ptr<QWidget> landscape(AILandscapeCard{desktop.images, {rival}}.build());
        const QStringList shown = texts(landscape.get());
        EXPECT_TRUE(shown.contains(c.rating) && shown.contains(c.price))
            << c.language << ": " << shown.join(u'|').toStdString();
        MissionMetadataDigest digest;
        digest.profiles = {profile};
        std::unique_ptr<QWidget> metadata(AIMetadataCard{digest}.build());
        EXPECT_TRUE(texts(metadata.get()).contains(c.genre))
            << c.language << ": " << texts(metadata.get()).join(u'|').toStdString();
    }
    // The bundle is shared by the whole process, so without this line later tests would run in
    // Japanese, the last case. The checks in the loop are EXPECTs, which do not leave the test, so
    // a failed one does not skip the reset.
    LanguageBundle::shared().setActiveCode(u"en"_qs);
}

TEST(AIMetadataCard, CutsLongListsAndShowsOnlyTheLinesThatHaveSomething) {
    EXPECT_EQ(AIMetadataCard::joined(words(3, u"f"_qs), 6), u"f1 · f2 · f3"_qs);
    // Nine entries with a limit of 6 keep the first six, with no ellipsis or count for the three
    // dropped.
    EXPECT_EQ(AIMetadataCard::joined(words(9, u"f"_qs), 6), u"f1 · f2 · f3 · f4 · f5 · f6"_qs);
    EXPECT_EQ(AIMetadataCard::priceColor(MetadataPriceModel::free), Color::trendUp);
    EXPECT_EQ(AIMetadataCard::priceColor(MetadataPriceModel::unknown), Color::textPrimary);

    MissionMetadataProfile busy;
    busy.name = u"Busy App"_qs;
    busy.titleSuffix = u"Budget & Bills"_qs;
    busy.category = u"Finance"_qs;
    busy.featureThemes = words(9, u"theme"_qs);
    // Zero days is a real value and reads "Updated today". The dormant flag set next is shown
    // beside it, so the card takes the flag as given and does not derive it from the days.
    busy.daysSinceUpdate = 0;
    busy.isDormant = true;
    // The surrounding spaces are there to be trimmed: the card shows "$4.99".
    busy.priceText = u" $4.99 "_qs;
    busy.priceModel = MetadataPriceModel::paid;
    MissionMetadataProfile bare;
    // With no price text the card falls back on the price model and shows "Free". The missing
    // category still leaves an empty line.
    bare.name = u"Bare App"_qs;
    bare.priceModel = MetadataPriceModel::free;
    MissionMetadataDigest digest;
    digest.profiles = {busy, bare};
    digest.sharedFeatures = words(14, u"shared"_qs);
    digest.sharedTitleKeywords = {u"budget"_qs};
    // The count of 7 disagrees with the single dormant profile and appears in none of the expected
    // lines.
    digest.dormantCount = 7;
    std::unique_ptr<QWidget> card(AIMetadataCard{digest}.build());
    const QStringList shown = texts(card.get());
    // The whole sequence is compared, so order counts too: profiles first, then the shared lists.
    // Themes stop at 6 entries and shared features at 10, out of 9 and 14 given.
    const QStringList expected{u"Metadata Evidence"_qs,
                               u"Busy App"_qs,
                               u"$4.99"_qs,
                               u"Finance"_qs,
                               u"Updated today"_qs,
                               u"Dormant"_qs,
                               u"Title keywords"_qs,
                               u"Budget & Bills"_qs,
                               u"Features"_qs,
                               AIMetadataCard::joined(words(6, u"theme"_qs), 6),
                               u"Bare App"_qs,
                               u"Free"_qs,
                               QString(),
                               u"Table stakes"_qs,
                               AIMetadataCard::joined(words(10, u"shared"_qs), 10),
                               u"ASO title keywords"_qs,
                               u"budget"_qs};
    EXPECT_EQ(shown, expected) << shown.join(u'|').toStdString();

    // With no shared features or title keywords, their headings disappear together with their
    // lists.
    MissionMetadataDigest profilesOnly;
    profilesOnly.profiles = {bare};
    std::unique_ptr<QWidget> plain(AIMetadataCard{profilesOnly}.build());
    EXPECT_EQ(texts(plain.get()),
              (QStringList{u"Metadata Evidence"_qs, u"Bare App"_qs, u"Free"_qs, QString()}));
}
