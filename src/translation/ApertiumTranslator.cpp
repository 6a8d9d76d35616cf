// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "translation/ApertiumTranslator.h"

#include "translation/ChildProcess.h"
#include "translation/TranslationError.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <array>

namespace tavlin {

namespace {

// Finds the installed Apertium modes for a language pair and passes the text through them. `route`
// gives one mode for a listed pair, or two by way of the pivot, once the program and mode files
// are found; `translate` asks it afresh on each call, feeds each mode's output to the next, and
// turns child process errors into `TranslationError`.
struct PairMode {
    const char* source;
    const char* target;
    const char* mode;
};

// The Debian packages name their modes in two styles.
constexpr std::array<PairMode, 8> pairModes{{
    {"en", "es", "eng-spa"},
    {"es", "en", "spa-eng"},
    {"fr", "es", "fr-es"},
    {"es", "fr", "es-fr"},
    {"pt", "es", "pt-es"},
    {"es", "pt", "es-pt"},
    {"it", "es", "ita-spa"},
    {"es", "it", "spa-ita"},
}};

// Both halves of a two-step route are looked up in `pairModes` with this code, so it needs entries
// there in both directions.
const char* const pivot = "es";

// Codes must match exactly: "en" is found, "en-US" is not.
std::optional<QString> directMode(const QString& source, const QString& target) {
    for (const PairMode& pair : pairModes)
        if (source == QLatin1String(pair.source) && target == QLatin1String(pair.target))
            return QString::fromLatin1(pair.mode);
    return std::nullopt;
}

} // namespace

ApertiumTranslator::ApertiumTranslator(QString program, QString modesFolder)
    : program_(std::move(program))
    , modesFolder_(std::move(modesFolder)) {}

bool ApertiumTranslator::hasMode(const QString& mode) const {
    return QFileInfo::exists(modesFolder_ + QLatin1Char('/') + mode + QStringLiteral(".mode"));
}

std::optional<QStringList> ApertiumTranslator::route(const QString& source, const QString& target) const {
    if (source == target)
        return std::nullopt;
    // A name with a slash is checked as a path; a bare name is searched for in PATH.
    const bool hasProgram = program_.contains(QLatin1Char('/'))
                                ? QFileInfo(program_).isExecutable()
                                : !QStandardPaths::findExecutable(program_).isEmpty();
    if (!hasProgram)
        return std::nullopt;
    if (auto mode = directMode(source, target); mode && hasMode(*mode))
        return QStringList{*mode};
    // For "en" to "fr" this gives "eng-spa" and then "es-fr". With Spanish at either end one half
    // is "es" to "es", which is not listed, so there is no detour.
    auto first = directMode(source, QLatin1String(pivot));
    auto second = directMode(QLatin1String(pivot), target);
    if (first && second && hasMode(*first) && hasMode(*second))
        return QStringList{*first, *second};
    return std::nullopt;
}

Task<QString> ApertiumTranslator::translate(QString text, QString source, QString target,
                                            std::stop_token token) const {
    const auto modes = route(source, target);
    if (!modes)
        throw TranslationError(TranslationError::Kind::noTranslator, source + QStringLiteral("→") + target);
    QByteArray passage = text.toUtf8();
    // Each step is a process of its own with its own 60 seconds. `Cancelled` is not caught here
    // and reaches the caller as it is.
    for (const QString& mode : *modes) {
        try {
            // -u: unknown words pass through as they are, without the marks Apertium puts on them.
            passage =
                co_await runChildProcess(program_, {QStringLiteral("-u"), mode}, passage, timeout, token);
        } catch (const ChildProcessError& error) {
            throw TranslationError(TranslationError::Kind::engineFailed, QString::fromUtf8(error.what()));
        }
    }
    // The passage stays UTF-8 bytes between steps and is decoded once, after the last.
    QString translated = QString::fromUtf8(passage);
    // Apertium ends its output with the input's last character; it adds no newline of its own, but
    // some pairs do, so keep the source's ending.
    while (translated.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\n')))
        translated.chop(1);
    // Output of nothing but white space counts as no answer, which also covers a blank source
    // text.
    if (translated.trimmed().isEmpty())
        throw TranslationError(TranslationError::Kind::emptyAnswer);
    co_return translated;
}

} // namespace tavlin
