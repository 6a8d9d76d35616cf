// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The storefronts the user picks, ranked by how often (then how recently) they were picked, at most nine,
// so that region menus can offer them before the full list. GUI thread; kept in the user defaults.

#include <QObject>
#include <QString>
#include <QStringList>

namespace tavlin {

class Defaults;

class RegionHistoryStore : public QObject {
    Q_OBJECT

public:
    static constexpr int capacity = 9;
    static inline const QString defaultsKey = QStringLiteral("tavlin.regionHistory");

    explicit RegionHistoryStore(Defaults& defaults, QObject* parent = nullptr);

    // Best first.
    const QStringList& codes() const { return codes_; }
    // A code outside the storefront catalogue is ignored.
    void record(const QString& code);

Q_SIGNALS:
    void codesChanged(const QStringList& codes);

private:
    void setCodes(QStringList codes);

    Defaults& defaults_;
    QStringList codes_;
};

} // namespace tavlin
