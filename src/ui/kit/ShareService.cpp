#include "ui/kit/ShareService.h"

#include "core/FileName.h"
#include "core/Offload.h"
#include "core/TaskScope.h"
#include "language/Localized.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/Clipboard.h"
#include "platform/FileWriter.h"
#include "platform/LinkOpener.h"
#include "ui/kit/Sheet.h"

#include <QApplication>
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
    SaveCopy(QWidget* window, QString source, QString target)
        : QObject(window)
        , window_(window) {
        scope_.spawn([this, source = std::move(source),
                      target = std::move(target)](std::stop_token token) -> Task<void> {
            const auto bytes = co_await offload(token, [source] { return AtomicFile::read(source); });
            QString failure;
            if (!bytes) {
                failure = localized("The file to save could not be read.");
            } else {
                const auto written = co_await FileWriter::shared().write(target, bytes.value(), token,
                                                                         AtomicFile::Access::userDefault);
                if (!written)
                    failure = written.error();
            }
            if (!failure.isEmpty() && window_)
                Alert::present(window_, localized("Could Not Save"), failure, {{localized("OK")}});
            deleteLater();
        });
    }

private:
    QPointer<QWidget> window_;
    TaskScope scope_;
};

void saveAs(QWidget* window, const QString& source) {
    auto* dialog = new QFileDialog(window, localized("Save As"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->selectFile(QFileInfo(source).fileName());
    QObject::connect(dialog, &QFileDialog::fileSelected, window, [window, source](const QString& target) {
        if (!target.isEmpty() && QFileInfo(target).absoluteFilePath() != QFileInfo(source).absoluteFilePath())
            new SaveCopy(window, source, target);
    });
    dialog->open();
}

// A text opens as a plain-text file of its own in the private temporary folder.
void openText(QWidget* window, const QString& text) {
    const auto folder = AppPaths::temporaryDir();
    if (!folder) {
        Alert::present(window, localized("Could Not Open"), folder.error(), {{localized("OK")}});
        return;
    }
    const QString path = folder.value() + QLatin1Char('/') +
                         safeFileName(QUuid::createUuid().toString(QUuid::WithoutBraces), u"txt");
    const auto written = AtomicFile::write(path, text.toUtf8());
    if (!written) {
        Alert::present(window, localized("Could Not Open"), written.error(), {{localized("OK")}});
        return;
    }
    LinkOpener::shared().openLocalPath(path);
}

QString shortened(const QString& text) {
    QString line = text.simplified();
    return line.size() > 48 ? line.left(47) + QChar(0x2026) : line;
}

void addFileActions(QMenu& menu, QWidget* window, const QString& path) {
    menu.addAction(localized("Open"), [path] { LinkOpener::shared().openLocalPath(path); });
    menu.addAction(localized("Save As…"), [window, path] { saveAs(window, path); });
    menu.addAction(localized("Show in Folder"), [path] { LinkOpener::shared().showInFolder(path); });
    menu.addAction(localized("Copy Path"), [path] { Clipboard::copyText(path); });
}

QWidget* frontWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isWindow() && !qobject_cast<QMenu*>(top))
            return top;
    return nullptr;
}

} // namespace

QMenu* ShareService::menuFor(const std::vector<ShareItem>& items, QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("shareMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ShareItem& item : items) {
        switch (item.kind) {
        case ShareItem::Kind::file:
            if (items.size() > 1)
                menu->addSection(safeFileName(QFileInfo(item.value).fileName()));
            addFileActions(*menu, window, item.value);
            break;
        case ShareItem::Kind::link:
            if (items.size() > 1)
                menu->addSection(shortened(item.value));
            menu->addAction(localized("Open"),
                            [address = item.value] { LinkOpener::shared().openWebAddress(address); });
            menu->addAction(localized("Copy"), [address = item.value] { Clipboard::copyText(address); });
            break;
        case ShareItem::Kind::text:
            if (items.size() > 1)
                menu->addSection(shortened(item.value));
            menu->addAction(localized("Open"), [window, text = item.value] { openText(window, text); });
            menu->addAction(localized("Copy"), [text = item.value] { Clipboard::copyText(text); });
            break;
        }
    }
    return menu;
}

Task<Expected<void, QString>> ShareService::copyExport(QString source, QString target,
                                                       std::stop_token token) {
    const auto bytes = co_await offload(token, [source] { return AtomicFile::read(source); });
    if (!bytes)
        co_return Unexpected(localized("The file to save could not be read."));
    co_return co_await FileWriter::shared().write(std::move(target), bytes.value(), token,
                                                  AtomicFile::Access::userDefault);
}

void ShareService::present(const std::vector<ShareItem>& items) {
    if (items.empty())
        return;
    QWidget* window = frontWindow();
    if (!window)
        return;
    QMenu* menu = menuFor(items, window);
    const QSize size = menu->sizeHint();
    menu->popup(window->mapToGlobal(window->rect().center() - QPoint(size.width() / 2, size.height() / 2)));
}

} // namespace tavlin::kit
