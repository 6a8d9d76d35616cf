#include "language/StringTable.h"

#include <QtEndian>
#include <cstring>

namespace tavlin {

namespace {

constexpr quint32 moMagic = 0x950412de;

// Reads the table's 32-bit words in the byte order its magic number announces, refusing anything that
// reaches past the end.
class MoReader {
public:
    explicit MoReader(const QByteArray& bytes)
        : bytes_(bytes) {}

    bool detectByteOrder() {
        const auto little = word(0, false);
        if (little == moMagic)
            return (bigEndian_ = false, true);
        const auto big = word(0, true);
        if (big == moMagic)
            return (bigEndian_ = true, true);
        return false;
    }

    std::optional<quint32> word(qint64 offset) const { return word(offset, bigEndian_); }

    // The string an index entry (length, offset) points at, up to its first NUL: a context or plural
    // form follows the NUL and is not used.
    std::optional<QByteArray> string(qint64 entryOffset) const {
        const auto length = word(entryOffset);
        const auto offset = word(entryOffset + 4);
        if (!length || !offset || qint64(*offset) + qint64(*length) > bytes_.size())
            return std::nullopt;
        const char* start = bytes_.constData() + *offset;
        const auto end = static_cast<const char*>(std::memchr(start, '\0', *length));
        return QByteArray(start, end ? end - start : qsizetype(*length));
    }

private:
    std::optional<quint32> word(qint64 offset, bool bigEndian) const {
        if (offset < 0 || offset + 4 > bytes_.size())
            return std::nullopt;
        const uchar* at = reinterpret_cast<const uchar*>(bytes_.constData()) + offset;
        return bigEndian ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
    }

    const QByteArray& bytes_;
    bool bigEndian_ = false;
};

} // namespace

std::optional<StringTable> StringTable::fromMo(const QByteArray& bytes) {
    MoReader reader(bytes);
    if (!reader.detectByteOrder())
        return std::nullopt;
    const auto count = reader.word(8);
    const auto keysAt = reader.word(12);
    const auto textsAt = reader.word(16);
    if (!count || !keysAt || !textsAt || qint64(*count) * 8 > bytes.size())
        return std::nullopt;
    StringTable table;
    table.texts_.reserve(qsizetype(*count));
    for (qint64 i = 0; i < qint64(*count); ++i) {
        auto key = reader.string(qint64(*keysAt) + i * 8);
        auto text = reader.string(qint64(*textsAt) + i * 8);
        if (!key || !text)
            return std::nullopt;
        if (key->isEmpty() || text->isEmpty())
            continue; // the header, or an entry nobody has translated
        table.texts_.insert(*key, QString::fromUtf8(*text));
    }
    return table;
}

} // namespace tavlin
