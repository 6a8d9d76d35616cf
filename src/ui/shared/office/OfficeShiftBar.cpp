// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeShiftBar.h"

#include "ui/shared/office/OfficeChip.h"
#include "ui/shared/office/OfficeScenePalette.h"
#include "ui/shared/office/OfficeText.h"

#include <QHBoxLayout>
#include <boost/describe/enum_to_string.hpp>

namespace tavlin {

namespace {

// Builds the row of shift buttons and the status pill, and restyles both when the chosen shift
// changes. An index into this array is also an index into buttons_, so the two must keep the same
// length, and the order here is the order on screen. A click is only reported through shiftChosen;
// the stored shift changes in setSelected, which then restyles the row.
constexpr std::array shifts{OfficeShiftMode::morning, OfficeShiftMode::afternoon, OfficeShiftMode::night};

} // namespace

OfficeShiftBar::OfficeShiftBar(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("officeShiftBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(8);
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        const OfficeShiftMode shift = shifts[i];
        auto* button = new OfficeChip(shiftClockText(shift), {}, this);
        // The name ends in the enumerator's own name, as in shift.night, so renaming an enumerator
        // renames its button.
        button->setObjectName(QStringLiteral("shift.") +
                              QString::fromLatin1(boost::describe::enum_to_string(shift, "")));
        button->setToolTip(shiftStaffingText(shift));
        button->setCursor(Qt::PointingHandCursor);
        button->setCheckable(true);
        // The shift is captured by value, as the loop variable is gone by the time of a click.
        connect(button, &OfficeChip::clicked, this, [this, shift] { Q_EMIT shiftChosen(shift); });
        buttons_[i] = button;
        row->addWidget(button);
    }
    row->addSpacing(8);
    row->addStretch(1);
    status_ = new OfficeChip(QString(), {}, this);
    status_->setObjectName(QStringLiteral("shiftStatus"));
    status_->setFocusPolicy(Qt::NoFocus);
    status_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(status_);
    // selected_ already holds morning and setSelected returns early for an equal shift, so the
    // first look has to be set directly.
    restyle();
}

void OfficeShiftBar::setSelected(OfficeShiftMode shift) {
    if (shift == selected_)
        return;
    selected_ = shift;
    restyle();
}

void OfficeShiftBar::restyle() {
    const QColor ink = resolve(OfficeColor::ink);
    const QColor inkText = resolve(OfficeColor::inkText);
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        const bool chosen = shifts[i] == selected_;
        buttons_[i]->setChecked(chosen);
        buttons_[i]->setLook({officeMonoFont(9.5, QFont::Black),
                              chosen ? ink : resolve(OfficeColor::chipIdle), chosen ? inkText : ink,
                              QMargins(12, 5, 12, 5), 8});
    }
    status_->setText(shiftStaffingText(selected_));
    status_->setAccessibleName(status_->text());
    status_->setLook({officeMonoFont(9, QFont::Black), ink, inkText});
}

} // namespace tavlin
