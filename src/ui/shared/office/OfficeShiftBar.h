// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The row under the office scene: a button per shift and a pill saying how many humans are in.

#include "research/pipeline/TavlinCloneAgent.h"

#include <QWidget>
#include <array>

namespace tavlin {

class OfficeChip;

class OfficeShiftBar : public QWidget {
    Q_OBJECT

public:
    explicit OfficeShiftBar(QWidget* parent = nullptr);

    void setSelected(OfficeShiftMode shift);
    OfficeShiftMode selected() const { return selected_; }

Q_SIGNALS:
    // Also for the shift already chosen.
    void shiftChosen(tavlin::OfficeShiftMode shift);

private:
    void restyle();

    OfficeShiftMode selected_ = OfficeShiftMode::morning;
    std::array<OfficeChip*, 3> buttons_{};
    OfficeChip* status_ = nullptr;
};

} // namespace tavlin
