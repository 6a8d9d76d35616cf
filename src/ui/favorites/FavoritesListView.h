// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The favourites section of the favourites page: a list of painted rows as tall as its rows, scrolled by
// the page it sits in. A click, Return or Space opens a favourite; its context menu removes it. The
// progress indicators of rows waiting for a reading turn only while the list is shown.

#include <QListView>

class QTimer;

namespace tavlin {

class FavoritesListModel;

class FavoritesListView : public QListView {
    Q_OBJECT
public:
    explicit FavoritesListView(FavoritesListModel& model, QWidget* parent = nullptr);

    FavoritesListModel& rows() const { return model_; }
    // The row showing this favourite, if any.
    QModelIndex indexOf(const QString& identityKey) const;
    int spinnerAngle() const { return spinnerAngle_; }

Q_SIGNALS:
    void openRequested(int row);
    void removeRequested(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void followRows();
    void followWaiting();
    void turnSpinners();

    FavoritesListModel& model_;
    QTimer* spinner_;
    int spinnerAngle_ = 0;
};

} // namespace tavlin
