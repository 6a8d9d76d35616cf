// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "language/LanguageBundle.h"

#include "core/InterfaceLocale.h"
#include "language/AppLanguage.h"
#include "language/Localized.h"

#include <QByteArray>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace tavlin;

namespace {
// Exercises the lookup chain of LanguageBundle: the active language's table, then the English one,
// then the text passed in the code. Most tests read small tables from the fixture folder, while
// others use the built-in ones or the shared bundle. Two tests switch the language while another
// thread looks texts up, since a lookup has to work from one consistent snapshot. The last one
// feeds damaged bytes to the table parser.
const QString fixtures = QStringLiteral(TAVLIN_TEST_TABLES);
}

TEST(LanguageBundle, ALanguageAnswersThenEnglishThenTheTextInTheCode) {
    LanguageBundle bundle(fixtures);
    // Before any language is chosen there are no tables: the English of the code.
    EXPECT_EQ(bundle.lookup(u8"office.task.drafting", u8"Drafting the report (code)"),
              QStringLiteral("Drafting the report (code)"));
    // German has no entry for settings.english.only, so that case goes one step further, to the
    // English table; the keys found in neither table end at the English argument.
    bundle.setActiveCode(QStringLiteral("de"));
    struct Case {
        const char* key;
        const char* english;
        const char* expected;
    } cases[] = {
        {"Refresh", "Refresh", "Aktualisieren"},
        {"office.task.drafting", "Drafting (code)", "Bericht wird verfasst"},
        {"settings.english.only", "English (code)", "From the English table"},
        {"Untranslated", "Untranslated", "Untranslated"}, // an empty translation is no translation
        {"Nowhere", "Nowhere", "Nowhere"},
        {"office.nowhere", "Only in the code", "Only in the code"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bundle.lookup(QUtf8StringView(c.key), QUtf8StringView(c.english)),
                  QString::fromUtf8(c.expected))
            << c.key;
    EXPECT_EQ(bundle.lookupKey(QStringLiteral("settings.english.only")),
              QStringLiteral("From the English table"));
    // lookupKey takes no English text, so a key that no table has comes back unchanged.
    EXPECT_EQ(bundle.lookupKey(QStringLiteral("runtime.key")), QStringLiteral("runtime.key"));
}

TEST(LanguageBundle, ALanguageWithoutATableFallsBackToEnglish) {
    LanguageBundle bundle(fixtures);
    bundle.setActiveCode(QStringLiteral("fr"));
    // The switch to fr still succeeds without a table: the snapshot has an empty language part and
    // lookups go straight to its fallback.
    EXPECT_FALSE(bundle.snapshot()->language);
    EXPECT_EQ(bundle.lookup(u8"settings.english.only", u8"x"), QStringLiteral("From the English table"));
    // With a single argument the key doubles as the English text.
    EXPECT_EQ(bundle.lookup(u8"Refresh"), QStringLiteral("Refresh"));
    // Tables are loaded once and shared by every snapshot.
    EXPECT_EQ(bundle.localizedTable(QStringLiteral("en")), bundle.snapshot()->fallback);
}

TEST(LanguageBundle, EveryLanguageHasABuiltInTable) {
    LanguageBundle bundle;
    for (const auto& option : AppLanguage::options())
        EXPECT_TRUE(bundle.localizedTable(option.code)) << qPrintable(option.code);
    // An unknown code gives a null table, not the English one, so callers of localizedTable have
    // to check the result.
    EXPECT_FALSE(bundle.localizedTable(QStringLiteral("xx")));
}

TEST(LanguageBundle, LookupsDuringASwitchSeeOneLanguageOrTheOther) {
    LanguageBundle bundle(fixtures);
    bundle.setActiveCode(QStringLiteral("en"));
    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0};
    std::thread reader([&] {
        while (!stop.load()) {
            // Holds one lookup in a variable so that both comparisons judge the same result; two
            // lookups could fall on either side of a switch.
            const QString text = bundle.lookup(u8"Refresh");
            if (text != QStringLiteral("Refresh") && text != QStringLiteral("Aktualisieren"))
                ++mixed;
        }
    });
    for (int i = 0; i < 2000; ++i)
        bundle.setActiveCode(i % 2 ? QStringLiteral("de") : QStringLiteral("en"));
    // Must come before join, because the reader loops until it sees this flag.
    stop = true;
    reader.join();
    EXPECT_EQ(mixed.load(), 0);
}

// A long job takes the language it starts in: a switch while it runs reaches neither its texts nor its
// numbers and dates, and nothing outside the job.
TEST(LanguageBundle, APinnedThreadKeepsTheLanguageItStartedIn) {
    // interfaceLanguage() takes no bundle, so the test switches the shared one and has to put its
    // language back at the end.
    LanguageBundle& bundle = LanguageBundle::shared();
    const auto before = bundle.activeCode();
    bundle.setActiveCode(QStringLiteral("de"));
    // Taken while German is active and before the thread exists, so the job is pinned to German
    // however late it starts.
    const auto started = bundle.snapshot();
    QString during;
    QString numbersDuring;
    std::optional<QString> codeDuring;
    std::atomic<bool> pinned{false};
    std::atomic<bool> switched{false};
    std::thread job([&] {
        // The pin needs a name: it lasts until the end of the lambda, while an unnamed temporary
        // would be gone before the first lookup.
        const LanguageBundle::Pinned pin(bundle, started);
        pinned = true;
        // The two flags fix the order: the job pins, the main thread switches to ja, and only then
        // does the job look anything up. Without the wait it could finish before the switch and
        // prove nothing.
        while (!switched.load())
            std::this_thread::yield();
        during = bundle.lookup(u8"Refresh");
        numbersDuring = interfaceLanguage();
        codeDuring = bundle.activeCode();
    });
    while (!pinned.load())
        std::this_thread::yield();
    bundle.setActiveCode(QStringLiteral("ja"));
    switched = true;
    // The three results are plain variables written by the job, so they may be read only after the
    // join.
    job.join();
    EXPECT_EQ(codeDuring, QStringLiteral("de"));
    EXPECT_EQ(numbersDuring, QStringLiteral("de"));
    // Takes the expected text from the German table itself, so a reworded translation does not
    // break the test.
    const QString* german = bundle.localizedTable(QStringLiteral("de"))->find(QByteArrayLiteral("Refresh"));
    ASSERT_TRUE(german);
    EXPECT_EQ(during, *german);
    EXPECT_NE(during, bundle.lookup(u8"Refresh"));
    EXPECT_EQ(bundle.activeCode(), QStringLiteral("ja")) << "the pin stays on its thread";
    EXPECT_EQ(interfaceLanguage(), QStringLiteral("ja"));
    // activeCode() is empty when no language was chosen before; English is then left active.
    bundle.setActiveCode(before.value_or(QStringLiteral("en")));
}

TEST(StringTable, RefusesDamagedTables) {
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("not a table at all"),
        // The right magic number, then counts and offsets that point far past the end.
        QByteArray::fromHex("de120495"
                            "00000000"
                            "ffffffff"
                            "1c000000"
                            "1c000000"),
        QByteArray::fromHex("de120495"
                            "00000000"
                            "01000000"
                            "1c000000"
                            "24000000"
                            "00000000"
                            "00000000"
                            "ffffff7f"
                            "00000000"
                            "05000000"
                            "ffffffff"),
    };
    // Prints the bytes as hex because some cases contain zero bytes, which would cut a plain C
    // string short.
    for (const auto& bytes : cases)
        EXPECT_FALSE(StringTable::fromMo(bytes)) << bytes.toHex().constData();
}
