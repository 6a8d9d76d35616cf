// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/MappedFile.h"

#include <cerrno>
#include <unistd.h>

namespace tavlin {

// Hands out a mapping only when open, size and map have all succeeded, so a caller's object has
// data and a positive size; on an early return the destructor cleans up whatever was set. Reads
// use pread, which takes its own offset and leaves the file position shared between threads alone.
std::unique_ptr<MappedFile> MappedFile::open(const QString& path) {
    std::unique_ptr<MappedFile> mapped(new MappedFile);
    mapped->file_.setFileName(path);
    if (!mapped->file_.open(QIODevice::ReadOnly))
        return nullptr;
    mapped->size_ = mapped->file_.size();
    if (mapped->size_ <= 0)
        return nullptr;
    mapped->data_ = mapped->file_.map(0, mapped->size_);
    if (!mapped->data_)
        return nullptr;
    return mapped;
}

bool MappedFile::read(qint64 offset, void* into, qint64 length) const {
    auto* bytes = static_cast<char*>(into);
    while (length > 0) {
        const ssize_t done = ::pread(file_.handle(), bytes, size_t(length), off_t(offset));
        if (done < 0 && errno == EINTR)
            continue;
        // Zero means the end of the file; bytes copied by earlier rounds stay in the caller's
        // buffer.
        if (done <= 0)
            return false;
        bytes += done;
        offset += done;
        length -= done;
    }
    return true;
}

MappedFile::~MappedFile() {
    if (data_)
        file_.unmap(const_cast<uchar*>(data_));
}

} // namespace tavlin
