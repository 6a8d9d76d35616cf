// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Writes whole files off the GUI thread, atomically and in the order asked, on one worker. Callers that
// must know the outcome await it; caches fire and forget. Every outcome of a write of the program's own
// files reaches StorageStatus, so a failure is told in the window whoever asked for it. Reads through the
// writer see every write asked for before them. flush() at exit waits for what is still queued.

#include "core/Expected.h"
#include "core/Task.h"
#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <stop_token>

namespace tavlin {

class SerialQueue;
class StorageStatus;

class FileWriter {
public:
    // Every outcome of a write of the program's own files is told to `storage`, which outlives the writer.
    explicit FileWriter(StorageStatus& storage);
    ~FileWriter(); // runs the writes still queued
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // A stopped token stops the waiting, not the write: it was ordered before later writes and still
    // happens.
    Task<Expected<void, QString>> write(QString path, QByteArray bytes, std::stop_token token = {},
                                        AtomicFile::Access access = AtomicFile::Access::ownerOnly);
    void writeLater(QString path, QByteArray bytes);
    // As above, with the bytes made by `encode` on the writer's worker: a large cache entry is encoded
    // off the GUI thread.
    void writeLater(QString path, std::function<QByteArray()> encode);
    // Deletes the file once the writes asked for before it are done; a missing file is no failure.
    void removeLater(QString path);
    Task<Expected<QByteArray, AtomicFile::ReadFailure>> read(QString path, std::stop_token token = {});
    void flush();

private:
    StorageStatus& storage_;
    std::unique_ptr<SerialQueue> queue_;
};

} // namespace tavlin
