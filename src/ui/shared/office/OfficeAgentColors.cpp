// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeAgentColors.h"

#include "graphics/Palette.h"
#include "ui/shared/office/OfficeScenePalette.h"

namespace tavlin {

// Turns a letter kind or a role into a colour with a switch over the enum. Term, review, brief and
// region letters take fixed scene colours, while pricing and audit letters also depend on the
// appearance. The two role functions share one lookup that returns a pair, and each resolves its
// own half of it.
QColor letterColor(OfficeLetterKind kind, Appearance appearance) {
    switch (kind) {
    case OfficeLetterKind::region:
        break;
    case OfficeLetterKind::term:
        return resolve(OfficeColor::agentGold);
    case OfficeLetterKind::review:
        return resolve(OfficeColor::agentPink);
    case OfficeLetterKind::brief:
        return resolve(OfficeColor::agentLime);
    case OfficeLetterKind::pricing:
        return resolve(Color::amber, appearance);
    case OfficeLetterKind::audit:
        return resolve(Color::warning, appearance);
    }
    // Region leaves the switch to land here, as would a value no case names.
    return resolve(OfficeColor::agentSky);
}

namespace {

struct RoleColors {
    OfficeColor chatter;
    OfficeColor tie;
};

RoleColors roleColors(TavlinCloneAgent::Role role) {
    switch (role) {
    case TavlinCloneAgent::Role::lead:
        break;
    case TavlinCloneAgent::Role::engineer:
        return {OfficeColor::agentSky, OfficeColor::agentSky};
    case TavlinCloneAgent::Role::designer:
        return {OfficeColor::agentPink, OfficeColor::agentPink};
    case TavlinCloneAgent::Role::sales:
        return {OfficeColor::agentLime, OfficeColor::agentGold};
    }
    // The lead's pair is that of sales with its halves swapped; engineer and designer use one
    // colour for both.
    return {OfficeColor::agentGold, OfficeColor::agentLime};
}

} // namespace

QColor chatterRoleColor(TavlinCloneAgent::Role role) {
    return resolve(roleColors(role).chatter);
}

QColor badgeTieColor(TavlinCloneAgent::Role role) {
    return resolve(roleColors(role).tie);
}

} // namespace tavlin
