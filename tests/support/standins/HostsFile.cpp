// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/HostsFile.h"

#include "tests/support/standins/StandInServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavlin::standins {

// Turns a list of service keys and places into the text of a [hosts] section and replaces the file
// with it. The addresses are asked of the server during the call, so a server whose address
// changes later needs the file written again.
std::vector<HostLine> demoHostLines() {
    return {{"storeAPI", "/store"},         {"storeWeb", "/web"},  {"launchSite", "/launches"},
            {"newsSearch", "/news-search"}, {"newsSite", "/news"}, {"backend", "/backend"}};
}

bool writeHostsFile(const QString& path, const StandInServer& server, const std::vector<HostLine>& lines) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QByteArray text = "[hosts]\n";
    for (const HostLine& line : lines) {
        const QString at = QString::fromUtf8(line.at);
        // An empty place gives the server's own address without a closing slash, "/store" a path
        // below it, and other text goes in unchanged.
        const QString address = at.isEmpty()          ? server.url().toString(QUrl::StripTrailingSlash)
                                : at.startsWith(u'/') ? server.url(at).toString()
                                                      : at;
        text += QByteArray(line.key) + '=' + address.toUtf8() + '\n';
    }
    QFile file(path);
    // A partial write counts as failure too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace tavlin::standins
