// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The user defaults: small settings and histories under keys such as "tavlin.language", kept in the
// `defaults` table of the program's database. Reads come from memory (loaded at start); writes are
// applied in order on the database's writer thread; flush() waits for them. A plain set takes effect
// for this run at once; when the database does not take it, StorageStatus tells the window.

#include "core/Task.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QSqlDatabase;

namespace tavlin {

class Database;
class TaskScope;

class Defaults : public QObject {
    Q_OBJECT

public:
    explicit Defaults(Database& database, QObject* parent = nullptr);
    ~Defaults() override;

    // A typed read gives nothing when the key is absent or holds a value of another type.
    bool contains(const QString& key) const;
    std::optional<QString> text(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<double> number(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;
    std::optional<QStringList> textList(const QString& key) const;
    std::optional<QByteArray> bytes(const QString& key) const; // JSON records

    void setText(const QString& key, const QString& value);
    void setBoolean(const QString& key, bool value);
    void setInteger(const QString& key, qint64 value);
    void setNumber(const QString& key, double value);         // NaN is stored as 0
    void setDate(const QString& key, const QDateTime& value); // an invalid date is not stored
    void setTextList(const QString& key, const QStringList& value);
    void setBytes(const QString& key, const QByteArray& value);
    void remove(const QString& key);
    // Stores the value and waits for the database: true once it is saved. A value the database did not
    // take is not kept in memory either, and its caller tells the user.
    Task<bool> setBytesWhenSaved(QString key, QByteArray value);
    // Waits for the writes of `key` asked for so far: true when the last of them was saved. A stopped
    // token ends the waiting with Cancelled.
    Task<bool> saved(QString key, std::stop_token token = {});

    // Copies what is stored under `key`, as it is, to "<key>.corrupt". Called before overwriting a value
    // that could not be decoded, so that nothing the user had is lost without a trace.
    void preserveCorrupt(const QString& key);
    // Tells the window that the value under `key` could not be read (it stays where it is until a write
    // sets it aside with preserveCorrupt).
    void reportUnreadable(const QString& key);

    void flush();

Q_SIGNALS:
    // Only on a real change: writing the value already stored signals nothing.
    void changed(const QString& key);

private:
    struct Entry;
    void store(const QString& key, Entry entry);
    void writeRow(const QString& key, const Entry& entry);
    static bool insertRow(QSqlDatabase& db, const QString& key, const Entry& entry);
    const Entry* find(const QString& key) const;
    void load();
    std::function<void(QSqlDatabase&)> restoreJob() const;

    Database& database_;
    struct State;
    std::unique_ptr<State> state_;
    std::unique_ptr<TaskScope> scope_;
    std::shared_ptr<QSet<QString>> unsaved_; // keys whose last write failed; on the writer thread only
};

} // namespace tavlin
