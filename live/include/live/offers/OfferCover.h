#pragma once
// The covering of an open offer by a pack popup: while the pack popup is up, the progression
// item offer (13), or else the mini-game offer (41), is deactivated but stays shown; closing
// the pack popup brings it back, buying or leaving for the shop closes it for good.
#include <functional>

using PackAction = std::function<void()>;

// Appends `more` to `to` (both run, in order); an empty `more` leaves `to` as it was.
void AddPackAction(PackAction& to, PackAction more);
// Runs the action when set.
void RunPackAction(const PackAction& action);

// Clears both actions, then covers an open offer: the progression item offer first, the
// mini-game offer only when `miniGameToo` and no progression offer is shown. The restoring
// action goes into `actionClose`, the closing one into `actionOpenIAPShop`. True when an
// offer was covered.
bool CoverOpenOffer(PackAction& actionClose, PackAction& actionOpenIAPShop, bool miniGameToo = true);
