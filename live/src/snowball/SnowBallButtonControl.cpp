/*
 * Refreshes one cell's buttons: a chosen cell only gets btnChoose shown, while a paid one, or
 * index 3 with the Christmas ticket, swaps btnOffer and btnChoose for btnEquip.
 */
#include "live/snowball/SnowBallButtonControl.h"

#include "Shown.h"
#include "engine/GameObject.h"
#include "live/snowball/ChoseBladeSnowBall.h"


void SnowBallButtonControl::CheckChoose() {
    if (isChoose) {
        snowball::SetShown(btnChoose, true);
        return;
    }
    ChoseBladeSnowBall* chooser = board.Get();
    const bool paid = chooser && chooser->IsPaid(index);
    const bool ticket = index == 3 && ChoseBladeSnowBall::OwnsXmasTicket();
    // With neither condition met, the buttons keep whatever state they had.
    if (paid || ticket) {
        snowball::SetShown(btnEquip, true);
        snowball::SetShown(btnOffer, false);
        snowball::SetShown(btnChoose, false);
    }
}
