// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Whether the desktop asks for a dark look, as its settings portal tells (the "color-scheme" key of the
// "org.freedesktop.appearance" namespace), followed as it changes. Without a portal, or until it answers,
// the desktop counts as light.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

namespace tavlin {

class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    explicit DesktopColorScheme(QDBusConnection bus = QDBusConnection::sessionBus(),
                                QObject* parent = nullptr);

    bool prefersDark() const { return prefersDark_; }

Q_SIGNALS:
    void prefersDarkChanged(bool prefersDark);

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage& message);

private:
    void read(const QString& method);
    void apply(const QVariant& value);

    QDBusConnection bus_;
    bool prefersDark_ = false;
};

} // namespace tavlin
