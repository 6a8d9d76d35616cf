// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/Setting.h"

#include "platform/Database.h"
#include "platform/StorageStatus.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Checks that a Setting gives its default when the stored value is missing, of another type or
// against the rule, and that it signals changes of the value it gives, not each write. The writes
// go through one Defaults, which is how a Setting notices what others store under its key.
const QString key = QStringLiteral("tavlin.test.pause");

bool positive(const double& seconds) {
    return seconds > 0;
}

} // namespace

TEST(Setting, WhatBreaksTheRuleReadsAsTheDefaultAndOnlyARealChangeSignals) {
    QTemporaryDir folder;
    StorageStatus storage;
    Database database(folder.path() + QStringLiteral("/tavlin.sqlite"), storage);
    Defaults defaults(database);
    Setting<double> pause(defaults, key, 5, &positive);
    QSignalSpy changes(&pause, &Setting<double>::changed);
    EXPECT_EQ(pause.value(), 5);

    defaults.setText(key, QStringLiteral("ten"));
    EXPECT_EQ(pause.value(), 5) << "a value of another type";
    // Defaults knows nothing of the rule, so -1 really is stored.
    defaults.setNumber(key, -1);
    EXPECT_EQ(pause.value(), 5) << "a value against the rule";
    pause.set(-3);
    EXPECT_EQ(defaults.number(key), -1) << "a value against the rule is not stored";
    // The setting gave 5 all along, so none of these writes counts as a change.
    EXPECT_EQ(changes.count(), 0);

    pause.set(7);
    pause.set(7);
    EXPECT_EQ(pause.value(), 7);
    EXPECT_EQ(changes.count(), 1);

    // Whoever writes the key, the setting follows.
    Setting<double>(defaults, key, 5, &positive).set(8);
    EXPECT_EQ(pause.value(), 8);
    defaults.remove(key);
    EXPECT_EQ(pause.value(), 5);
    // The three are 5 to 7, 7 to 8 by the other Setting, and 8 back to 5 on removal.
    EXPECT_EQ(changes.count(), 3);
}
