// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Work that a screen hands to later turns of the event loop, one piece a turn, in the order it was handed
// over, each after the frame that the turn before it drew: a screen that fills several large parts shows
// each one as it is built, and no single stretch holds the window for all of them. A piece whose owner is
// gone by its turn is dropped; input that arrives meanwhile is handled before the next piece.
//
//   kit::afterFrame(card, [card] { card->fillLowerPart(); });

#include <QObject>
#include <functional>

class QWidget;

namespace tavlin::kit {

void afterFrame(QObject* owner, std::function<void()> work);

// Deletes `object` as deleteLater() does, after the frame the screen has asked for: a page taken down
// while another is put up costs the new one no time before it is seen.
void deleteAfterFrame(QObject* object);

// Shows `widget`, just added to the layout of a shown widget, in this turn. Qt shows it in a turn of its
// own, ahead of the frame: the widgets a screen adds piece by piece would all be shown there, one after
// another, and hold the window for all of them.
void showInThisTurn(QWidget* widget);

// Runs every piece waiting now, and those they hand over, for a caller that needs the screens whole at
// once.
void finishFramePaced();

} // namespace tavlin::kit
