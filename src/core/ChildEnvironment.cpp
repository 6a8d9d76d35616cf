// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/ChildEnvironment.h"

#include <QProcessEnvironment>

namespace tavlin {
namespace {

// LANGUAGE lists the user's languages for messages; the tools have none worth reading in another language.
bool isLocaleVariable(QStringView name) {
    return name == u"LANG" || name == u"LANGUAGE" || name.startsWith(u"LC_");
}

} // namespace

ChildEnvironment ChildEnvironment::ofThisProcess() {
    return ChildEnvironment(QProcessEnvironment::systemEnvironment().toStringList());
}

// Drops the locale entries first and then appends its own two, so no inherited one competes with
// them.
ChildEnvironment::ChildEnvironment(const QStringList& variables) {
    // The name is the part before "=": "LC_TIME=de_DE" is dropped for "LC_TIME". An entry without
    // "=" gets an empty name and is kept.
    for (const QString& variable : variables)
        if (!isLocaleVariable(QStringView(variable).first(std::max<qsizetype>(variable.indexOf(u'='), 0))))
            variables_.append(variable);
    variables_.append(QStringLiteral("LANG=C.UTF-8"));
    variables_.append(QStringLiteral("LC_ALL=C.UTF-8"));
    bytes_.reserve(size_t(variables_.size()));
    for (const QString& variable : variables_)
        bytes_.push_back(variable.toLocal8Bit());
    // The pointers lead into the buffers of `bytes_`, so its entries must not change afterwards.
    for (QByteArray& entry : bytes_)
        pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
}

} // namespace tavlin
