// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The JSON form of records: every record of the program is coded by one codec, so stored files, caches
// and wire bodies agree. This header is light on purpose: it declares the entry points, and the .cpp files
// that code a record include core/JsonCodec.h, which defines them and says how each type is coded.

#include "core/Expected.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tavlin::json {

// Why a decode failed, and where: `path` is like "items[3].rank", empty for the top level.
struct Error {
    QString path;
    QString reason;

    // "items[3].rank: expected an integer"
    QString description() const;
    bool operator==(const Error&) const = default;
};

template <class T>
QByteArray encode(const T& value);

template <class T>
Expected<T, Error> decode(QByteArrayView json);

// How many elements a JSON array holds, found without decoding them; nothing when the text is not one
// well-formed array.
std::optional<std::int64_t> arrayLength(QByteArrayView json);

// Where each element of a JSON array lies in its text, as (offset, length), found without decoding them;
// nothing when the text is not one well-formed array.
struct Span {
    qsizetype offset = 0;
    qsizetype length = 0;
    bool operator==(const Span&) const = default;
};
std::optional<std::vector<Span>> arrayElements(QByteArrayView json);

// The UTF-8 text from the first "{" to the last "}" of a model's answer, dropping prose and fences
// around it; nothing when either is missing or the last does not come after the first.
std::optional<QByteArray> cutToObject(QStringView answer);

// The object of a model's answer (see cutToObject) decoded as T; nothing when there is none or it does not
// decode.
template <class T>
std::optional<T> decodeAnswer(QStringView answer) {
    const auto object = cutToObject(answer);
    if (!object)
        return std::nullopt;
    auto decoded = decode<T>(*object);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

} // namespace tavlin::json
