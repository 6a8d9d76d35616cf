// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Every service the stand-ins play, one file each, put together in one place.

namespace tavlin::standins {

class StandInServer;

// The outside services, as the product reaches them through hosts.ini. Tests serve these in-process.
void addServiceRoutes(StandInServer& server);

// Lets another process script the server and read what it received, under /control.
void addControlRoute(StandInServer& server);

// One function for each service; each is defined in the file named after it.
void addHealthRoute(StandInServer& server);
// The store's JSON endpoints (charts, search, lookup, reviews) under /store, as hosts.ini's storeAPI.
void addStoreApiRoute(StandInServer& server);
// The store's web pages and the pictures of its apps under /web, as hosts.ini's storeWeb.
void addStoreWebRoute(StandInServer& server);
// An LLM speaking the providers' dialects under /llm (declared with its scripting in StandInLlm.h).
void addLlmRoute(StandInServer& server);
// The launch site's public feed and pages under /launches, as hosts.ini's launchSite.
void addLaunchSiteRoute(StandInServer& server);
// The news search API under /news-search (hosts.ini's newsSearch) and the news site under /news (newsSite).
void addNewsSearchRoute(StandInServer& server);
void addNewsSiteRoute(StandInServer& server);
// The program's own backend under /backend, as hosts.ini's backend.
void addBackendRoute(StandInServer& server);

} // namespace tavlin::standins
