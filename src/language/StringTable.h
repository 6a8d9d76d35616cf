#pragma once
// One language's texts, read from a compiled gettext table (.mo): from key (UTF-8) to text.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace tavlin {

class StringTable {
public:
    // Nothing when the bytes are not a well-formed table. Entries without a text are left out.
    static std::optional<StringTable> fromMo(const QByteArray& bytes);

    // `key` may be a raw view of a literal: looking it up does not copy it.
    const QString* find(const QByteArray& key) const {
        auto found = texts_.constFind(key);
        return found == texts_.cend() ? nullptr : &found.value();
    }
    qsizetype size() const { return texts_.size(); }

private:
    QHash<QByteArray, QString> texts_;
};

} // namespace tavlin
