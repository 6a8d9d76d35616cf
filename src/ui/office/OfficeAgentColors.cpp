/*
 * Turns a letter kind or an agent role into a display colour through plain switches that share no
 * state. In each, the first case breaks out to the return after the switch, which also catches a
 * value that no case names. Most letter colours come from the office palette; pricing and audit
 * use the general palette and so need the appearance.
 */
#include "ui/office/OfficeAgentColors.h"

#include "graphics/Palette.h"
#include "ui/office/OfficePalette.h"

namespace tavlin {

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
    return resolve(OfficeColor::agentSky);
}

QColor chatterRoleColor(TavlinCloneAgent::Role role) {
    switch (role) {
    case TavlinCloneAgent::Role::lead:
        break;
    case TavlinCloneAgent::Role::engineer:
        return resolve(OfficeColor::agentSky);
    case TavlinCloneAgent::Role::designer:
        return resolve(OfficeColor::agentPink);
    case TavlinCloneAgent::Role::sales:
        return resolve(OfficeColor::agentLime);
    }
    return resolve(OfficeColor::agentGold);
}

// Differs from chatterRoleColor in two roles: here lead is lime and sales gold, there lead is gold
// and sales lime.
QColor badgeTieColor(TavlinCloneAgent::Role role) {
    switch (role) {
    case TavlinCloneAgent::Role::lead:
        break;
    case TavlinCloneAgent::Role::engineer:
        return resolve(OfficeColor::agentSky);
    case TavlinCloneAgent::Role::designer:
        return resolve(OfficeColor::agentPink);
    case TavlinCloneAgent::Role::sales:
        return resolve(OfficeColor::agentGold);
    }
    return resolve(OfficeColor::agentLime);
}

} // namespace tavlin
