#pragma once
// A read-only file of word vectors, mapped into memory, that lists each word's nearest neighbours as the
// set-up worked them out. Layout (little-endian): the 8 bytes "TAVLVEC2"; as 32-bit integers the word
// count, the dimension, the length K of each neighbour list and a zero; the vectors as 32-bit floats in
// word order; K word indices (32-bit) per word, nearest first; one 64-bit float per word, the highest
// similarity of any word outside its list; count + 1 offsets (32-bit) into the UTF-8 word blob that
// follows. Words are sorted by their bytes.

#include <QFile>
#include <QString>
#include <memory>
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
    // Up to `maximumCount` other words by cosine similarity, nearest first; ties go to the word that sorts
    // first. Answered from the word's neighbour list, which reads a few vectors; only a longer answer than
    // the list holds, or one the list cannot settle, compares the word with every other.
    std::vector<QString> neighbours(const QString& word, int maximumCount) const;

    WordVectors(const WordVectors&) = delete;
    WordVectors& operator=(const WordVectors&) = delete;
    ~WordVectors();

private:
    using Scored = std::pair<double, quint32>;

    WordVectors() = default;
    bool listsAreWellFormed();
    QByteArrayView wordAt(quint32 index) const;
    std::optional<quint32> find(const QByteArray& utf8) const;
    std::span<const float> vectorAt(quint32 index) const;
    std::span<const quint32> listOf(quint32 index) const;
    double boundBeyondList(quint32 index) const;
    double similarity(std::span<const float> query, double queryNorm, quint32 other) const;
    std::optional<std::vector<Scored>> fromList(quint32 index, double queryNorm, size_t keep) const;
    std::vector<Scored> scan(quint32 index, double queryNorm, size_t keep) const;
    std::vector<QString> wordsOf(const std::vector<Scored>& scored) const;

    QFile file_;
    const uchar* data_ = nullptr;
    quint32 count_ = 0;
    quint32 dimension_ = 0;
    quint32 listLength_ = 0;
    const float* vectors_ = nullptr;
    qint64 listsStart_ = 0;
    const quint32* lists_ = nullptr;
    const uchar* bounds_ = nullptr;
    const quint32* offsets_ = nullptr;
    const char* blob_ = nullptr;
    qint64 blobSize_ = 0;
};

} // namespace tavlin
