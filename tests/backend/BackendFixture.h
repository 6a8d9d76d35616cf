// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The backend link wired to the stand-in backend and store, with its keyring items in memory and its
// settings in a database of the test's own.

#include "backend/CrowdShareSetting.h"
#include "backend/DeviceSignedTransport.h"
#include "backend/KeychainStore.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/BackendStandIn.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace tavlin::test {

class MemorySecretItems final : public SecretItems {
public:
    Task<std::optional<QString>> load(QString account, std::stop_token) override {
        const auto found = items.find(account);
        // An absent account gives nullopt, while a stored empty string still comes back as a
        // value.
        co_return found == items.end() ? std::nullopt : std::optional<QString>(found->second);
    }
    Task<bool> save(QString account, QString value, std::stop_token) override {
        // A refused save leaves the map as it was, so an earlier value survives.
        if (refuseSaves)
            co_return false;
        items[account] = value;
        co_return true;
    }
    Task<void> remove(QString account, std::stop_token) override {
        items.erase(account);
        co_return;
    }

    std::map<QString, QString> items;
    bool refuseSaves = false;
};

class BackendFixture : public testing::Test {
protected:
    // A failed ASSERT here keeps GoogleTest from running the test body. The hosts file is written
    // from the server after it has started.
    void SetUp() override {
        standins::addServiceRoutes(server);
        ASSERT_TRUE(server.start());
        const QString ini = folder.path() + QStringLiteral("/hosts.ini");
        ASSERT_TRUE(standins::writeHostsFile(
            ini, server, {{"storeAPI", "/store"}, {"storeWeb", "/web"}, {"backend", "/backend"}}));
        hosts = Hosts::fromFile(ini);
        // Tests start with sharing on; one that needs it off has to switch it before the first
        // send.
        sharing.set(true);
    }

    standins::BackendStandIn& backend() { return *standins::BackendStandIn::of(server); }

    // Members are built in this order and destroyed in reverse, so each one must stay below those
    // it is constructed from: the database needs the folder and storage, the transport needs the
    // four objects passed to it.
    standins::StandInServer server;
    QTemporaryDir folder;
    Hosts hosts;
    HttpClient http;
    StorageStatus storage;
    Database database{folder.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    CrowdShareSetting sharing{defaults};
    MemorySecretItems secrets;
    KeychainStore keychain{secrets};
    DeviceSignedTransport transport{http, hosts, keychain, sharing};
};

} // namespace tavlin::test
