// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/LoginItem.h"

#include "core/Log.h"
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>

namespace tavlin {

namespace {

const QString entryName = QStringLiteral("tavlin-online.desktop");

// Characters that make an Exec argument need quotes, and those that need a backslash inside them.
constexpr QStringView reservedInExec = u" \t\n\"'\\><~|&;$*?#()`";
constexpr QStringView escapedInQuotes = u"\"`$\\";

QString quotedArgument(const QString& argument) {
    const bool needsQuotes =
        std::any_of(argument.begin(), argument.end(), [](QChar c) { return reservedInExec.contains(c); });
    if (!needsQuotes)
        return argument;
    QString quoted = QStringLiteral("\"");
    for (QChar c : argument) {
        if (escapedInQuotes.contains(c))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// The general escapes of a desktop entry string value, applied on top of the Exec quoting.
QString escapedValue(const QString& text) {
    QString escaped;
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

LoginItem::LoginItem(QString autostartDir, QString executable)
    : autostartDir_(std::move(autostartDir))
    , executable_(executable.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(executable)) {}

QString LoginItem::defaultAutostartDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString LoginItem::entryPath() const {
    return autostartDir_ + QLatin1Char('/') + entryName;
}

QString LoginItem::execValue(const QString& program) {
    // "%" starts a field code, so a literal one is doubled.
    return escapedValue(quotedArgument(program).replace(QLatin1Char('%'), QStringLiteral("%%")));
}

Expected<void, QString> LoginItem::registerAtLogin() {
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Tavlin Online\nExec=") +
                          execValue(executable_) +
                          QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
    // The desktop's autostart folder, not one of the program's own: its files keep the desktop's modes.
    if (!AtomicFile::write(entryPath(), entry.toUtf8(), AtomicFile::Access::userDefault))
        return Unexpected{QStringLiteral("The login item could not be written.")};
    qCInfo(logDesktop, "✓ login item registered");
    return {};
}

Expected<void, QString> LoginItem::unregister() {
    QFile file(entryPath());
    if (file.exists() && !file.remove())
        return Unexpected{QStringLiteral("The login item could not be removed.")};
    qCInfo(logDesktop, "✓ login item removed");
    return {};
}

bool LoginItem::isRegistered() const {
    return QFile::exists(entryPath());
}

} // namespace tavlin
