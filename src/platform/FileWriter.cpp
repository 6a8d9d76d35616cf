// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/FileWriter.h"

#include "core/Completion.h"
#include "core/Log.h"
#include "platform/SerialQueue.h"
#include "platform/StorageStatus.h"

#include <QFile>

namespace tavlin {

// Packs each request into a closure that owns its path and data, and posts it to a single
// SerialQueue. Awaited calls send a Completion's resolver along in the closure and suspend until
// the job settles it; the later variants hand nothing back. Both kinds of write pass through
// writeAndTell, which chooses whether StorageStatus hears of the result. The closures refer to the
// StorageStatus object and not to the writer.
FileWriter::FileWriter(StorageStatus& storage)
    : storage_(storage)
    , queue_(std::make_unique<SerialQueue>(QStringLiteral("tavlin-files"))) {}

// Defined here because the header only forward-declares SerialQueue, and unique_ptr needs the
// complete type to delete it.
FileWriter::~FileWriter() = default;

namespace {

// A copy the user placed somewhere is theirs: its screen says how it went.
Expected<void, QString> writeAndTell(StorageStatus& storage, const QString& path, const QByteArray& bytes,
                                     AtomicFile::Access access) {
    auto written = AtomicFile::write(path, bytes, access);
    if (access == AtomicFile::Access::userDefault)
        return written;
    if (written) {
        storage.reportSaved(path);
    } else {
        qCWarning(logStorage, "✕ %s", qPrintable(written.error()));
        storage.reportFailure(path);
    }
    return written;
}

} // namespace

Task<Expected<void, QString>> FileWriter::write(QString path, QByteArray bytes, std::stop_token token,
                                                AtomicFile::Access access) {
    Completion<Expected<void, QString>> completion(std::move(token));
    // The job owns its path and bytes, so it can still run after a stop has ended the waiting
    // coroutine and its frame.
    queue_->post([resolver = completion.resolver(), path = std::move(path), bytes = std::move(bytes), access,
                  &storage = storage_] { resolver.resolve(writeAndTell(storage, path, bytes, access)); });
    co_return co_await completion;
}

void FileWriter::writeLater(QString path, QByteArray bytes) {
    queue_->post([&storage = storage_, path = std::move(path), bytes = std::move(bytes)] {
        (void)writeAndTell(storage, path, bytes, AtomicFile::Access::ownerOnly);
    });
}

void FileWriter::writeLater(QString path, std::function<QByteArray()> encode) {
    // Whatever `encode` captures must stay valid until the job has run, and be fit for use on the
    // worker thread.
    queue_->post([&storage = storage_, path = std::move(path), encode = std::move(encode)] {
        (void)writeAndTell(storage, path, encode(), AtomicFile::Access::ownerOnly);
    });
}

void FileWriter::removeLater(QString path) {
    queue_->post([&storage = storage_, path = std::move(path)] {
        // exists() goes first because remove() also returns false for a missing file, which would
        // then be reported as a failure.
        if (QFile file(path); file.exists() && !file.remove()) {
            qCWarning(logStorage, "✕ %s: %s", qPrintable(path), qPrintable(file.errorString()));
            storage.reportFailure(path);
        }
    });
}

Task<Expected<QByteArray, AtomicFile::ReadFailure>> FileWriter::read(QString path, std::stop_token token) {
    Completion<Expected<QByteArray, AtomicFile::ReadFailure>> completion(std::move(token));
    // A failed read goes back to the caller alone; StorageStatus is not told.
    queue_->post([resolver = completion.resolver(), path = std::move(path)] {
        resolver.resolve(AtomicFile::read(path));
    });
    co_return co_await completion;
}

void FileWriter::flush() {
    queue_->flush();
}

} // namespace tavlin
