// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "language/StringTable.h"

#include <QtEndian>

namespace tavlin {

namespace {

// Decodes a compiled gettext table held in memory into the hashes that lookups use. The reader
// settles the byte order first, since every later word depends on it, and then follows two
// parallel indexes, one for keys and one for texts. An index entry that points outside the data
// refuses the whole table, while an untranslated entry is merely skipped.
constexpr quint32 moMagic = 0x950412de;

// Reads the table's 32-bit words in the byte order its magic number announces, refusing anything that
// reaches past the end.
class MoReader {
public:
    explicit MoReader(const QByteArray& bytes)
        : bytes_(bytes) {}

    bool detectByteOrder() {
        // Input shorter than four bytes gives no word in either order, so it compares unequal
        // twice and is refused.
        const auto little = word(0, false);
        if (little == moMagic)
            return (bigEndian_ = false, true);
        const auto big = word(0, true);
        if (big == moMagic)
            return (bigEndian_ = true, true);
        return false;
    }

    std::optional<quint32> word(qint64 offset) const { return word(offset, bigEndian_); }

    // The whole string an index entry (length, offset) points at: a key with a plural holds the singular
    // and the plural apart by a NUL, and its text holds every form so.
    std::optional<QByteArray> string(qint64 entryOffset) const {
        const auto length = word(entryOffset);
        const auto offset = word(entryOffset + 4);
        // The sum is taken in 64 bits, so two large 32-bit values cannot wrap round to a small one
        // and pass the check.
        if (!length || !offset || qint64(*offset) + qint64(*length) > bytes_.size())
            return std::nullopt;
        return QByteArray(bytes_.constData() + *offset, qsizetype(*length));
    }

private:
    std::optional<quint32> word(qint64 offset, bool bigEndian) const {
        if (offset < 0 || offset + 4 > bytes_.size())
            return std::nullopt;
        const uchar* at = reinterpret_cast<const uchar*>(bytes_.constData()) + offset;
        return bigEndian ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
    }

    // Only a reference: the bytes have to outlive the reader. The strings it returns are copies.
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
    // An index entry takes 8 bytes, so a count the data could not hold is refused before memory is
    // reserved for it: 13 entries need 104 bytes and cannot be in a table of 100.
    if (!count || !keysAt || !textsAt || qint64(*count) * 8 > bytes.size())
        return std::nullopt;
    StringTable table;
    table.texts_.reserve(qsizetype(*count));
    for (qint64 i = 0; i < qint64(*count); ++i) {
        auto key = reader.string(qint64(*keysAt) + i * 8);
        auto text = reader.string(qint64(*textsAt) + i * 8);
        if (!key || !text)
            return std::nullopt;
        // The empty key holds the table's header, not a text. Without a readable rule there, the
        // table keeps English's.
        if (key->isEmpty()) {
            if (auto rule = PluralRule::fromHeader(*text))
                table.pluralRule_ = *rule;
            continue;
        }
        const QList<QByteArray> forms = text->split('\0');
        // Splitting an empty text still gives one empty piece, so front() is valid here. An empty
        // first form drops the entry even if later forms are filled.
        if (forms.front().isEmpty())
            continue; // an entry nobody has translated
        const qsizetype singularEnd = key->indexOf('\0');
        const QByteArray singular = singularEnd < 0 ? *key : key->first(singularEnd);
        // A text with a count is also stored under its singular here, so a plain find() gives its
        // first form.
        table.texts_.insert(singular, QString::fromUtf8(forms.front()));
        if (singularEnd >= 0) {
            QStringList decoded;
            for (const QByteArray& form : forms)
                decoded.append(QString::fromUtf8(form));
            table.plurals_.insert(singular, decoded);
        }
    }
    return table;
}

const QString* StringTable::findPlural(const QByteArray& singular, qint64 count) const {
    auto found = plurals_.constFind(singular);
    // Requiring at least formCount() forms keeps the index below in range. The pointer returned
    // leads into this table and is good only as long as the table lives.
    if (found == plurals_.cend() || found->size() < pluralRule_.formCount())
        return nullptr;
    const QString& form = found->at(pluralRule_.formFor(count));
    return form.isEmpty() ? nullptr : &form;
}

} // namespace tavlin
