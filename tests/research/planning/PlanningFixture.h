// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The planning parts on real neighbours: the stand-in store and LLM over loopback, a chart cache and
// defaults in the test home, and LLM accounts whose keys live in an in-memory keyring.

#include "llm/LLMAccountStore.h"
#include "llm/LLMKeychainStore.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/ChartService.h"
#include "store/LookupMetadataStore.h"
#include "store/RankingCache.h"
#include "store/ReviewsCache.h"
#include "store/StorePageGate.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/support/ManualClock.h"
#include "tests/support/PacedRun.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/StandInLlm.h"
#include "tests/support/standins/StandInServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tavlin::test {

class PlanningFixture : public testing::Test {
protected:
    static inline const QString apiKey = QStringLiteral("sk-planning-0123456789abcdef");

    PlanningFixture();
    ~PlanningFixture() override;

    // An enabled account of the provider on the stand-in LLM, with `key` in the keyring.
    void addAccount(LLMProvider provider, const QString& key = apiKey);
    std::vector<standins::ReceivedRequest> llmRequests() const;
    std::vector<standins::ReceivedRequest> storeRequests() const;
    // Whether any file under the test home holds the text.
    static bool homeHolds(const QByteArray& text);

    QTemporaryDir dir;
    standins::StandInServer server;
    std::unique_ptr<standins::StandInLlm> llm;
    Hosts hosts;
    HttpClient http;
    StorageStatus storage;
    Database database;
    Defaults defaults;
    FileWriter writer{storage};
    LookupMetadataStore lookups{std::nullopt, writer};
    ReviewsCache reviews{std::nullopt, writer};
    StorePageGate pageGate;
    TavlinOnlineAPIService api;
    ChartRefreshIntervalSetting refresh;
    RankingCache cache;
    ChartService charts;
    LLMKeychainStore keychain;
    LLMAccountStore accounts;
};

// The same neighbours under a manual clock, for the parts that pause between store requests.
class PacedPlanningFixture : public PlanningFixture {
protected:
    // Runs the task to its end, moving the clock on through every pause; rethrows what it threw.
    template <class T>
    T runPaced(Task<T> task) {
        return test::runPaced(std::move(task), clock.clock, std::chrono::milliseconds(800));
    }

    ScopedManualClock clock;
};

} // namespace tavlin::test
