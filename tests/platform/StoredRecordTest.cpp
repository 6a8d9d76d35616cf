// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/StoredRecord.h"

#include "core/JsonCodec.h"
#include "platform/Database.h"
#include "platform/StorageStatus.h"
#include "tests/support/TestHome.h"

#include <QUuid>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Checks that a StoredRecord keeps a copy of data it cannot decode under a second key before a
// write replaces it. A table of stored values runs through read, notice and two writes; a second
// test sets the copy aside before writing. StorageStatus carries the notice that something was
// unreadable, and Defaults shows what lies under both keys.
const QString key = QStringLiteral("numbers");
const QString aside = QStringLiteral("numbers.corrupt");

// One stored state and what should follow: store puts the raw value in place, read is the expected
// result, and setsAside says whether both a copy and a notice are due.
struct Case {
    const char* name;
    void (*store)(Defaults&);
    std::optional<std::vector<qint64>> read;
    bool setsAside;
};

// A folder named by a new UUID keeps the cases from seeing each other's values. The storage passed
// in has to outlive the database.
Database freshDatabase(StorageStatus& storage) {
    return Database(test::TestHome::root() + u'/' + QUuid::createUuid().toString(QUuid::Id128) +
                        QStringLiteral("/tavlin.sqlite"),
                    storage);
}

} // namespace

TEST(StoredRecord, WhatCannotBeReadIsSetAsideOnceBeforeAWriteReplacesIt) {
    const Case cases[] = {
        {"nothing stored", [](Defaults&) {}, std::nullopt, false},
        {"a record", [](Defaults& d) { d.setBytes(key, "[1,2]"); }, std::vector<qint64>{1, 2}, false},
        {"broken JSON", [](Defaults& d) { d.setBytes(key, "[1,"); }, std::nullopt, true},
        {"another record", [](Defaults& d) { d.setBytes(key, R"({"a":1})"); }, std::nullopt, true},
        {"a value of another type", [](Defaults& d) { d.setText(key, QStringLiteral("[3]")); }, std::nullopt,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorageStatus storage;
        Database database = freshDatabase(storage);
        Defaults defaults(database);
        c.store(defaults);
        // Both forms are taken because one case stores text: "[3]" would decode as JSON, but it is
        // not stored as bytes. Comparing both later shows that the copy kept its type.
        const auto storedBytes = defaults.bytes(key);
        const auto storedText = defaults.text(key);
        StoredRecord<std::vector<qint64>> record(defaults, key);
        EXPECT_EQ(record.read(), c.read);
        // The window is told that something could not be read, once however often it is read.
        (void)record.read();
        EXPECT_EQ(storage.takeUnreadableNotice(), c.setsAside);
        // Taking the notice clears it, so a second take finds nothing.
        EXPECT_FALSE(storage.takeUnreadableNotice());
        record.write({4});
        record.write({5});
        EXPECT_EQ(defaults.bytes(key), QByteArray("[5]"));
        EXPECT_EQ(defaults.contains(aside), c.setsAside);
        if (c.setsAside) {
            // The second write keeps the copy of what the user had, not the first write's value.
            EXPECT_EQ(defaults.bytes(aside), storedBytes);
            EXPECT_EQ(defaults.text(aside), storedText);
        }
    }
}

TEST(StoredRecord, SettingAsideEarlyLeavesTheCopyAlone) {
    StorageStatus storage;
    Database database = freshDatabase(storage);
    Defaults defaults(database);
    defaults.setBytes(key, "nonsense");
    StoredRecord<std::vector<qint64>> record(defaults, key);
    EXPECT_FALSE(record.read());
    record.setAsideUndecodable();
    EXPECT_EQ(defaults.bytes(aside), QByteArray("nonsense"));
    // Changing the copy by hand makes a second setting aside visible: it would put "nonsense" back
    // over "kept".
    defaults.setBytes(aside, "kept");
    record.write({1});
    EXPECT_EQ(defaults.bytes(aside), QByteArray("kept"));
}
