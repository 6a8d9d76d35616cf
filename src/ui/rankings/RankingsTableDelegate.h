// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Paints every cell of the rankings table from the model's roles: rank and badge, icon and names, the
// category chip, the sparkline, version, rating and the favourite star. A click on the star reports the
// row; nothing is edited in place. Each cell is laid out from its leading edge, mirrored in a right-to-left
// table, whose columns the table itself lays out from the right.

#include <QStyledItemDelegate>

namespace tavlin {

class RankingsTableModel;

class RankingsTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 48;

    explicit RankingsTableDelegate(RankingsTableModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    void favoriteClicked(int row);

private:
    RankingsTableModel& model_;
};

} // namespace tavlin
