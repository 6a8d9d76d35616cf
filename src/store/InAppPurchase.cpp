// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/InAppPurchase.h"

#include "core/JsonCodec.h"
#include "store/StorePageData.h"

#include <boost/json/value.hpp>

namespace tavlin {

using namespace StorePageData;

namespace {

// Finds the in-app purchases in the JSON of a store page by walking from the page object to the
// information shelf, then to the item whose title names purchases, in Chinese or English. That
// item's entries become name and price pairs. A step that is missing on the way ends in an empty
// list, not an error.
bool isPurchasesTitle(const QString& title) {
    return title.contains(u"内购") || title.contains(u"in-app purchase", Qt::CaseInsensitive);
}

const boost::json::object* purchasesSection(const boost::json::object& page) {
    const boost::json::object* shelves = objectAt(page, "shelfMapping");
    const boost::json::object* information = shelves ? objectAt(*shelves, "information") : nullptr;
    const boost::json::array* items = information ? arrayAt(*information, "items") : nullptr;
    if (!items)
        return nullptr;
    for (const auto& item : *items) {
        const boost::json::object* object = item.if_object();
        // An item that is not an object ends the search, even if a matching one would follow.
        if (!object)
            return nullptr;
        if (const auto title = textAt(*object, "title"); title && isPurchasesTitle(*title))
            return object;
    }
    return nullptr;
}

std::vector<InAppPurchase> purchasesIn(const boost::json::array& entries) {
    std::vector<InAppPurchase> purchases;
    for (const auto& entry : entries) {
        const boost::json::object* object = entry.if_object();
        // One entry of the wrong type discards the whole list, including pairs already gathered;
        // an entry that merely lacks a text is skipped.
        if (!object)
            return {};
        const auto name = textAt(*object, "leadingText");
        const auto price = textAt(*object, "trailingText");
        if (!name || !price)
            continue;
        InAppPurchase purchase{cleanPageText(*name), cleanPageText(*price)};
        // Tested after cleaning, so a name that cleans to nothing is dropped, while an empty price
        // is kept.
        if (!purchase.name.isEmpty())
            purchases.push_back(std::move(purchase));
    }
    return purchases;
}

} // namespace

std::vector<InAppPurchase> parseInAppPurchases(QByteArrayView pageData) {
    const auto document = json::parse(pageData);
    if (!document)
        return {};
    const boost::json::object* page = pageObject(*document);
    const boost::json::object* section = page ? purchasesSection(*page) : nullptr;
    if (!section)
        return {};
    // Pages of late 2025 list plain text pairs under "items" and the purchases under "items_V3".
    for (const std::string_view key : {std::string_view("items"), std::string_view("items_V3")}) {
        if (const boost::json::array* entries = arrayAt(*section, key)) {
            // The lists are not merged: the first that yields a purchase wins, and "items_V3" is
            // read only when "items" yields none.
            if (auto purchases = purchasesIn(*entries); !purchases.empty())
                return purchases;
        }
    }
    return {};
}

} // namespace tavlin
