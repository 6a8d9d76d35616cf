// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// What the program's services still hold when they go reaches the disk.

#include "app/AppServices.h"

#include "platform/FileWriter.h"
#include "platform/StorageStatus.h"
#include "store/AppLookup.h"
#include "store/LookupMetadataStore.h"
#include "tests/support/RunTask.h"

#include <gtest/gtest.h>

using namespace tavlin;

TEST(AppServices, TheLookupMetadataNotYetWrittenIsWrittenAsTheServicesGo) {
    AppLookup lookup;
    lookup.appId = 4242;
    lookup.name = QStringLiteral("Kept at exit");
    {
        AppServices services;
        test::runTask(services.lookupMetadata.store(lookup, QStringLiteral("us")));
        // The services go at once, before the write behind the change has had its turn.
    }
    StorageStatus storage;
    FileWriter files(storage);
    LookupMetadataStore reread(LookupMetadataStore::defaultFilePath(), files);
    const auto kept = test::runTask(reread.metadata({4242}, QStringLiteral("us")));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().name, QStringLiteral("Kept at exit"));
}
