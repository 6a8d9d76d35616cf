// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// An app store that tests script: the products it knows (or a failure), what each purchase answers, whether
// purchases wait until the test lets them through, and a record of every purchase and finished transaction.

#include "core/Completion.h"
#include "tips/InAppStore.h"

#include <deque>
#include <optional>
#include <vector>

namespace tavlin::test {

class ScriptedInAppStore final : public InAppStore {
public:
    // 0.99, 4.99 and 9.99 US dollars for the three tips.
    static std::vector<InAppProduct> threeTips();

    std::optional<std::vector<InAppProduct>> offered = threeTips(); // none: the request fails
    std::deque<PurchaseResult> answers;                             // empty: a verified success
    bool holdPurchases = false;
    std::vector<std::pair<QString, int>> purchases; // product id and quantity, as asked
    std::vector<StoreTransaction> finished;
    int productRequests = 0;

    // Lets the oldest held purchase answer.
    void release();
    std::size_t heldCount() const { return held_.size(); }

    Task<std::vector<InAppProduct>> products(QStringList ids, std::stop_token token) override;
    Task<PurchaseResult> purchase(InAppProduct product, int quantity, std::stop_token token) override;
    Task<void> finish(StoreTransaction transaction) override;
    Task<std::optional<VerifiedTransaction>> nextUpdate(std::stop_token token) override;

private:
    std::deque<Completion<void>::Resolver> held_;
    int transactions_ = 0;
};

} // namespace tavlin::test
