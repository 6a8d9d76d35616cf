// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The store's web pages: the embedded page data, in-app purchases and the listing's own words.

#include "FuzzSupport.h"
#include "store/InAppPurchase.h"
#include "store/StorePageData.h"
#include "store/StoreSemantics.h"

using namespace tavlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const auto input = fuzz::split(data, size, 3);
    switch (input.kind) {
    case 0:
        (void)StorePageData::serializedServerData(input.text());
        (void)StorePageData::cleanPageText(input.text());
        break;
    case 1:
        (void)parseInAppPurchases(input.bytes);
        break;
    default:
        (void)parseStoreSemantics(input.bytes);
        break;
    }
    return 0;
}
