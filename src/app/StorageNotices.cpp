// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/StorageNotices.h"

#include "core/Format.h"
#include "core/Log.h"
#include "graphics/BidiText.h"
#include "graphics/Symbol.h"
#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/kit/Toast.h"

#include <QDir>
#include <QPainter>
#include <QVBoxLayout>

namespace tavlin {

namespace {

// Tells the user about trouble with saved data, through four banners in the window's column and
// one toast. StorageStatus reports the events: a first failed save may give a toast, while a
// further one in a row raises the failing banner, which stays until saving works again. The other
// three banners show notices taken from the status, both on its signals and once at construction,
// and can be dismissed. Banner and toast texts are also logged when shown.
void logShown(const QString& text) {
    qCInfo(logApp, "⚑ the window says: %s", qPrintable(text));
}

} // namespace

StorageBanner::StorageBanner(QString objectName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(16, 10, 16, 10);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Hidden explicitly, so that showing the window does not bring up an empty banner with it.
    hide();
}

void StorageBanner::show(const QString& message, bool dismissable) {
    // Repeating a message already on screen neither rebuilds the banner nor logs again. After a
    // dismissal the same message does show, as the banner is no longer visible.
    if (message == message_ && isVisible())
        return;
    message_ = message;
    setAccessibleName(message);
    // Deleting a layout item leaves its widget alive, so both are deleted. Without this, the old
    // message would stay beside the new one.
    while (QLayoutItem* item = layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    static const Symbol warning = "exclamationmark.triangle.fill";
    // A banner that cannot be dismissed gets a stretch in the place of the button.
    kit::View close = kit::Stretch{};
    if (dismissable)
        close = kit::Button{localized("OK"), [this] { hide(); }, kit::ButtonKind::secondary}
                    .name(objectName() + QStringLiteral(".dismiss"))
                    .build();
    auto* content = kit::Row{{.spacing = 10, .align = kit::Align::center},
                             new kit::SymbolView(warning, 14, Color::danger),
                             kit::Text{message, Font::callout}.wholeWords(),
                             close}
                        .build();
    layout()->addWidget(content);
    // Named in full because the show with a message hides the one inherited from QWidget.
    QWidget::show();
    logShown(message);
}

void StorageBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kit::color(this, Color::dangerSoft));
    painter.fillRect(QRect(0, height() - 1, width(), 1), kit::color(this, Color::stroke));
}

StorageNotices::StorageNotices(StorageStatus& status, QVBoxLayout* column, int row, QWidget* toastArea)
    : QObject(toastArea)
    , status_(status)
    , failing_(new StorageBanner(QStringLiteral("storage.failing")))
    , setAside_(new StorageBanner(QStringLiteral("storage.setAside")))
    , unreadable_(new StorageBanner(QStringLiteral("storage.unreadable")))
    , historyNotKept_(new StorageBanner(QStringLiteral("storage.historyNotKept")))
    , toast_(new kit::ToastModifier(toastArea, {})) {
    toast_->setObjectName(QStringLiteral("storage.toast"));
    // All four go in at the same row, so each pushes the earlier ones down. From the top they
    // read: history not kept, unreadable, set aside, failing.
    column->insertWidget(row, failing_);
    column->insertWidget(row, setAside_);
    column->insertWidget(row, unreadable_);
    column->insertWidget(row, historyNotKept_);
    connect(&status_, &StorageStatus::saveFailed, this, &StorageNotices::onSaveFailed);
    connect(&status_, &StorageStatus::savingWorksAgain, failing_, &QWidget::hide);
    connect(&status_, &StorageStatus::databaseSetAside, this, [this] {
        if (auto setAside = status_.takeDatabaseNotice())
            showSetAside(*setAside);
    });
    // The signal covers what happens from now on; this fetches a notice raised before the window
    // was there to hear it. The two notices below follow the same pattern.
    if (auto setAside = status_.takeDatabaseNotice())
        showSetAside(*setAside);
    connect(&status_, &StorageStatus::storedDataUnreadable, this, [this] {
        if (status_.takeUnreadableNotice())
            unreadable_->show(unreadableText(), true);
    });
    if (status_.takeUnreadableNotice())
        unreadable_->show(unreadableText(), true);
    connect(&status_, &StorageStatus::historyNotKept, this, [this] {
        if (status_.takeHistoryNotice())
            historyNotKept_->show(historyNotKeptText(), true);
    });
    if (status_.takeHistoryNotice())
        historyNotKept_->show(historyNotKeptText(), true);
    // A store opened read-only is announced at once, before any save has failed. It goes first
    // because its own reason and place are at hand; otherwise a failure already under way is
    // shown.
    if (const auto unwritable = status_.openedReadOnly())
        failing_->show(bannerText(unwritable->why, unwritable->place), false);
    else if (status_.isFailing())
        failing_->show(bannerText(status_.lastFailure(), status_.lastFailedPlace()), false);
}

void StorageNotices::onSaveFailed(SaveFailure why, int inARow, FailureShown shown) {
    // A single failure may pass, so it gets a toast at most; the second in a row raises the
    // banner. If the banner is already up, even a first failure updates its text. This applies
    // whatever `shown` says.
    if (inARow >= 2 || failing_->isVisible()) {
        // Takes down the toast of the first failure, so the same trouble is not told in two
        // places.
        toast_->setMessage(std::nullopt);
        failing_->show(bannerText(why, status_.lastFailedPlace()), false);
        return;
    }
    if (shown == FailureShown::byWindow) {
        toast_->setMessage(toastText(why), kit::ToastKind::failure);
        logShown(toastText(why));
    }
}

void StorageNotices::showSetAside(const DatabaseSetAside& setAside) {
    // Kept so that retranslate can word the notice again in another language.
    setAsideShown_ = setAside;
    setAside_->show(setAsideText(setAside), true);
}

// Shows the visible banners again in the current language; the changed text gets past the early
// return in show, which also rebuilds the button. Hidden ones are left alone, so a dismissed
// notice does not come back.
void StorageNotices::retranslate() {
    if (setAside_->isVisible() && setAsideShown_)
        setAside_->show(setAsideText(*setAsideShown_), true);
    if (failing_->isVisible())
        failing_->show(bannerText(status_.lastFailure(), status_.lastFailedPlace()), false);
    if (unreadable_->isVisible())
        unreadable_->show(unreadableText(), true);
    if (historyNotKept_->isVisible())
        historyNotKept_->show(historyNotKeptText(), true);
}

QString StorageNotices::toastText(SaveFailure why) {
    switch (why) {
    case SaveFailure::diskFull:
        return localized("Not saved: the disk is full.");
    case SaveFailure::readOnly:
        return localized("Not saved: the data folder can't be written.");
    case SaveFailure::readOnlyFile:
        return localized("Not saved: the data file can't be written.");
    // Leaves the switch for the general text after it, which also serves a value outside the
    // cases.
    case SaveFailure::other:
        break;
    }
    return localized("Not saved: the disk refused the change.");
}

// The place is used for the two read-only reasons and ignored for the others. It is written with
// the system's separators, so C:/data reads C:\data on Windows, and isolated so that a
// right-to-left sentence does not reorder the path.
QString StorageNotices::bannerText(SaveFailure why, const QString& place) {
    switch (why) {
    case SaveFailure::diskFull:
        return localized("The disk is full, so your changes are not being saved. Until there is room "
                         "again, what you change lasts only until you quit.");
    case SaveFailure::readOnly:
        return formatLocalized(localized("Tavlin Online can't write to its data folder %@, so your changes "
                                         "are not being saved. Until it can, what you change lasts only "
                                         "until you quit."),
                               leftToRightIsolated(QDir::toNativeSeparators(place)));
    case SaveFailure::readOnlyFile:
        return formatLocalized(localized("Tavlin Online can't write to its data file %@, so your changes are "
                                         "not being saved. Until it can, what you change lasts only until "
                                         "you quit."),
                               leftToRightIsolated(QDir::toNativeSeparators(place)));
    case SaveFailure::other:
        break;
    }
    return localized("Your changes are not being saved: the disk refuses them. What you change lasts only "
                     "until you quit.");
}

QString StorageNotices::setAsideText(const DatabaseSetAside& setAside) {
    const QString copy = leftToRightIsolated(QDir::toNativeSeparators(setAside.copyPath));
    // The two cases differ in what was lost: damage found while running costs the rank history
    // alone, while damage found otherwise means starting with no data.
    if (setAside.foundWhileRunning)
        return formatLocalized(
            localized(
                "Your saved data was damaged, so Tavlin Online moved it into a new file. Your settings, "
                "favorites and saved reports were kept; only the rank history stays behind, in the "
                "damaged file kept as %@."),
            copy);
    return formatLocalized(
        localized("Your saved data could not be read, so Tavlin Online started again with none. "
                  "The damaged file was kept as %@."),
        copy);
}

// Looked up on each call rather than stored, which lets retranslate get the text in the new
// language.
QString StorageNotices::unreadableText() {
    return localized("Some of your saved data could not be read, so it is not shown. It was kept aside "
                     "as it was, and nothing was written over it.");
}

QString StorageNotices::historyNotKeptText() {
    return localized("The rank history saved on this device is in a form Tavlin Online can't read, so it "
                     "is not shown and the chart history is kept only until you quit. The saved history "
                     "was left as it was.");
}

} // namespace tavlin
