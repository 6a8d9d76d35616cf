// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/ScriptedInAppStore.h"

namespace tavlin::test {

// Plays an app store in memory from fields the test sets. A purchase is recorded before anything
// else, may then wait in held_ until release() lets it go, and takes its answer after that wait,
// so a test can still script the answer while the purchase is held. Finished transactions are kept
// for the test to read.
std::vector<InAppProduct> ScriptedInAppStore::threeTips() {
    return {{QStringLiteral("top.pellam.TavlinOnline.tip.tier1"), {99, 2}, {}},
            {QStringLiteral("top.pellam.TavlinOnline.tip.tier2"), {499, 2}, {}},
            {QStringLiteral("top.pellam.TavlinOnline.tip.tier3"), {999, 2}, {}}};
}

void ScriptedInAppStore::release() {
    if (held_.empty())
        return;
    held_.front().resolve();
    held_.pop_front();
}

Task<std::vector<InAppProduct>> ScriptedInAppStore::products(QStringList, std::stop_token) {
    // Counted before the failure check, so a request that fails counts too.
    ++productRequests;
    if (!offered)
        throw InAppStoreError{};
    co_return std::vector<InAppProduct>(*offered);
}

Task<PurchaseResult> ScriptedInAppStore::purchase(InAppProduct product, int quantity, std::stop_token) {
    purchases.emplace_back(product.id, quantity);
    if (holdPurchases) {
        Completion<void> wait{std::stop_token()};
        held_.push_back(wait.resolver());
        co_await wait;
    }
    // The number goes up even when a scripted answer replaces this one: after one scripted
    // purchase, the next default success carries id 2.
    PurchaseResult answer = PurchaseSucceeded{{{QString::number(++transactions_), product.id}, true}};
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    co_return answer;
}

Task<void> ScriptedInAppStore::finish(StoreTransaction transaction) {
    finished.push_back(std::move(transaction));
    co_return;
}

Task<std::optional<VerifiedTransaction>> ScriptedInAppStore::nextUpdate(std::stop_token) {
    co_return std::nullopt;
}

} // namespace tavlin::test
