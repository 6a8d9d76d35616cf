// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The colours an agent's role and letter take on the side-panel cards.

#include "graphics/Appearance.h"
#include "research/pipeline/TavlinCloneAgent.h"

#include <QColor>

namespace tavlin {

// Envelopes and the badge's "NOW" row.
QColor letterColor(OfficeLetterKind kind, Appearance appearance);
// The speaker's ring, dot and waveform on the chatter card.
QColor chatterRoleColor(TavlinCloneAgent::Role role);
// The tie of the badge's portrait.
QColor badgeTieColor(TavlinCloneAgent::Role role);

} // namespace tavlin
