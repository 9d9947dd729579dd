#include "live/snowball/SnowBallButtonControl.h"

#include "engine/GameObject.h"
#include "live/snowball/ChoseBladeSnowBall.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void SnowBallButtonControl::CheckChoose() {
    if (isChoose) {
        SetActive(btnChoose, true);
        return;
    }
    ChoseBladeSnowBall* chooser = board.Get();
    const bool paid = chooser && chooser->IsPaid(index);
    const bool ticket = index == 3 && ChoseBladeSnowBall::OwnsXmasTicket();
    if (paid || ticket) {
        SetActive(btnEquip, true);
        SetActive(btnOffer, false);
        SetActive(btnChoose, false);
    }
}
