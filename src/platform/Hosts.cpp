// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/Hosts.h"

#include "core/Log.h"
#include "core/WebAddress.h"

#include <QFile>

namespace tavlin {

namespace {

// Keeps one optional base address for each Host, lets an ini file replace them, and builds request
// addresses on top. fromFile() starts from the constructor's defaults, matches names from the file
// through key(), and overwrites a slot only when the value passes isWebBase. url() works on a copy
// of the base, so the stored one never changes, and an unset slot comes out of base() and url() as
// nullopt. A new Host needs an entry in this array, a case in key() and room in bases_.
constexpr std::array allHosts{Host::storeAPI,   Host::storeWeb, Host::launchSite,
                              Host::newsSearch, Host::newsSite, Host::backend};

std::size_t indexOf(Host host) {
    return static_cast<std::size_t>(host);
}

// url() adds a path and query items to a base, so a base may have a path of its own but no query
// or fragment.
bool isWebBase(const QUrl& url) {
    return isWebAddress(url) && !url.hasQuery() && !url.hasFragment();
}

// The [hosts] section of a small ini file: "key = value" lines, ";" and "#" start comments.
std::vector<std::pair<QString, QString>> hostsSection(const QByteArray& contents) {
    std::vector<std::pair<QString, QString>> entries;
    bool inHosts = false;
    for (const QByteArray& rawLine : contents.split('\n')) {
        // Trimming also removes the carriage return of a Windows line ending. A comment sign
        // counts only at the start of a line; further on it is part of the value.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inHosts = line.mid(1, line.size() - 2).trimmed() == QLatin1String("hosts");
            continue;
        }
        // The first "=" splits the line, so "a = b=c" gives "a" and "b=c". A line without "=" (-1)
        // or with nothing before it (0) is dropped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inHosts && equals > 0)
            entries.emplace_back(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entries;
}

std::optional<Host> hostNamed(const QString& name) {
    for (Host host : allHosts)
        if (Hosts::key(host) == name)
            return host;
    return std::nullopt;
}

} // namespace

Hosts::Hosts() {
    bases_[indexOf(Host::storeAPI)] = QUrl(QStringLiteral("https://itunes.apple.com"));
    bases_[indexOf(Host::storeWeb)] = QUrl(QStringLiteral("https://apps.apple.com"));
    bases_[indexOf(Host::launchSite)] = QUrl(QStringLiteral("https://www.producthunt.com"));
    bases_[indexOf(Host::newsSearch)] = QUrl(QStringLiteral("https://hn.algolia.com"));
    bases_[indexOf(Host::newsSite)] = QUrl(QStringLiteral("https://news.ycombinator.com"));
}

Hosts Hosts::fromFile(const QString& path) {
    Hosts hosts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return hosts;
    // Reads at most 64 KiB; entries beyond that are not seen. When a key is repeated, its last
    // valid entry wins.
    for (const auto& [name, value] : hostsSection(file.read(64 * 1024))) {
        const std::optional<Host> host = hostNamed(name);
        const QUrl url(value, QUrl::StrictMode);
        if (!host) {
            qCWarning(logNetwork, "✕ hosts.ini: unknown key %s", qUtf8Printable(name));
        } else if (!isWebBase(url)) {
            qCWarning(logNetwork, "✕ hosts.ini: %s is not an http(s) address with a host and no query",
                      qUtf8Printable(name));
        } else {
            hosts.bases_[indexOf(*host)] = url;
            qCInfo(logNetwork, "· hosts.ini: %s = %s", qUtf8Printable(name),
                   qUtf8Printable(url.toString(QUrl::RemoveUserInfo)));
        }
    }
    return hosts;
}

std::optional<QUrl> Hosts::base(Host host) const {
    return bases_[indexOf(host)];
}

std::optional<QUrl> Hosts::url(Host host, const QString& path, const UrlQuery::Items& query) const {
    std::optional<QUrl> address = base(host);
    if (!address)
        return std::nullopt;
    // One slash is kept at the seam: "/store/" with "us/rss" gives "/store" + "/" + "us/rss". An
    // empty path leaves just "/store".
    QString joined = address->path();
    if (joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    if (!path.isEmpty() && !path.startsWith(QLatin1Char('/')))
        joined += QLatin1Char('/');
    joined += path;
    // path() returned decoded text, so it is set as decoded text too: a percent sign is literal,
    // and "a%20b" goes out as "a%2520b".
    address->setPath(joined, QUrl::DecodedMode);
    return UrlQuery::withItems(*address, query);
}

// These names are also the keys looked up in hosts.ini, with case respected, so renaming one makes
// existing files lose that entry.
QString Hosts::key(Host host) {
    switch (host) {
    case Host::storeAPI:
        return QStringLiteral("storeAPI");
    case Host::storeWeb:
        return QStringLiteral("storeWeb");
    case Host::launchSite:
        return QStringLiteral("launchSite");
    case Host::newsSearch:
        return QStringLiteral("newsSearch");
    case Host::newsSite:
        return QStringLiteral("newsSite");
    case Host::backend:
        return QStringLiteral("backend");
    }
    return {};
}

} // namespace tavlin
