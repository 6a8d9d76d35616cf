// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the office writes: the texts of a shift and the interface-language text of an agent's keys.

#include "research/pipeline/TavlinCloneAgent.h"

#include <QFont>
#include <QString>
#include <chrono>

namespace tavlin {

// Painted on the clock board and on the shift's button.
QString shiftClockText(OfficeShiftMode shift);
// How many humans are in: the status pill and the button's tooltip.
QString shiftStaffingText(OfficeShiftMode shift);
// A role, tag, task, chatter or badge key of an agent, in the interface language.
QString officeLookup(const QString& key);

// The chatter turn a moment falls in: seconds since 2001-01-01 UTC over 4.5, toward zero.
std::int64_t chatterEpisode(double secondsSinceReference);
// Seconds since 2001-01-01 UTC, from the shared clock.
double officeSecondsNow();

// The monospaced family the office writes in.
QFont officeMonoFont(qreal pixelSize, QFont::Weight weight);

} // namespace tavlin
