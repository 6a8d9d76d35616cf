// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "language/LanguageStore.h"

#include "language/LanguageBundle.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "tests/support/TestHome.h"

#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

using namespace tavlin;

namespace {

// Runs LanguageStore against a real database file, a Defaults on top of it and a bundle with the
// fixture tables. The store picks its starting code from the stored choice or the preferred
// languages and passes it to the bundle. A later select updates the bundle, writes the choice and
// sends codeChanged. Signal spies count the writes and switches, so the tests also catch work that
// should not happen.
const QString choiceKey = QStringLiteral("tavlin.language");

// Members are built in the order written and destroyed in reverse: database needs storage, and
// defaults needs database, so the order has to stay. The random id in the path gives each fixture
// its own empty database.
struct Fixture {
    StorageStatus storage;
    Database database{test::TestHome::root() + QStringLiteral("/lang-") +
                          QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("/tavlin.sqlite"),
                      storage};
    Defaults defaults{database};
    LanguageBundle bundle{QStringLiteral(TAVLIN_TEST_TABLES)};
};

} // namespace

TEST(LanguageStore, StartsFromTheStoredChoiceOrThePreferredLanguagesWithoutWriting) {
    struct Case {
        // Null means that nothing was stored.
        const char* stored;
        QStringList preferred;
        const char* expected;
    } cases[] = {
        {nullptr, {QStringLiteral("zh-Hant-HK")}, "zh-Hant"},
        {nullptr, {QStringLiteral("pt-PT"), QStringLiteral("de")}, "pt"},
        {nullptr, {QStringLiteral("sv")}, "en"},
        {nullptr, {}, "en"},
        {"de", {QStringLiteral("fr")}, "de"},
        {"xx", {QStringLiteral("fr")}, "fr"},
    };
    for (const auto& c : cases) {
        Fixture f;
        if (c.stored)
            f.defaults.setText(choiceKey, QString::fromUtf8(c.stored));
        // Attached after the stored value is set up and before the store is built, so it counts
        // only what the constructor writes.
        QSignalSpy writes(&f.defaults, &Defaults::changed);
        LanguageStore store(f.defaults, f.bundle, c.preferred);
        EXPECT_EQ(store.code(), QString::fromUtf8(c.expected));
        EXPECT_EQ(f.bundle.activeCode(), store.code());
        EXPECT_EQ(writes.count(), 0);
    }
}

TEST(LanguageStore, SelectingSwitchesStoresAndSignalsOnce) {
    Fixture f;
    LanguageStore store(f.defaults, f.bundle, {QStringLiteral("en-US")});
    QSignalSpy switched(&store, &LanguageStore::codeChanged);
    store.select(QStringLiteral("de"));
    EXPECT_EQ(store.code(), QStringLiteral("de"));
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(f.defaults.text(choiceKey), QStringLiteral("de"));
    // The choice is also written as a one-entry list under AppleLanguages.
    EXPECT_EQ(f.defaults.textList(QStringLiteral("AppleLanguages")), QStringList{QStringLiteral("de")});
    EXPECT_EQ(f.bundle.lookup(u8"Refresh"), QStringLiteral("Aktualisieren"));
    EXPECT_EQ(f.bundle.lookup(u8"settings.english.only", u8"x"), QStringLiteral("From the English table"));

    // The current code again, or one that is not supported: nothing written, nothing rebuilt.
    QSignalSpy writes(&f.defaults, &Defaults::changed);
    // Compared again at the end: the same snapshot shows that none of the three calls rebuilt it.
    const auto snapshot = f.bundle.snapshot();
    store.select(QStringLiteral("de"));
    store.select(QStringLiteral("xx"));
    // Must not count as a new choice because of its upper case: the code stays "de".
    store.select(QStringLiteral("DE"));
    EXPECT_EQ(store.code(), QStringLiteral("de"));
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(f.bundle.snapshot(), snapshot);
}

TEST(LanguageStore, AChoiceThatCannotBeReadIsKeptAsideBeforeTheNextSwitch) {
    Fixture f;
    // An integer where text is expected makes the choice unreadable, so the store starts from the
    // preferred languages: ar-EG gives ar.
    f.defaults.setInteger(choiceKey, 42);
    LanguageStore store(f.defaults, f.bundle, {QStringLiteral("ar-EG")});
    EXPECT_EQ(store.code(), QStringLiteral("ar"));
    EXPECT_EQ(store.layoutDirection(), Qt::RightToLeft);
    store.select(QStringLiteral("ja"));
    // The old value survives under the key with .corrupt added, with its integer type intact,
    // although select has overwritten the key itself.
    EXPECT_EQ(f.defaults.integer(choiceKey + QStringLiteral(".corrupt")), 42);
    EXPECT_EQ(f.defaults.text(choiceKey), QStringLiteral("ja"));
    EXPECT_EQ(store.layoutDirection(), Qt::LeftToRight);
}
