// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The window's keys, in one place, so a hint never shows another key than the one bound.

#include <QKeySequence>
#include <QString>

namespace tavlin::ShellShortcuts {

inline QKeySequence settings() {
    return QKeySequence(Qt::CTRL | Qt::Key_Comma);
}
inline QKeySequence refresh() {
    return QKeySequence(Qt::CTRL | Qt::Key_R);
}
inline QKeySequence search() {
    return QKeySequence(Qt::CTRL | Qt::Key_K);
}
inline QKeySequence toggleSidebar() {
    return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S);
}
inline QKeySequence quit() {
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}

// "Ctrl+K" as the desktop writes it; never translated.
inline QString hint(const QKeySequence& keys) {
    return keys.toString(QKeySequence::NativeText);
}
// "Refresh (Ctrl+R)": a translated title with its key.
inline QString withHint(const QString& title, const QKeySequence& keys) {
    return title + QStringLiteral(" (") + hint(keys) + QLatin1Char(')');
}

} // namespace tavlin::ShellShortcuts
