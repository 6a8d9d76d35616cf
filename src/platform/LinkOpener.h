// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Hands links and files to the desktop. Addresses from outside open only when they are http(s) with a
// host; files and folders of our own (exports) open through a separate call. A web address the desktop
// could not open (no browser could be started) goes to the one listener the window sets, which shows it
// to be copied, so that no link does nothing without a word.

#include <QString>
#include <QUrl>
#include <functional>

namespace tavlin {

class LinkOpener {
public:
    // Asks the desktop to open an address; returns whether it accepted.
    using Launcher = std::function<bool(const QUrl&)>;

    // Told of each web address the desktop refused.
    using Refusal = std::function<void(const QUrl&)>;

    explicit LinkOpener(Launcher launcher = {});

    void onRefused(Refusal refusal) { refused_ = std::move(refusal); }

    // An address from outside (a store page, a launch, a news item, a link of ours).
    bool openWebAddress(const QUrl& url) const;
    bool openWebAddress(const QString& address) const;
    // A file or folder the program wrote itself.
    bool openLocalPath(const QString& path) const;
    // The folder that holds `path`.
    bool showInFolder(const QString& path) const;

private:
    Launcher launcher_;
    Refusal refused_;
};

} // namespace tavlin
