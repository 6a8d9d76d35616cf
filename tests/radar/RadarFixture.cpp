// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/radar/RadarFixture.h"

#include "tests/support/MemoryKeyring.h"
#include "tests/support/TextEngine.h"
#include "tests/support/standins/HostsFile.h"

#include <QUuid>

namespace tavlin::test {

void RadarFixture::SetUp() {
    TreasureStandInFixture::SetUp();
    // The keyring is reached through plain functions, so its items are shared by the tests of one
    // process and would carry over.
    memoryKeyring::clear();
    useStandIn(standins::demoHostLines());

    treasure = std::make_unique<ReviewTreasureService>(
        *service, cache, TreasureAnalyzer(test::textEngine(), features, manual.clock), manual.clock, random);
    // From here on the order follows the dependencies: the chart service takes the cache, the
    // account store the keys, and the sync service the transport.
    chartCache = std::make_unique<RankingCache>(home.path() + QStringLiteral("/charts"), refresh, writer);
    charts = std::make_unique<ChartService>(*service, *chartCache);
    rankHistory = std::make_unique<RankSnapshotStore>(database, rankRetention);
    launchRadar = std::make_unique<MissionLaunchRadarService>(*service, manual.clock);
    llmKeys = LLMKeychainStore(
        LLMKeyringBackend{&memoryKeyring::read, &memoryKeyring::write, &memoryKeyring::remove});
    llmAccounts = std::make_unique<LLMAccountStore>(defaults, llmKeys);
    transport = std::make_unique<DeviceSignedTransport>(http, hosts, keychain, sharing);
    sync = std::make_unique<DailyRadarSyncService>(defaults, sharing, *transport);
    loginItem = std::make_unique<LoginItem>(home.path() + QStringLiteral("/autostart"),
                                            QStringLiteral("/usr/bin/tavlin-online"));
}

void RadarFixture::TearDown() {
    // The radar goes first so that it cannot start new work while the open requests and writes are
    // being finished.
    stopRadar();
    finishOutstandingWork(http, writer);
}

void RadarFixture::startRadar() {
    store = std::make_unique<DailyRadarStore>(defaults);
    feedback = std::make_unique<DailyRadarFeedbackStore>(defaults);
    // The service works on the objects passed here, so they must exist before it and outlive it.
    // The scheduler comes last because it needs both store and service.
    radar = std::make_unique<DailyRadarService>(DailyRadarServiceParts{
        *store, *feedback, *sync, *charts, *chartCache, *rankHistory, *treasure, *llmAccounts, http,
        DailyRadarService::launchDigestOf(*launchRadar),
        [this](const QString& title, const QString& body) { notifications.emplace_back(title, body); }});
    scheduler = std::make_unique<DailyRadarScheduler>(*store, *radar, homeRegion, *loginItem);
}

void RadarFixture::stopRadar() {
    // Takes down users before the things they use. A second call does no harm, as resetting an
    // empty pointer does nothing.
    scheduler.reset();
    radar.reset();
    feedback.reset();
    store.reset();
}

void RadarFixture::addLlmAccount() {
    const LLMAccount account{QUuid::createUuid(),
                             llmProvider::rawValue(LLMProvider::ollama),
                             server.url(QStringLiteral("/llm")).toString(),
                             QStringLiteral("model-x"),
                             true,
                             manual.clock.now()};
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(runTask(llmAccounts->save(account, QString())).hasValue());
}

void RadarFixture::useConfig(const std::function<void(DailyRadarConfig&)>& edit) {
    // Edits a copy of the current config, so settings from earlier calls are kept.
    DailyRadarConfig config = store->config();
    edit(config);
    store->updateConfig(config);
}

DailyRadarRun RadarFixture::runNow(DailyRadarTrigger trigger, bool force) {
    std::optional<DailyRadarRun> finished;
    // Captures nothing, since the coroutine may outlive the lambda object; its parameters are kept
    // in the coroutine itself.
    auto task = [](DailyRadarService& service, DailyRadarConfig config, DailyRadarTrigger how, bool forced,
                   QDateTime now, std::optional<DailyRadarRun>& out) -> Task<void> {
        out = co_await service.run(std::move(config), DailyRadarInput{QStringLiteral("us"), {}}, how, forced,
                                   std::move(now));
    }(*radar, store->config(), trigger, force, manual.clock.now(), finished);
    EXPECT_TRUE(drive([&] { return finished.has_value(); })) << "the run did not end";
    // If the time limit passes, the test has already been marked as failed and gets a default run,
    // not a read of an empty optional.
    return finished.value_or(DailyRadarRun{});
}

std::vector<standins::ReceivedRequest> RadarFixture::requestsBelow(const QString& prefix) const {
    std::vector<standins::ReceivedRequest> found;
    for (const auto& request : server.requests())
        if (request.path.startsWith(prefix))
            found.push_back(request);
    return found;
}

std::vector<standins::BackendStandIn::Upload> RadarFixture::radarUploads() const {
    std::vector<standins::BackendStandIn::Upload> found;
    // The lookup wants a mutable server, though the uploads are only read here.
    for (const auto& upload :
         standins::BackendStandIn::of(const_cast<standins::StandInServer&>(server))->uploads())
        if (upload.path == QLatin1String("/api/radar"))
            found.push_back(upload);
    return found;
}

} // namespace tavlin::test
