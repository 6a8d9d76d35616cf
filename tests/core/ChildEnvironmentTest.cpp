// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/ChildEnvironment.h"

#include <gtest/gtest.h>

using namespace tavlin;

// A child gets the user's environment with the locale set to C.UTF-8, whatever locale the user's variables
// name; the entries for posix_spawn are the same ones, ending in a null.
TEST(ChildEnvironment, KeepsTheEnvironmentButSetsTheLocale) {
    const ChildEnvironment environment({u"PATH=/usr/bin"_qs, u"LANG=de_DE.UTF-8"_qs, u"LC_ALL=de_DE.UTF-8"_qs,
                                        u"LC_TIME=en_DK.UTF-8"_qs, u"LANGUAGE=de:en"_qs, u"HOME=/home/ana"_qs,
                                        u"LANGUAGES_SEEN=1"_qs, u"EMPTY="_qs, u"=odd"_qs});
    const QStringList expected{u"PATH=/usr/bin"_qs, u"HOME=/home/ana"_qs, u"LANGUAGES_SEEN=1"_qs,
                               u"EMPTY="_qs,        u"=odd"_qs,           u"LANG=C.UTF-8"_qs,
                               u"LC_ALL=C.UTF-8"_qs};
    EXPECT_EQ(environment.variables(), expected);
    QStringList entries;
    char* const* entry = environment.entries();
    for (; *entry; ++entry)
        entries.append(QString::fromLocal8Bit(*entry));
    EXPECT_EQ(entries, expected);

    ChildEnvironment moved = ChildEnvironment::ofThisProcess();
    const ChildEnvironment kept = std::move(moved);
    EXPECT_EQ(QString::fromLocal8Bit(kept.entries()[kept.variables().size() - 1]), u"LC_ALL=C.UTF-8");
}
