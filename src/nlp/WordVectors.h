// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A read-only file of word vectors that lists each word's nearest neighbours as the set-up worked them
// out. Layout (little-endian): the 8 bytes "TAVLVEC2"; as 32-bit integers the word count, the dimension,
// the length K of each neighbour list and a zero; the vectors as 32-bit floats in word order; K word
// indices (32-bit) per word, nearest first; one 64-bit float per word, the highest similarity of any word
// outside its list; count + 1 offsets (32-bit) into the UTF-8 word blob that follows. Words are sorted by
// their bytes. The words are mapped into memory and searched in place; vectors, lists and bounds are read
// from the file as a lookup needs them, so that they do not stay resident.

#include "core/MappedFile.h"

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
    std::optional<std::vector<float>> vector(const QString& word) const;
    // Up to `maximumCount` other words by cosine similarity, nearest first; ties go to the word that sorts
    // first. Answered from the word's neighbour list, which reads a few vectors; only a longer answer than
    // the list holds, or one the list cannot settle, compares the word with every other.
    std::vector<QString> neighbours(const QString& word, int maximumCount) const;

private:
    using Scored = std::pair<double, quint32>;

    WordVectors() = default;
    bool listsAreWellFormed() const;
    QByteArrayView wordAt(quint32 index) const;
    std::optional<quint32> find(const QByteArray& utf8) const;
    std::vector<float> vectorAt(quint32 index) const;
    double similarity(std::span<const float> query, double queryNorm, std::span<const float> other) const;
    std::optional<std::vector<Scored>> fromList(quint32 index, std::span<const float> query, double queryNorm,
                                                size_t keep) const;
    std::vector<Scored> scan(quint32 index, std::span<const float> query, double queryNorm,
                             size_t keep) const;
    std::vector<QString> wordsOf(const std::vector<Scored>& scored) const;

    std::unique_ptr<MappedFile> file_;
    quint32 count_ = 0;
    quint32 dimension_ = 0;
    quint32 listLength_ = 0;
    qint64 listsStart_ = 0;
    qint64 boundsStart_ = 0;
    const quint32* offsets_ = nullptr;
    const char* blob_ = nullptr;
    qint64 blobSize_ = 0;
};

} // namespace tavlin
