// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/ShareService.h"

#include "core/FileName.h"
#include "core/Format.h"
#include "core/Offload.h"
#include "core/TaskScope.h"
#include "core/Text.h"
#include "language/Localized.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/Clipboard.h"
#include "platform/FileWriter.h"
#include "platform/LinkOpener.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Toast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QUuid>

namespace tavlin::kit {

namespace {

// A copy of a finished export to where the user chose; a failure is shown and the old file stays.
class SaveCopy : public QObject {
public:
    // Starts the copy at once and needs no owner: it is a child of the window and deletes itself
    // when the copy ends, so callers create it and let go.
    SaveCopy(QWidget* window, FileWriter& files, QString source, QString target)
        : QObject(window)
        , window_(window) {
        scope_.spawn([this, &files, source = std::move(source),
                      target = std::move(target)](std::stop_token token) -> Task<void> {
            // The whole file is read through offload, and the bytes stay in this coroutine until
            // the write below has finished with them.
            const auto bytes = co_await offload(token, [source] { return AtomicFile::read(source); });
            QString failure;
            if (!bytes) {
                failure = localized("The file to save could not be read.");
            } else {
                const auto written =
                    co_await files.write(target, bytes.value(), token, AtomicFile::Access::userDefault);
                if (!written)
                    failure = written.error();
            }
            // Checked after both awaits, because the window may have gone while the copy ran.
            if (!failure.isEmpty() && window_)
                Alert::present(window_, localized("Could Not Save"), failure, {{localized("OK")}});
            // Deferred, since this code still runs as a task of scope_, which a direct delete
            // would destroy underneath it.
            deleteLater();
        });
    }

private:
    QPointer<QWidget> window_;
    TaskScope scope_;
};

void saveAs(QWidget* window, FileWriter& files, const QString& source) {
    auto* dialog = new QFileDialog(window, localized("Save As"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->selectFile(QFileInfo(source).fileName());
    // The dialog does not block: open() returns at once and the choice arrives here later. With
    // window as the context object, the connection ends if the window is destroyed.
    QObject::connect(dialog, &QFileDialog::fileSelected, window,
                     [window, &files, source](const QString& target) {
                         // Choosing the export's own path does nothing, as the file is already
                         // there; both sides are made absolute so that a relative and an absolute
                         // spelling of one path match.
                         if (!target.isEmpty() &&
                             QFileInfo(target).absoluteFilePath() != QFileInfo(source).absoluteFilePath())
                             new SaveCopy(window, files, source, target);
                     });
    dialog->open();
}

// A text opens as a plain-text file of its own in the private temporary folder.
void openText(QWidget* window, const LinkOpener& links, const QString& text) {
    const auto folder = AppPaths::temporaryDir();
    if (!folder) {
        Alert::present(window, localized("Could Not Open"), folder.error(), {{localized("OK")}});
        return;
    }
    // A fresh UUID names each file, so opening a second text does not overwrite one that a program
    // may still have open.
    const QString path = folder.value() + QLatin1Char('/') +
                         safeFileName(QUuid::createUuid().toString(QUuid::WithoutBraces), u"txt");
    const auto written = AtomicFile::write(path, text.toUtf8());
    if (!written) {
        Alert::present(window, localized("Could Not Open"), written.error(), {{localized("OK")}});
        return;
    }
    links.openLocalPath(path);
}

// A short confirmation over the bottom of the window, made for the one message and gone after it.
void confirm(QWidget* window, const QString& message) {
    if (!window)
        return;
    // Reuses the window's own toast if an earlier copy made one, so repeated copies do not pile up
    // widgets. Only direct children are searched, by this object name.
    auto* toast = window->findChild<ToastModifier*>(QStringLiteral("shareToast"), Qt::FindDirectChildrenOnly);
    if (!toast) {
        toast = new ToastModifier(window, {});
        toast->setObjectName(QStringLiteral("shareToast"));
    }
    // Cleared first so that the same text set twice running is still a change from no message.
    toast->setMessage(std::nullopt);
    toast->setMessage(message);
}

// The clipboard is filled before the window is looked at, so the copy succeeds even when the
// window is gone and only the confirmation is dropped.
void copy(QWidget* window, const QString& text) {
    Clipboard::copyText(text);
    confirm(window, localized("Copied to clipboard"));
}

// Opening hands the file to the desktop; when it cannot, the user is told instead of seeing nothing.
void open(QWidget* window, bool opened) {
    if (!opened && window)
        Alert::present(window, localized("Could Not Open"),
                       localized("No program on this computer could open it."), {{localized("OK")}});
}

// simplified() folds line breaks and runs of spaces into single spaces, so a text of several lines
// fits one menu heading: "a", a line break and "b" become "a b".
QString shortened(const QString& text) {
    return cutWithEllipsis(text.simplified(), 48, 47);
}

void addFileActions(QMenu& menu, QWidget* window, const LinkOpener& links, FileWriter& files,
                    const QString& path) {
    // Becomes null if the window is destroyed. The opener is called first, as an argument, and
    // open() then skips the alert when there is no window to show it over.
    QPointer<QWidget> guard = window;
    menu.addAction(localized("Open"), [guard, &links, path] { open(guard, links.openLocalPath(path)); });
    menu.addAction(localized("Save As…"), [window, &files, path] { saveAs(window, files, path); });
    menu.addAction(localized("Show in Folder"),
                   [guard, &links, path] { open(guard, links.showInFolder(path)); });
    menu.addAction(localized("Copy Path"), [guard, path] { copy(guard, path); });
}

// The title line of a file's actions: its name, so the menu says what it shares.
void addFileTitle(QMenu& menu, const QString& path) {
    QAction* title = menu.addAction(plainMenuText(QFileInfo(path).fileName()));
    title->setObjectName(QStringLiteral("shareTitle"));
    // Disabled, so it reads as a heading and cannot be triggered.
    title->setEnabled(false);
}

// The button the menu belongs to: the one given while it is shown, else the focused button of `window`
// (one that acts at once keeps the focus it took), else none.
const QWidget* buttonFor(const QWidget* given, const QWidget* window) {
    if (given && given->isVisible())
        return given;
    // The cast yields null when the focus is on something other than a button, such as a text
    // field. A focused button in another window is rejected too, since the menu would open away
    // from its parent window.
    const auto* focus = qobject_cast<const QAbstractButton*>(QApplication::focusWidget());
    return focus && focus->window() == window && focus->isVisible() ? focus : nullptr;
}

// Without a button: at the pointer when it is over the window, else at the window's centre.
QPoint placeWithoutButton(QWidget* window, const QSize& size) {
    const QPoint cursor = QCursor::pos();
    if (window->rect().contains(window->mapFromGlobal(cursor)))
        return cursor;
    // Half the menu's size is taken off so that its middle, not its corner, lands on the centre.
    // In an 800 by 600 window a 200 by 100 menu starts at (299, 249), because QRect::center()
    // gives (399, 299).
    return window->mapToGlobal(window->rect().center() - QPoint(size.width() / 2, size.height() / 2));
}

QWidget* frontWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Reached when no window of the program is active. Menus are top-level widgets as well and are
    // skipped, since one that closes would take the new menu down with it as its parent.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isWindow() && !qobject_cast<QMenu*>(top))
            return top;
    return nullptr;
}

} // namespace

ShareService::ShareService(const LinkOpener& links, FileWriter& files)
    : links_(links)
    , files_(files) {}

// The menu is a child of the window and deletes itself on closing. Its actions hold copies of the
// item values, so the list may go once this returns. A file always gets a title line; a link or
// text gets a heading only among several items. A file followed by a link gives the file's title,
// four actions, the address as a heading, then Open and Copy.
QMenu* ShareService::menuFor(const std::vector<ShareItem>& items, QWidget* window) const {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("shareMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ShareItem& item : items) {
        switch (item.kind) {
        case ShareItem::Kind::file:
            // Only between items, so a menu that starts with a file has no leading separator.
            // Links and texts need none, as addSection brings its own.
            if (!menu->isEmpty())
                menu->addSeparator();
            addFileTitle(*menu, item.value);
            addFileActions(*menu, window, links_, files_, item.value);
            break;
        case ShareItem::Kind::link:
            if (items.size() > 1)
                menu->addSection(shortened(item.value));
            // A refused address is told by the opener, with the address to copy.
            menu->addAction(localized("Open"),
                            [&links = links_, address = item.value] { links.openWebAddress(address); });
            menu->addAction(localized("Copy"),
                            [guard = QPointer(window), address = item.value] { copy(guard, address); });
            break;
        case ShareItem::Kind::text:
            if (items.size() > 1)
                menu->addSection(shortened(item.value));
            menu->addAction(localized("Open"),
                            [window, &links = links_, text = item.value] { openText(window, links, text); });
            menu->addAction(localized("Copy"),
                            [guard = QPointer(window), text = item.value] { copy(guard, text); });
            break;
        }
    }
    return menu;
}

// Takes its strings by value because they must last across the awaits. The service must outlive
// the task as well, since files_ is used after the first one. Failures are returned for the caller
// to show; no alert appears here.
Task<Expected<void, QString>> ShareService::copyExport(QString source, QString target,
                                                       std::stop_token token) const {
    const auto bytes = co_await offload(token, [source] { return AtomicFile::read(source); });
    if (!bytes)
        co_return Unexpected(localized("The file to save could not be read."));
    co_return co_await files_.write(std::move(target), bytes.value(), token, AtomicFile::Access::userDefault);
}

void ShareService::present(const std::vector<ShareItem>& items, const QWidget* button) const {
    if (items.empty())
        return;
    // A button that is not visible does not decide the window; the front window is used, and
    // buttonFor below then looks for a focused button in it.
    QWidget* window = button && button->isVisible() ? button->window() : frontWindow();
    if (!window)
        return;
    // popup() does not wait for a choice, so present returns while the menu is open; the menu
    // frees itself.
    QMenu* menu = menuFor(items, window);
    if (const QWidget* anchor = buttonFor(button, window))
        popUpUnder(*menu, *anchor);
    else
        menu->popup(placeWithoutButton(window, menu->sizeHint()));
}

void showUnopenedLinks(LinkOpener& links, QWidget* window) {
    links.onRefused([guard = QPointer(window)](const QUrl& url) {
        // The handler stays registered with the opener after the window is gone; a refusal is then
        // ignored.
        if (!guard)
            return;
        const QString address = url.toString();
        // An alert button closes its sheet before running its action, so the copy confirmation
        // appears over the window, not beneath the alert.
        Alert::present(
            guard, localized("Could Not Open the Link"),
            formatLocalized(localized("No web browser could be started. Copy the address to open "
                                      "it yourself:\n%@"),
                            address),
            {{localized("Copy Address"), AlertRole::normal, [guard, address] { copy(guard, address); }},
             {localized("OK"), AlertRole::cancel}});
    });
}

} // namespace tavlin::kit
