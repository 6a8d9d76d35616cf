// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AnalyticsService.h"

#include "platform/HttpClient.h"
#include "store/TavlinOnlineAPIService.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tavlin;

// Checks the short labels that AnalyticsService derives from a search text, an error and the
// application version. Each comes from a static function, so no service object or network is
// needed.
TEST(AnalyticsService, QueryKinds) {
    const Hosts hosts;
    // A region search wins over the shape of the text, so the first link reports region. Otherwise
    // a store address or an id with its prefix in either case is a link, bare digits are an app id
    // once trimmed, and the rest, even empty text, is a name.
    const std::tuple<const char*, bool, const char*> table[] = {
        {"https://apps.apple.com/us/app/x/id123", true, "region"},
        {"ID1234567", false, "link"},
        {"look at apps.apple.com", false, "link"},
        {" 123 ", false, "app_id"},
        {"", false, "name"},
        {"maps", false, "name"},
    };
    for (const auto& [text, regionSearch, expected] : table)
        EXPECT_EQ(AnalyticsService::queryType(QString::fromLatin1(text), regionSearch, hosts),
                  QString::fromLatin1(expected))
            << text;
}

TEST(AnalyticsService, ErrorKinds) {
    // The network kind is reported as offline, while the label network goes to insecure
    // connections; store errors and a null pointer are both unknown.
    const std::pair<std::exception_ptr, const char*> table[] = {
        {std::make_exception_ptr(HttpError(HttpError::Kind::timeout, {})), "timeout"},
        {std::make_exception_ptr(HttpError(HttpError::Kind::network, {})), "offline"},
        {std::make_exception_ptr(HttpError(HttpError::Kind::insecure, {})), "network"},
        {std::make_exception_ptr(StoreError(TavlinOnlineAPIError::server)), "unknown"},
        {nullptr, "unknown"},
    };
    for (const auto& [error, expected] : table)
        EXPECT_EQ(AnalyticsService::errorKind(error), QString::fromLatin1(expected));
}

TEST(AnalyticsService, VersionCarriesTheBuild) {
    QCoreApplication::setApplicationVersion(QStringLiteral("2.3"));
    EXPECT_EQ(AnalyticsService::appVersion(), QStringLiteral("2.3(1)"));
    // An empty version falls back to 1.0. The setting belongs to the whole process.
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(AnalyticsService::appVersion(), QStringLiteral("1.0(1)"));
}
