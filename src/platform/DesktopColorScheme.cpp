// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/DesktopColorScheme.h"

#include "core/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace tavlin {

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
constexpr uint preferDark = 1; // 0 is no preference, 2 prefers light

// ReadOne answers the value in one variant, the older Read in two; a confused service may nest more.
QVariant unwrapped(QVariant value) {
    // The limit makes the loop end whatever the service sends. Read's answer for dark, a variant
    // in a variant around 1, takes two passes. Anything nested deeper than four stays wrapped, and
    // apply() takes it for light.
    for (int depth = 0; depth < 4 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}
} // namespace

DesktopColorScheme::DesktopColorScheme(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus)) {
    if (!bus_.isConnected()) {
        qCInfo(logDesktop) << "· 没有会话总线，使用浅色外观";
        return;
    }
    // Any sender: the portal signals from its unique name.
    bus_.connect(QString(), portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(onSettingChanged(QDBusMessage)));
    // Asked after subscribing, so a change made in between is not missed. The answer comes later
    // through the event loop; until then the look counts as light.
    read(QStringLiteral("ReadOne"));
}

// Calls itself at most once more: an error to ReadOne, of whatever sort, leads to Read, and an
// error to Read is logged and ends the attempt.
void DesktopColorScheme::read(const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    call << appearanceGroup << colorSchemeKey;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher* done) {
        // Deleted later, not here, because this runs inside the watcher's own signal.
        done->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *done;
        if (!reply.isError()) {
            apply(reply.argumentAt(0));
        } else if (method == QStringLiteral("ReadOne")) {
            read(QStringLiteral("Read")); // portals older than version 2
        } else {
            qCInfo(logDesktop) << "· 桌面未提供外观设置，使用浅色外观" << reply.error().name();
        }
    });
}

// The portal sends this signal for every setting it has, as namespace, key and value, so the
// others are dropped here.
void DesktopColorScheme::onSettingChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == appearanceGroup &&
        arguments[1].toString() == colorSchemeKey)
        apply(arguments[2]);
}

// Only 1 means dark; 0, 2 and a value that is no number all mean light. Going from 1 to 2 signals
// once, and from 2 to 0 not at all.
void DesktopColorScheme::apply(const QVariant& value) {
    bool known = false;
    const uint scheme = unwrapped(value).toUInt(&known);
    const bool dark = known && scheme == preferDark;
    if (dark == prefersDark_)
        return;
    // Set before the signal, so that a receiver asking prefersDark() gets the new answer.
    prefersDark_ = dark;
    Q_EMIT prefersDarkChanged(dark);
}

} // namespace tavlin
