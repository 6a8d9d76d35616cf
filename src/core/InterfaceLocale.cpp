// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/InterfaceLocale.h"

#include <mutex>
#include <utility>

namespace tavlin {
namespace {

// Guards the string behind currentLanguage(). pinnedLanguage needs no lock, since each thread has
// its own.
std::mutex languageMutex;
thread_local std::optional<QString> pinnedLanguage;
// Hands out a reference, so callers hold languageMutex while they use it.
QString& currentLanguage() {
    static QString code = QStringLiteral("en");
    return code;
}

} // namespace

void setInterfaceLanguage(const QString& code) {
    std::scoped_lock lock(languageMutex);
    currentLanguage() = code.isEmpty() ? QStringLiteral("en") : code;
}

QString interfaceLanguage() {
    if (pinnedLanguage)
        return *pinnedLanguage;
    std::scoped_lock lock(languageMutex);
    return currentLanguage();
}

// The exchange keeps an outer pin in previous_, so nested pins must end in reverse order, on their
// own thread.
PinnedInterfaceLanguage::PinnedInterfaceLanguage(QString code)
    : previous_(std::exchange(pinnedLanguage, code.isEmpty() ? QStringLiteral("en") : std::move(code))) {}

PinnedInterfaceLanguage::~PinnedInterfaceLanguage() {
    pinnedLanguage = std::move(previous_);
}

std::string formattingLocaleTag(const QString& code) {
    std::string tag = code.isEmpty() ? std::string("en") : code.toStdString();
    // The hyphen keeps out longer codes that merely begin with "ar"; "ar-EG" gives
    // "ar-EG-u-nu-latn".
    if (code == u"ar" || code.startsWith(u"ar-"))
        tag += "-u-nu-latn";
    return tag;
}

} // namespace tavlin
