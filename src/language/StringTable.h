// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One language's texts, read from a compiled gettext table (.mo): from key (UTF-8) to text, and for a text
// with a count, from its singular key to its forms, chosen by the table's plural rule.

#include "language/PluralRule.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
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

    // The form of a text with a count (keyed by its English singular) that fits `count`; nothing when the
    // table has no forms for it or not as many as its rule asks for.
    const QString* findPlural(const QByteArray& singular, qint64 count) const;
    const PluralRule& pluralRule() const { return pluralRule_; }

private:
    QHash<QByteArray, QString> texts_;
    QHash<QByteArray, QStringList> plurals_;
    PluralRule pluralRule_;
};

} // namespace tavlin
