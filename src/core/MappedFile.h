// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A read-only file mapped into memory, for tables that are looked up in place.

#include <QFile>
#include <QString>
#include <memory>

namespace tavlin {

class MappedFile {
public:
    // Nothing when the file is missing, empty or cannot be mapped.
    static std::unique_ptr<MappedFile> open(const QString& path);

    const uchar* data() const { return data_; }
    qint64 size() const { return size_; }
    // Copies `length` bytes from `offset` out of the file rather than the mapping, so that the pages read
    // do not stay resident: for parts of a table that are read here and there, or once. Safe from any
    // thread; false when the file ends early.
    bool read(qint64 offset, void* into, qint64 length) const;

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

private:
    MappedFile() = default;

    QFile file_;
    const uchar* data_ = nullptr;
    qint64 size_ = 0;
};

} // namespace tavlin
