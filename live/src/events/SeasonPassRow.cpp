/*
 * Holds what the seasonal pass rows share: binding the template's parts and choosing between the
 * locked, claimable and owned looks from the level and two id lists.
 */
#include "live/events/SeasonPassRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "live/events/EventRewardKit.h"
#include "meta/shop/TemplateCard.h"

engine::GameObject* SeasonPassRow::FromTemplate(const char* name, engine::Transform* parent) {
    return template_card::Build(name, parent);
}

// Returns the claim button without storing it; btnClaim, which SetLook switches, is left for the
// caller to set.
engine::ui::Button* SeasonPassRow::BindRowRefs(engine::ui::TemplateRefs& refs) {
    content = refs.Find("content");
    FullImage = refs.Find("FullImage");
    coinImage = refs.Find("coinImage");
    bgLock = refs.Find("bgLock");
    btnLock = refs.Find("btnLock");
    btnOwned = refs.Find("btnOwned");
    TxtItemName = refs.Get<engine::ui::Text>("TxtItemName");
    return refs.Get<engine::ui::Button>("btnClaim");
}

void SeasonPassRow::SetLook(bool locked, bool claim, bool owned) {
    auto set = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (engine::GameObject* g = go.Get()) g->SetActive(on);
    };
    set(bgLock, locked);
    set(btnLock, locked);
    set(btnClaim, claim);
    set(btnOwned, owned);
}

// A row of level 5 is locked at level 4; at level 5 it shows the claim button, or the owned look
// once its id is in unlocked. If neither list holds the id, the previous look stays.
void SeasonPassRow::ShowLockState(int curLevel, std::vector<std::string>& canUnlock,
                                  const std::vector<std::string>& unlocked) {
    if (curLevel < level) {
        SetLook(true, false, false);
        return;
    }
    // Adds to the caller's own list, once per id. Rows of type BuyAPIEvent or None are not added
    // here and become claimable only if the list already names them.
    if (unlockType != UnlockType::BuyAPIEvent && itemType != ItemType::None && !EventRewardKit::Contains(canUnlock, ID))
        canUnlock.push_back(ID);
    if (EventRewardKit::Contains(canUnlock, ID)) SetLook(false, true, false);
    // Checked last because a claimed id may still be in canUnlock, and owned must win.
    if (EventRewardKit::Contains(unlocked, ID)) SetLook(false, false, true);
}
