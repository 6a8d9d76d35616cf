// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/StoreSemantics.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

namespace {

// Wraps the page object the way a store page does, as {"data":[{"data":…}]}. With `bareArray` the
// outer object is missing and the text is [{"data":…}].
QByteArray pageWith(const QByteArray& pageObject, bool bareArray = false) {
    const QByteArray element = R"({"data":)" + pageObject + "}";
    return bareArray ? "[" + element + "]" : R"({"data":[)" + element + "]}";
}

} // namespace

TEST(StoreSemantics, ReadsSubtitleAndDescriptionEachOnItsOwn) {
    // A single member without braces around it. The cases splice it in behind the lockup and close
    // the object themselves.
    const QByteArray description =
        R"("shelfMapping":{"description":{"items":[{"paragraph":{"text":"\n Fast &amp; simple. It&#39;s yours.\n"}}]}})";
    struct Case {
        const char* name;
        QByteArray page;
        StoreSemantics expected;
    };
    // A part that is missing or of the wrong type reads as empty without costing the other part.
    // The description comes from the first item alone: if that has no paragraph, the "later" in
    // the second is not used. Text that is not JSON gives an empty result and no error.
    const Case cases[] = {
        {"both",
         pageWith(R"({"lockup":{"subtitle":"Notes &amp; lists"},)" + description + "}"),
         {u"Notes & lists"_s, u""_s, u"Fast & simple. It's yours."_s}},
        {"the pages of late 2025",
         pageWith(R"({"lockup":{"subtitle":"Notes"},)" + description + "}", true),
         {u"Notes"_s, u""_s, u"Fast & simple. It's yours."_s}},
        {"no description shelf", pageWith(R"({"lockup":{"subtitle":"Notes"}})"), {u"Notes"_s, u""_s, u""_s}},
        {"first item without a paragraph",
         pageWith(R"({"shelfMapping":{"description":{"items":[{"x":1},{"paragraph":{"text":"later"}}]}}})"),
         {u""_s, u""_s, u""_s}},
        {"a subtitle of another type",
         pageWith(R"({"lockup":{"subtitle":7},)" + description + "}"),
         {u""_s, u""_s, u"Fast & simple. It's yours."_s}},
        {"no page object", R"({"data":[{"other":{}}]})", {}},
        {"not json", "<html>", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseStoreSemantics(c.page), c.expected) << c.name;
}
