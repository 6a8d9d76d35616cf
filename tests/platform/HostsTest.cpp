// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/Hosts.h"

#include "platform/AppPaths.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Every call writes the same path, so Truncate is what removes the content of an earlier test. The
// folder is made first because QFile does not create folders. The file closes when it goes out of
// scope, so the bytes are written out before the caller reads the returned path.
QString writeHostsFile(const QByteArray& contents) {
    AppPaths::ensureDir(AppPaths::configDir());
    const QString path = AppPaths::configDir() + QStringLiteral("/hosts.ini");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    return path;
}

// Fully encoded text keeps escapes such as %20 visible in comparisons, and an absent address
// becomes a readable marker instead of an empty string.
QString text(const std::optional<QUrl>& url) {
    return url ? url->toString(QUrl::FullyEncoded) : QStringLiteral("<none>");
}

} // namespace

TEST(Hosts, DefaultsAreThePublicServicesAndNoBackend) {
    // A file that does not exist is no error; it leaves the built-in addresses in place.
    const Hosts hosts = Hosts::fromFile(QStringLiteral("/nonexistent/hosts.ini"));
    EXPECT_EQ(text(hosts.base(Host::storeAPI)), QStringLiteral("https://itunes.apple.com"));
    EXPECT_EQ(text(hosts.base(Host::storeWeb)), QStringLiteral("https://apps.apple.com"));
    EXPECT_EQ(text(hosts.base(Host::launchSite)), QStringLiteral("https://www.producthunt.com"));
    EXPECT_EQ(text(hosts.base(Host::newsSearch)), QStringLiteral("https://hn.algolia.com"));
    EXPECT_EQ(text(hosts.base(Host::newsSite)), QStringLiteral("https://news.ycombinator.com"));
    EXPECT_FALSE(hosts.base(Host::backend));
    // Without a base there is nothing to join a path to, so url gives nothing as well, rather than
    // a relative address.
    EXPECT_FALSE(hosts.url(Host::backend, QStringLiteral("/v1/register")));
}

TEST(Hosts, FileReplacesOnlyValidWebAddressesOfItsHostsSection) {
    // Two entries take effect: storeAPI, and backend with the spaces around its line trimmed. The
    // others must leave the defaults alone: a key in another section, a file or javascript scheme,
    // an address without a host, one with a query, a commented line and an unknown key.
    const Hosts hosts = Hosts::fromFile(writeHostsFile("; stand-in services\n"
                                                       "[other]\n"
                                                       "storeWeb = http://127.0.0.1:1/wrong-section\n"
                                                       "[hosts]\n"
                                                       "storeAPI = http://127.0.0.1:8080/store\n"
                                                       "  backend=http://127.0.0.1:8080/api/  \n"
                                                       "storeWeb = file:///etc\n"
                                                       "launchSite = javascript:alert(1)\n"
                                                       "newsSearch = https://\n"
                                                       "newsSite = http://127.0.0.1:8080/news?x=1\n"
                                                       "# newsSite = http://127.0.0.1:8080/commented\n"
                                                       "unknownKey = http://127.0.0.1:8080/\n"));
    EXPECT_EQ(text(hosts.base(Host::storeAPI)), QStringLiteral("http://127.0.0.1:8080/store"));
    EXPECT_EQ(text(hosts.base(Host::backend)), QStringLiteral("http://127.0.0.1:8080/api/"));
    // storeWeb appears twice, first under [other] and then with a file scheme, and neither may
    // replace the default.
    EXPECT_EQ(text(hosts.base(Host::storeWeb)), QStringLiteral("https://apps.apple.com"));
    EXPECT_EQ(text(hosts.base(Host::launchSite)), QStringLiteral("https://www.producthunt.com"));
    EXPECT_EQ(text(hosts.base(Host::newsSearch)), QStringLiteral("https://hn.algolia.com"));
    EXPECT_EQ(text(hosts.base(Host::newsSite)), QStringLiteral("https://news.ycombinator.com"));
}

TEST(Hosts, JoinedPathsKeepTheBasePathAndEncodeTheRest) {
    const Hosts hosts = Hosts::fromFile(writeHostsFile("[hosts]\n"
                                                       "storeAPI = http://127.0.0.1:8080/store\n"
                                                       "backend = http://127.0.0.1:8080/api/\n"));
    // The join yields exactly one slash whether the base ends in one or the path starts with one:
    // "/store" plus "/search" gives /store/search, and "/api/" plus "v1/devices" gives
    // /api/v1/devices. In a path, ? and # become %3F and %23, so they cannot begin a query or
    // fragment. An empty path returns the base without a trailing slash.
    const std::pair<std::optional<QUrl>, QString> table[] = {
        {hosts.url(Host::storeAPI, QStringLiteral("/us/rss/topfreeapplications/limit=100/json")),
         QStringLiteral("http://127.0.0.1:8080/store/us/rss/topfreeapplications/limit=100/json")},
        {hosts.url(Host::backend, QStringLiteral("v1/devices")),
         QStringLiteral("http://127.0.0.1:8080/api/v1/devices")},
        {hosts.url(Host::storeAPI, QStringLiteral("/search"),
                   {{QStringLiteral("term"), QStringLiteral("C++ ide")}}),
         QStringLiteral("http://127.0.0.1:8080/store/search?term=C%2B%2B%20ide")},
        {hosts.url(Host::storeWeb, QStringLiteral("/us/app/a b?#")),
         QStringLiteral("https://apps.apple.com/us/app/a%20b%3F%23")},
        {hosts.url(Host::storeWeb, QString()), QStringLiteral("https://apps.apple.com")},
    };
    for (const auto& [url, expected] : table)
        EXPECT_EQ(text(url), expected);
}
