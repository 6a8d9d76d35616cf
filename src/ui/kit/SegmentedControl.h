// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One choice among a few, side by side. Arrow keys move the choice; each segment is named for access.
//
//   Segmented{{localized("Free"), localized("Paid")}, selected, [=](int index) { choose(index); }}

#include <QStringList>
#include <QWidget>
#include <functional>

namespace tavlin::kit {

// Holds a list of titles and one chosen index, and paints them as segments. Mouse and arrow keys
// both end in setSelected, which stores the index, repaints and emits selectedChanged. Segmented
// gathers the arguments first; its build makes the control and connects the callback, which
// therefore also runs when code calls setSelected.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    SegmentedControl(QStringList titles, int selected, QString accessibleName, QWidget* parent = nullptr);
    int selected() const { return selected_; }
    void setSelected(int index);
    const QStringList& titles() const { return titles_; }
    // Ignored unless the count is unchanged, so selected_ stays a valid index.
    void setTitles(QStringList titles);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void selectedChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF segmentRect(int index) const;
    int segmentAt(QPointF point) const;

    QStringList titles_;
    // Declared after titles_ because the constructor clamps it against titles_.size(): with three
    // titles, 7 becomes 2.
    int selected_;
};

class Segmented {
public:
    Segmented(QStringList titles, int selected, std::function<void(int)> onChange,
              QString accessibleName = {})
        : titles_(std::move(titles))
        , selected_(selected)
        , onChange_(std::move(onChange))
        , name_(std::move(accessibleName)) {}
    Segmented& name(QString objectName) {
        objectName_ = std::move(objectName);
        return *this;
    }
    QWidget* build() const;

private:
    QStringList titles_;
    int selected_;
    std::function<void(int)> onChange_;
    QString name_;
    QString objectName_;
};

} // namespace tavlin::kit
