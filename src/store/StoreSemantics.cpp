// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/StoreSemantics.h"

#include "core/JsonCodec.h"
#include "store/StorePageData.h"

#include <boost/json/value.hpp>

namespace tavlin {

using namespace StorePageData;

namespace {

QString subtitle(const boost::json::object& page) {
    const boost::json::object* lockup = objectAt(page, "lockup");
    const auto text = lockup ? textAt(*lockup, "subtitle") : std::nullopt;
    return text ? cleanPageText(*text) : QString();
}

QString description(const boost::json::object& page) {
    const boost::json::object* shelves = objectAt(page, "shelfMapping");
    const boost::json::object* shelf = shelves ? objectAt(*shelves, "description") : nullptr;
    const boost::json::array* items = shelf ? arrayAt(*shelf, "items") : nullptr;
    // Calling front() on an empty array is undefined, so this check has to come first. Only the
    // first item is read after it.
    if (!items || items->empty())
        return {};
    const boost::json::object* first = items->front().if_object();
    const boost::json::object* paragraph = first ? objectAt(*first, "paragraph") : nullptr;
    const auto text = paragraph ? textAt(*paragraph, "text") : std::nullopt;
    return text ? cleanPageText(*text) : QString();
}

} // namespace

// The parsed document stays alive here while both readers follow plain pointers into it. They
// return QStrings of their own, so the result does not depend on the document.
StoreSemantics parseStoreSemantics(QByteArrayView pageData) {
    const auto document = json::parse(pageData);
    if (!document)
        return {};
    const boost::json::object* page = pageObject(*document);
    if (!page)
        return {};
    // The values fill the struct in declaration order. All three are QString, so a swapped pair
    // would still compile.
    return {subtitle(*page), QString(), description(*page)};
}

} // namespace tavlin
