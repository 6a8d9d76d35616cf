// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/LinkOpener.h"

#include "core/Log.h"
#include "core/WebAddress.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace tavlin {

// Web addresses must pass isWebAddress before the launcher sees them, and one that the launcher
// turns down is passed to the listener, if one is set. Local paths skip that check and need only
// exist; they reach the launcher as file URLs. An empty launcher is replaced here by
// QDesktopServices, so launcher_ can be called without a test.
LinkOpener::LinkOpener(Launcher launcher)
    : launcher_(launcher ? std::move(launcher)
                         : Launcher([](const QUrl& url) { return QDesktopServices::openUrl(url); })) {}

bool LinkOpener::openWebAddress(const QUrl& url) const {
    if (!isWebAddress(url)) {
        qCWarning(logDesktop, "✕ refused to open an address that is not http(s) with a host");
        return false;
    }
    if (launcher_(url))
        return true;
    qCWarning(logDesktop, "✕ the desktop could not open a web address");
    if (refused_)
        refused_(url);
    return false;
}

bool LinkOpener::openWebAddress(const QString& address) const {
    // Text that yields no address goes on as an empty URL, which has neither scheme nor host.
    return openWebAddress(webAddress(address).value_or(QUrl()));
}

bool LinkOpener::openLocalPath(const QString& path) const {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    return launcher_(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool LinkOpener::showInFolder(const QString& path) const {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    // For /a/b.txt this opens /a.
    return openLocalPath(info.absolutePath());
}

} // namespace tavlin
