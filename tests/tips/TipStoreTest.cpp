// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tips/TipStore.h"

#include "tests/support/RunTask.h"
#include "tests/support/ScriptedInAppStore.h"

#include <gtest/gtest.h>

using namespace tavlin;
using test::runTask;
using test::ScriptedInAppStore;

// Plays purchases and product loads through the tip store on a scripted in-app store, then reads
// back what the store exposes: load state, products by tier, outcome, error message and the tier
// being bought. The purchase tests load the products first and then buy, and the scripted side
// records what was asked and finished. The last test leaves the store aside and checks how an
// amount, held as units and a number of decimals, is written.
TEST(TipStore, LoadsTheKnownTiersOnceUnlessForced) {
    ScriptedInAppStore scripted;
    scripted.offered = {{QStringLiteral("top.pellam.TavlinOnline.tip.tier2"), {499, 2}, {}},
                        {QStringLiteral("TOP.pellam.TavlinOnline.tip.tier1"), {99, 2}, {}}};
    TipStore store(scripted);
    runTask(store.loadProducts(false));
    EXPECT_EQ(store.state(), TipStore::State::loaded);
    EXPECT_EQ(store.products().keys(), QList<TipTier>{TipTier::tier2}) << "identifiers match exactly";
    // After a load that succeeded, an unforced one sends no request, so the count stays at 1.
    runTask(store.loadProducts(false));
    EXPECT_EQ(scripted.productRequests, 1);
    // With no offer at all the forced load fails. The products of the earlier load are dropped,
    // and only the state tells of the failure, since no message is set.
    scripted.offered.reset();
    runTask(store.loadProducts(true));
    EXPECT_EQ(store.state(), TipStore::State::failed);
    EXPECT_TRUE(store.products().isEmpty());
    EXPECT_FALSE(store.errorMessage());
}

TEST(TipStore, EveryOutcomeOfAPurchase) {
    const struct {
        const char* what;
        std::optional<PurchaseResult> answer; // none: the call throws
        TipStore::PurchaseOutcome outcome;
        bool finishes;
        // An empty string stands for no message; the check below reads a missing message as an
        // empty one.
        const char* message;
    } cases[] = {
        {"verified", PurchaseSucceeded{{{QStringLiteral("t"), {}}, true}}, TipStore::PurchaseOutcome::success,
         true, ""},
        {"unverified", PurchaseSucceeded{{{QStringLiteral("t"), {}}, false}},
         TipStore::PurchaseOutcome::failed, false, "The purchase didn't go through. Please try again."},
        {"cancelled", PurchaseCancelledByUser{}, TipStore::PurchaseOutcome::cancelledOrPending, false, ""},
        {"pending", PurchasePending{}, TipStore::PurchaseOutcome::cancelledOrPending, false,
         "The purchase is pending approval."},
        {"unknown", PurchaseUnknown{}, TipStore::PurchaseOutcome::failed, false,
         "The purchase didn't go through. Please try again."},
        {"throws", std::nullopt, TipStore::PurchaseOutcome::failed, false,
         "The purchase didn't go through. Please try again."},
    };
    for (const auto& c : cases) {
        ScriptedInAppStore scripted;
        // Forwards everything except the purchase, so the products still load and finished
        // transactions are still counted in the scripted store.
        struct Throwing final : InAppStore {
            ScriptedInAppStore& inner;
            explicit Throwing(ScriptedInAppStore& s)
                : inner(s) {}
            Task<std::vector<InAppProduct>> products(QStringList ids, std::stop_token t) override {
                return inner.products(ids, t);
            }
            // This is no coroutine, so it throws at the call itself, before there is a task to
            // await.
            Task<PurchaseResult> purchase(InAppProduct, int, std::stop_token) override {
                throw InAppStoreError{};
            }
            Task<void> finish(StoreTransaction transaction) override { return inner.finish(transaction); }
            Task<std::optional<VerifiedTransaction>> nextUpdate(std::stop_token t) override {
                return inner.nextUpdate(t);
            }
        } throwing(scripted);
        if (c.answer)
            scripted.answers.push_back(*c.answer);
        // The cast gives both branches one common type; the two store classes are otherwise
        // unrelated to each other.
        TipStore store(c.answer ? static_cast<InAppStore&>(scripted) : throwing);
        runTask(store.loadProducts(false));
        EXPECT_EQ(runTask(store.purchase(TipTier::tier1, 1)), c.outcome) << c.what;
        // Only a verified purchase is finished with the store; an unverified one is reported as
        // failed and left unfinished.
        EXPECT_EQ(scripted.finished.size(), c.finishes ? 1U : 0U) << c.what;
        EXPECT_EQ(store.errorMessage().value_or(QString()), QString::fromUtf8(c.message)) << c.what;
        // The tier is cleared on each way out, the thrown error included, or later purchases would
        // be refused.
        EXPECT_FALSE(store.purchasingTier()) << c.what;
    }
}

TEST(TipStore, OnePurchaseAtATimeWithTheQuantityClamped) {
    ScriptedInAppStore scripted;
    scripted.holdPurchases = true;
    TipStore store(scripted);
    runTask(store.loadProducts(false));
    std::optional<TipStore::PurchaseOutcome> first;
    // The lambda outlives its coroutine, which reaches `first` and `store` through it.
    const auto buy = [&]() -> Task<void> { first = co_await store.purchase(TipTier::tier2, 0); };
    auto waiting = buy();
    // The first purchase must have reached the scripted store before the second is tried, or the
    // wrong one could be refused.
    test::spinUntil([&] { return scripted.heldCount() == 1; });
    EXPECT_EQ(store.purchasingTier(), TipTier::tier2);
    // This returns while purchases are still held, so the refusal comes from the tip store itself;
    // the single recorded purchase below confirms it.
    EXPECT_EQ(runTask(store.purchase(TipTier::tier3, 3)), TipStore::PurchaseOutcome::failed);
    EXPECT_EQ(store.purchasingTier(), TipTier::tier2) << "the refused second purchase leaves the first alone";
    scripted.release();
    test::spinUntil([&] { return first.has_value(); });
    EXPECT_EQ(first, TipStore::PurchaseOutcome::success);
    ASSERT_EQ(scripted.purchases.size(), 1U);
    EXPECT_EQ(scripted.purchases.front().second, 1) << "0 is bought as 1";
    // Without this the next purchase would be held too, and nothing would release it.
    scripted.holdPurchases = false;
    // The quantity is kept within 1 to 10, so 11 is bought as 10.
    runTask(store.purchase(TipTier::tier1, 11));
    EXPECT_EQ(scripted.purchases.back().second, 10);
}

TEST(PriceFormat, WritesTheExactAmountInTheStoresCurrency) {
    const PriceFormat dollars;
    // 499 with 2 decimals is 4.99; three times 499 is 1497, written as 14.97 with no rounding.
    EXPECT_EQ(dollars.text(DecimalAmount{499, 2}.times(3)), QStringLiteral("$14.97"));
    const PriceFormat euros{QStringLiteral("EUR"), QStringLiteral("€"),
                            QLocale(QLocale::German, QLocale::Germany)};
    EXPECT_EQ(euros.text({1099, 2}), QStringLiteral("10,99\u00A0€"));
    // 999 times the largest 64-bit number doesn't fit in 64 bits; the test asks only that some
    // text comes back.
    EXPECT_EQ(dollars.text(DecimalAmount{999, 2}.times(INT64_MAX)).isEmpty(), false);
}
