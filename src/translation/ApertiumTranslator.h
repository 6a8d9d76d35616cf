// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Translation with the Apertium language pairs installed on this computer, run as a child process with
// the text on its standard input. Spanish pairs with English, French, Portuguese and Italian, and the
// pairs among those four by way of Spanish. Line breaks pass through unchanged.

#include "core/Task.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <stop_token>

namespace tavlin {

class ApertiumTranslator {
public:
    static inline const QString defaultProgram = QStringLiteral("apertium");
    static inline const QString defaultModesFolder = QStringLiteral("/usr/share/apertium/modes");
    static constexpr std::chrono::milliseconds timeout = std::chrono::seconds(60);

    explicit ApertiumTranslator(QString program = defaultProgram, QString modesFolder = defaultModesFolder);

    // The modes to run one after the other for a pair of base language codes ("en", "es", ...), when
    // the pair is installed (and the program is there); nothing otherwise.
    std::optional<QStringList> route(const QString& source, const QString& target) const;
    // Throws TranslationError (noTranslator when there is no route), or Cancelled.
    Task<QString> translate(QString text, QString source, QString target, std::stop_token token) const;

private:
    bool hasMode(const QString& mode) const;

    QString program_;
    QString modesFolder_;
};

} // namespace tavlin
