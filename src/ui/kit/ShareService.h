// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The one way an export reaches the user: a menu under the button that asked for it. For a file it names
// the file and offers Open, Save As, Show in Folder and Copy Path; for a link or a text, Open and Copy. A
// copy is confirmed and an open that nothing could do is reported.
//
//   share.present({ShareItem::file(pdfPath)});

#include "core/Expected.h"
#include "core/Task.h"

#include <QString>
#include <stop_token>
#include <vector>

class QMenu;
class QWidget;

namespace tavlin {
class FileWriter;
class LinkOpener;
} // namespace tavlin

namespace tavlin::kit {

struct ShareItem {
    enum class Kind { file, link, text };
    Kind kind;
    QString value;

    static ShareItem file(QString path) { return {Kind::file, std::move(path)}; }
    static ShareItem link(QString address) { return {Kind::link, std::move(address)}; }
    static ShareItem text(QString text) { return {Kind::text, std::move(text)}; }
};

class ShareService {
public:
    // Opens through `links` and saves copies through `files`; both outlive every menu it makes.
    ShareService(const LinkOpener& links, FileWriter& files);

    // The menu opens under `button` while it is shown, else under the focused button, else at the pointer
    // or the window's centre. Nothing happens for an empty list or when no window of the program is on
    // screen.
    void present(const std::vector<ShareItem>& items, const QWidget* button = nullptr) const;
    // The menu for `items` over `window`; for tests, not shown.
    QMenu* menuFor(const std::vector<ShareItem>& items, QWidget* window) const;
    // Save As: copies a finished export to `target` whole, or leaves whatever was there; the error says why.
    Task<Expected<void, QString>> copyExport(QString source, QString target,
                                             std::stop_token token = {}) const;

private:
    const LinkOpener& links_;
    FileWriter& files_;
};

// From now on, a web address the desktop could not open is shown over `window` with a way to copy it.
void showUnopenedLinks(LinkOpener& links, QWidget* window);

} // namespace tavlin::kit
