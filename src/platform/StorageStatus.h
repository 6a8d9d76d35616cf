// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the user must be told about the program's own saving. Every writer of its files and of its
// database reports here, from any thread; the signals come on the GUI thread, where the window shows
// them. A place (a database file, a cache folder) is failing from a failed save until a save there
// works again.

#include <QHash>
#include <QObject>
#include <QString>
#include <atomic>
#include <mutex>
#include <optional>

namespace tavlin {

enum class SaveFailure {
    diskFull,
    readOnly,     // the folder may not be written
    readOnlyFile, // the folder may, but the file itself may not be written
    other,
};

// Whether the screen that asked for the save already tells the user that it failed.
enum class FailureShown { byWindow, byCaller };

// A damaged database moved aside: where its copy is, and whether the damage was found while the program
// ran, after opening, when what this run keeps in memory was written into the new file.
struct DatabaseSetAside {
    QString copyPath;
    bool foundWhileRunning = false;
    friend bool operator==(const DatabaseSetAside&, const DatabaseSetAside&) = default;
};

class StorageStatus : public QObject {
    Q_OBJECT

public:
    StorageStatus();

    // Any thread. `path` is what was not saved, a file or a database; its folder tells why.
    void reportFailure(const QString& path, FailureShown shown = FailureShown::byWindow);
    // Any thread; costs nothing while no save is failing.
    void reportSaved(const QString& path);
    // Any thread: the database at `path` could be opened for reading only, so nothing will be saved there
    // this run. Known before the window is built, it is shown from the window's first frame.
    void reportOpenedReadOnly(const QString& path);
    // Any thread: a damaged database was moved aside and a new one started.
    void reportDatabaseSetAside(const DatabaseSetAside& setAside);
    // Any thread: something stored (`what`: a table, a key) could not be read and was kept aside as it
    // was. The window is told once for the whole run.
    void reportUnreadable(const QString& what);

    // Any thread: the rank tables in the database are not the program's, so the chart history is kept
    // only until the program quits. The window is told once for the whole run.
    void reportHistoryNotKept();

    // GUI thread. The window takes a notice that came before it was there; later ones are signalled.
    std::optional<DatabaseSetAside> takeDatabaseNotice();
    // GUI thread: true once, when something could not be read and the window has not been told.
    bool takeUnreadableNotice();
    // GUI thread: true once, when the rank history is not kept and the window has not been told.
    bool takeHistoryNotice();
    // Why and where saving cannot work this run, when the database was opened for reading only.
    struct Unwritable {
        SaveFailure why;
        QString place;
    };
    std::optional<Unwritable> openedReadOnly() const;
    bool isFailing() const;
    SaveFailure lastFailure() const { return lastFailure_; }
    // Where the user would look after the last save that failed: the file that may not be written, or
    // else its folder, the nearest one there is.
    const QString& lastFailedPlace() const { return lastFailedPlace_; }

    // Why a save to `path` failed, from what its folder shows now.
    static SaveFailure diagnose(const QString& path);

Q_SIGNALS:
    // `inARow` counts the failures since saving last worked everywhere: 1 for the first.
    void saveFailed(SaveFailure why, int inARow, FailureShown shown);
    void savingWorksAgain();
    void databaseSetAside();
    void storedDataUnreadable();
    void historyNotKept();

private:
    static QString placeOf(const QString& path);
    static QString failedPlace(const QString& path, SaveFailure why);
    void failedOnGuiThread(const QString& place, const QString& where, SaveFailure why, FailureShown shown);
    void savedOnGuiThread(const QString& place);
    void markFailing(const QString& place, const QString& where, SaveFailure why);

    std::atomic<bool> anyFailing_{false};
    mutable std::mutex openedReadOnlyLock_;
    std::optional<Unwritable> openedReadOnly_; // under openedReadOnlyLock_
    QHash<QString, SaveFailure> failing_;      // GUI thread
    int inARow_ = 0;
    SaveFailure lastFailure_ = SaveFailure::other;
    QString lastFailedPlace_;
    std::optional<DatabaseSetAside> pendingNotice_;
    std::atomic<bool> unreadableReported_{false};
    bool unreadableNotice_ = false; // GUI thread
    std::atomic<bool> historyNotKeptReported_{false};
    bool historyNotice_ = false; // GUI thread
};

} // namespace tavlin
