// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/research/planning/PlanningFixture.h"

#include "tests/support/MemoryKeyring.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInRoutes.h"

#include <QDirIterator>
#include <QFile>
#include <QUuid>
#include <map>

namespace tavlin::test {

namespace {

// Builds the working parts of the planning tests around one loopback server and reads back what
// they did. The hosts file sends the store's API and web addresses to separate path prefixes of
// that server, and accounts point at its LLM path, so the request lists can be told apart by
// prefix alone. Construction order matters, as the server must be listening before its address is
// written to the file.
QString hostsFile(const QTemporaryDir& dir, const standins::StandInServer& server) {
    const QString path = dir.path() + QStringLiteral("/hosts.ini");
    EXPECT_TRUE(standins::writeHostsFile(path, server, {{"storeAPI", "/store"}, {"storeWeb", "/web"}}));
    return path;
}

bool startServer(standins::StandInServer& server) {
    const bool started = server.start();
    standins::addStoreApiRoute(server);
    standins::addStoreWebRoute(server);
    return started;
}

} // namespace

// Members are initialised in the order the class declares them, not the order listed here. The
// comma expression relies on dir and server standing before hosts: it starts the server first and
// then writes the file that hosts reads.
PlanningFixture::PlanningFixture()
    : dir(TestHome::root() + QStringLiteral("/planning-XXXXXX"))
    , hosts((startServer(server), Hosts::fromFile(hostsFile(dir, server))))
    , database(dir.path() + QStringLiteral("/defaults.sqlite"), storage)
    , defaults(database)
    , api(http, hosts, lookups, reviews, pageGate)
    , refresh(defaults)
    , cache(dir.path() + QStringLiteral("/charts"), refresh, writer)
    , charts(api, cache)
    , keychain(LLMKeyringBackend{&memoryKeyring::read, &memoryKeyring::write, &memoryKeyring::remove})
    , accounts(defaults, keychain) {
    llm = std::make_unique<standins::StandInLlm>(server);
    // The keyring is reached through plain functions and so is shared by the whole process;
    // clearing it keeps keys of an earlier test out of this one.
    memoryKeyring::clear();
}

// Runs while http and writer still exist; the members are destroyed after this body, in reverse
// order of declaration.
PlanningFixture::~PlanningFixture() {
    finishOutstandingWork(http, writer);
}

void PlanningFixture::addAccount(LLMProvider provider, const QString& key) {
    // Ollama gets the bare path as its base address, the other providers the one ending in v1.
    const QString base = provider == LLMProvider::ollama ? server.url(QStringLiteral("/llm")).toString()
                                                         : server.url(QStringLiteral("/llm/v1")).toString();
    const LLMAccount account{QUuid::createUuid(),
                             llmProvider::rawValue(provider),
                             base,
                             QStringLiteral("model-x"),
                             true,
                             QDateTime::currentDateTimeUtc()};
    // A failed assertion leaves this helper but not the calling test, which goes on with the
    // failure recorded.
    ASSERT_TRUE(runTask(accounts.save(account, key)).hasValue());
}

std::vector<standins::ReceivedRequest> PlanningFixture::llmRequests() const {
    std::vector<standins::ReceivedRequest> found;
    for (const auto& request : server.requests())
        if (request.path.startsWith(QLatin1String("/llm")))
            found.push_back(request);
    return found;
}

std::vector<standins::ReceivedRequest> PlanningFixture::storeRequests() const {
    std::vector<standins::ReceivedRequest> found;
    for (const auto& request : server.requests())
        if (request.path.startsWith(QLatin1String("/store")))
            found.push_back(request);
    return found;
}

// Compares raw bytes, hidden files included, so text inside a database file is found as well.
// Files that cannot be opened are passed over.
bool PlanningFixture::homeHolds(const QByteArray& text) {
    QDirIterator it(TestHome::root(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            return true;
    }
    return false;
}

} // namespace tavlin::test
