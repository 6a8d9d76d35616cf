// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A hosts.ini that sends the program's services to a stand-in server, for tests that read it with
// Hosts::fromFile or leave it in the config folder, where the program's services read it as they are built.

#include <QString>
#include <vector>

namespace tavlin::standins {

class StandInServer;

// One entry of the [hosts] section: a service's key and where it goes, either a path below the server
// ("/store"; empty for the server itself) or an address of its own ("https://web.test").
struct HostLine {
    const char* key;
    const char* at = "";
};

// The layout scripts/run --demo writes, so that what a test sees is what the demo shows.
std::vector<HostLine> demoHostLines();

// Writes (or replaces) `path` with these lines, creating its folder; false when it can't be written.
bool writeHostsFile(const QString& path, const StandInServer& server, const std::vector<HostLine>& lines);

} // namespace tavlin::standins
