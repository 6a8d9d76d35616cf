// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Picker.h"

#include <QComboBox>

namespace tavlin::kit {

QComboBox* popUpField(const QString& objectName, const QString& accessibleName, const QString& tooltip) {
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    box->setAccessibleName(accessibleName);
    box->setToolTip(tooltip);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setFocusPolicy(Qt::StrongFocus);
    // Natural width when there is room; a narrow page may shorten a title rather than widen the window.
    box->setMinimumWidth(64);
    return box;
}

QWidget* Picker::build() const {
    QComboBox* box = popUpField(objectName_, name_);
    for (const PickerChoice& choice : choices_)
        box->addItem(choice.title, choice.value);
    box->setCurrentIndex(box->findData(current_));
    QObject::connect(box, &QComboBox::activated, box,
                     [box, onChange = onChange_](int index) { onChange(box->itemData(index)); });
    return box;
}

} // namespace tavlin::kit
