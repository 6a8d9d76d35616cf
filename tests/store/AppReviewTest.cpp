// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AppReview.h"

#include "core/JsonCodec.h"

#include <gtest/gtest.h>

using namespace tavlin;

// Checks that an AppReview comes back equal after encoding and decoding, that its date may be
// missing while its version may not, and that equality takes in the content text.
TEST(AppReview, JsonFormLeavesOutAMissingDateAndNeedsEveryOtherField) {
    const AppReview review{
        QStringLiteral("r1"),  QStringLiteral("Ana"), QStringLiteral("Great"), QStringLiteral("Works."), 5,
        QStringLiteral("2.0"), std::nullopt};
    const QByteArray written = json::encode(review);
    EXPECT_FALSE(written.contains("\"date\""));
    EXPECT_EQ(json::decode<AppReview>(written).value(), review);

    const QByteArray start = R"({"id":"r1","author":"Ana","title":"Great","content":"Works.",)";
    // An explicit null date reads the same as a date left out.
    EXPECT_EQ(json::decode<AppReview>(start + R"("rating":5,"version":"2.0","date":null})").value(), review);
    // A number in quotes is not converted: the whole review is refused.
    EXPECT_FALSE(json::decode<AppReview>(start + R"("rating":"5","version":"2.0"})"));
    EXPECT_FALSE(json::decode<AppReview>(start + R"("rating":5})"));

    AppReview edited = review;
    edited.content = QStringLiteral("Broke.");
    EXPECT_NE(edited, review);
}
