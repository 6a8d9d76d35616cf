#include "platform/FileWriter.h"

#include "core/Completion.h"
#include "core/Log.h"
#include "platform/SerialQueue.h"

#include <QCoreApplication>
#include <QFile>

namespace tavlin {

FileWriter::FileWriter()
    : queue_(std::make_unique<SerialQueue>(QStringLiteral("tavlin-files"))) {}

FileWriter::~FileWriter() = default;

FileWriter& FileWriter::shared() {
    static FileWriter* writer = [] {
        auto* created = new FileWriter;
        if (auto* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [created] { created->flush(); });
        return created;
    }();
    return *writer;
}

Task<Expected<void, QString>> FileWriter::write(QString path, QByteArray bytes, std::stop_token token) {
    Completion<Expected<void, QString>> completion(std::move(token));
    queue_->post([resolver = completion.resolver(), path = std::move(path), bytes = std::move(bytes)] {
        resolver.resolve(AtomicFile::write(path, bytes));
    });
    co_return co_await completion;
}

void FileWriter::writeLater(QString path, QByteArray bytes) {
    queue_->post([path = std::move(path), bytes = std::move(bytes)] {
        if (auto written = AtomicFile::write(path, bytes); !written)
            qCWarning(logStorage, "✕ %s", qPrintable(written.error()));
    });
}

void FileWriter::removeLater(QString path) {
    queue_->post([path = std::move(path)] {
        if (QFile file(path); file.exists() && !file.remove())
            qCWarning(logStorage, "✕ %s: %s", qPrintable(path), qPrintable(file.errorString()));
    });
}

Task<Expected<QByteArray, AtomicFile::ReadFailure>> FileWriter::read(QString path, std::stop_token token) {
    Completion<Expected<QByteArray, AtomicFile::ReadFailure>> completion(std::move(token));
    queue_->post([resolver = completion.resolver(), path = std::move(path)] {
        resolver.resolve(AtomicFile::read(path));
    });
    co_return co_await completion;
}

void FileWriter::flush() {
    queue_->flush();
}

} // namespace tavlin
