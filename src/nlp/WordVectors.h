#pragma once
// A read-only file of word vectors, mapped into memory. Layout (little-endian): the 8 bytes "TAVLVEC1",
// the word count and the dimension as 32-bit integers, the vectors as 32-bit floats in word order, then
// count + 1 offsets (32-bit) into the UTF-8 word blob that follows; words are sorted by their bytes.

#include <QFile>
#include <QHash>
#include <QPair>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace tavlin {

class WordVectors {
public:
    // None when the file is missing or not a well-formed vector file.
    static std::shared_ptr<const WordVectors> open(const QString& path);

    quint32 dimension() const { return dimension_; }
    quint32 size() const { return count_; }
    std::optional<std::span<const float>> vector(const QString& word) const;
    // Up to `maximumCount` other words by cosine similarity, nearest first. The vectors' lengths are
    // worked out once, at the first call, and each word's answer is kept for the next time it is asked.
    std::vector<QString> neighbours(const QString& word, int maximumCount) const;

    WordVectors(const WordVectors&) = delete;
    WordVectors& operator=(const WordVectors&) = delete;
    ~WordVectors();

private:
    WordVectors() = default;
    QByteArrayView wordAt(quint32 index) const;
    std::optional<quint32> find(const QByteArray& utf8) const;
    std::span<const float> vectorAt(quint32 index) const;
    std::vector<QString> scan(quint32 index, int maximumCount) const;

    QFile file_;
    const uchar* data_ = nullptr;
    quint32 count_ = 0;
    quint32 dimension_ = 0;
    const float* vectors_ = nullptr;
    const quint32* offsets_ = nullptr;
    const char* blob_ = nullptr;
    qint64 blobSize_ = 0;

    mutable std::once_flag normsMeasured_;
    mutable std::vector<double> norms_;
    mutable std::mutex answersLock_;
    mutable QHash<QPair<quint32, int>, std::vector<QString>> answers_;
};

} // namespace tavlin
