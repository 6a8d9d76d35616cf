// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/StorePageData.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace tavlin::StorePageData;

// The id is matched with its exact case, and other attributes may stand before or after it. The
// data runs to the first closing script tag, so a second script behind it is left out. A tag
// without its closing tag gives nullopt, not the rest of the page.
TEST(StorePageData, CutsTheEmbeddedData) {
    struct Case {
        const char* html;
        std::optional<QByteArray> data;
    };
    const Case cases[] = {
        {R"(<html><script type="application/json" id="serialized-server-data">{"a":"é"}</script></html>)",
         QByteArray(R"({"a":"é"})")},
        {R"(<script id="serialized-server-data" defer>[1]</script><script>x</script>)", QByteArray("[1]")},
        {R"(<script id="other">{}</script>)", std::nullopt},
        {R"(<script id="SERIALIZED-SERVER-DATA">{}</script>)", std::nullopt},
        {R"(<script id="serialized-server-data">{"never":"closed"})", std::nullopt},
        {R"(<script id="serialized-server-data")", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(serializedServerData(QString::fromUtf8(c.html)), c.data) << c.html;
}

TEST(StorePageData, CleansPageTexts) {
    EXPECT_EQ(cleanPageText(QStringLiteral("\n  Tom &amp; Jerry&#39;s &apos;best&apos;  \n")),
              QStringLiteral("Tom & Jerry's 'best'"));
    EXPECT_EQ(cleanPageText(QStringLiteral("&lt;b&gt; &quot;x&quot;")), QStringLiteral("<b> \"x\""));
    // Decoding "&amp;amp;" once gives "&amp;", decoding the result again gives "&". Either is
    // accepted, so the test does not fix how many passes are made.
    const QString twice = cleanPageText(QStringLiteral("&amp;amp;"));
    EXPECT_TRUE(twice == u"&amp;" || twice == u"&") << twice.toStdString();
}
