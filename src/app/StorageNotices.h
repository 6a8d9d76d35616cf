// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the window says about saving: a toast for a save that failed, a banner across the top while saves
// keep failing, and once, a banner that the damaged database was set aside, with where its copy is and
// what the new file kept, one that some saved data could not be read, and one that the rank history is not
// kept. Each text is also written to the
// log as it is shown.

#include "platform/StorageStatus.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace tavlin {

namespace kit {
class ToastModifier;
}

// A strip across the window: a warning sign, the message and, for a notice read once, a button that
// closes it.
class StorageBanner final : public QWidget {
    Q_OBJECT
public:
    StorageBanner(QString objectName, QWidget* parent = nullptr);
    void show(const QString& message, bool dismissable);
    const QString& message() const { return message_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString message_;
};

class StorageNotices final : public QObject {
    Q_OBJECT
public:
    // The banners go into `column` at `row`; the toast lies over `toastArea`.
    StorageNotices(StorageStatus& status, QVBoxLayout* column, int row, QWidget* toastArea);

    // Says what is shown again in the interface language.
    void retranslate();

    // In the interface language, for the reason given; a folder or file that may not be written is named.
    static QString toastText(SaveFailure why);
    static QString bannerText(SaveFailure why, const QString& place);
    // Found at opening, nothing saved was kept; found later, this run's settings, favourites and reports
    // were.
    static QString setAsideText(const DatabaseSetAside& setAside);
    static QString unreadableText();
    static QString historyNotKeptText();

private:
    void onSaveFailed(SaveFailure why, int inARow, FailureShown shown);
    void showSetAside(const DatabaseSetAside& setAside);

    StorageStatus& status_;
    QPointer<StorageBanner> failing_;
    QPointer<StorageBanner> setAside_;
    QPointer<StorageBanner> unreadable_;
    QPointer<StorageBanner> historyNotKept_;
    QPointer<kit::ToastModifier> toast_;
    std::optional<DatabaseSetAside> setAsideShown_;
};

} // namespace tavlin
