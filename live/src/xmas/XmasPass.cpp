/*
 * Holds the shared rules of the Christmas pass: access to the player's pass record and the
 * configured rows, ticket ownership, reward art and names, and the claiming of a reward. The
 * lookups go through the user data and config services and return null, false or an empty result
 * when those are absent, so the screens can call them early. Claim is the step that changes the
 * player record: it checks the row, marks it, grants the reward, refreshes the home screen if
 * needed and saves.
 */
#include "live/xmas/XmasPass.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/SoundName.h"
#include "framework/util/TextCase.h"
#include "meta/home/ChoseFish.h"
#include "sdk/bridge/YtManager.h"

namespace xmas_pass {
namespace {
using fw::Lower;
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

const FishAssetsConfig* Art() {
    GameConfigManager* c = GameConfigManager::TryInstance();
    return c ? &c->FishAssetsConfig : nullptr;
}
std::string ItemArt(const char* id) {
    const FishAssetsConfig* art = Art();
    const ItemChrismasAsset* a = art ? art->FindItemAssetById(id) : nullptr;
    return a ? a->ItemImage : std::string();
}
// Buff ids are matched by a part of the id, so both x2_coin and x2_coin_3 lead to the x2_coin art.
// An id with neither part gives an empty string.
std::string BuffArt(const std::string& id) {
    if (Has(id, "x2_fragment")) return ItemArt("x2_fragment");
    if (Has(id, "x2_coin")) return ItemArt("x2_coin");
    return {};
}
void Announce(MessageBusType type) { MessageBus::Annouce(Message(type)); }
void PlayCoinSound() {
    if (AudioController* a = AudioController::TryInstance()) a->PlaySFX(SoundName::increaseCoin);
}
}  // namespace

// Points into the live player record, so writes through it change the data that the next save
// stores.
XmasEventInfo* Pass() {
    UserDataService* s = Service();
    return s ? &s->userData->xmas : nullptr;
}

const std::vector<XmasEventItemData>& Rows() {
    // The function returns a reference, so the empty list must outlive the call.
    static const std::vector<XmasEventItemData> none;
    GameConfigManager* c = GameConfigManager::TryInstance();
    return c ? c->FishDataConfig.XmasItemDatas : none;
}

// The returned pointer refers to an element of the config list and holds only as long as that list
// is unchanged.
const XmasEventItemData* FindRow(const std::string& id) {
    for (const auto& r : Rows())
        if (r.Id == id) return &r;
    return nullptr;
}

// Keeps overwriting the match, so the last premium row of the level wins. If a level lists A and
// then B, this returns B and FirstPremiumRowOfLevel returns A.
const XmasEventItemData* PremiumRowOfLevel(int level) {
    const XmasEventItemData* found = nullptr;
    for (const auto& r : Rows())
        if (r.TicketType == XmasItemType::Premium && r.requireUnlock.level == level) found = &r;
    return found;
}

const XmasEventItemData* FirstPremiumRowOfLevel(int level) {
    for (const auto& r : Rows())
        if (r.TicketType == XmasItemType::Premium && r.requireUnlock.level == level) return &r;
    return nullptr;
}

bool Owns(const std::string& productId) {
    UserDataService* s = Service();
    return s && s->CheckPackagePurchared(productId);
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An empty result means no art was found; callers test for it before filling a picture.
std::string RowArt(const std::string& id, const XmasEventRequire& row) {
    const FishAssetsConfig* art = Art();
    if (!art) return {};
    switch (row.ItemType) {
        case ItemType::Fish:
            if (const FishAsset* a = art->FindFishAssetById(id)) return a->Img;
            return {};
        case ItemType::Blade:
            if (const BladeAsset* a = art->FindBladeAssetById(id)) return a->Img;
            return {};
        case ItemType::Trail:
            if (const TrailAsset* a = art->FindTrailAssetById(id)) return a->Img;
            return {};
        case ItemType::Map:
            if (const MapAsset* a = art->FindMapAssetById(id)) return a->Img;
            return {};
        case ItemType::Stocking: return ItemArt("stocking");
        case ItemType::Diamond: return ItemArt("diamond");
        case ItemType::Buff: return BuffArt(id);
        case ItemType::Coin:
            if (const CoinAsset* a = art->FindCoinAssetById("coin")) return a->Img;
            return {};
        default: return {};
    }
}

// Differs from RowArt only for coins, which use the 3coins asset here instead of the single coin.
std::string PanelArt(const std::string& id, const XmasEventRequire& row) {
    if (row.ItemType == ItemType::Coin) {
        const FishAssetsConfig* art = Art();
        const CoinAsset* a = art ? art->FindCoinAssetById("3coins") : nullptr;
        return a ? a->Img : std::string();
    }
    return RowArt(id, row);
}

// Writes a translated name or a plain amount and returns true, or returns false and leaves the
// text as it was when the row has nothing to print.
bool PutRewardName(engine::ui::Text* text, const std::string& id, const XmasEventRequire& row) {
    if (!text) return false;
    auto* lt = text->gameObject()->GetComponent<LocalizedText>();
    auto key = [&](const std::string& k) {
        // A text without a localized component gets one bound on first use, and one that plain
        // switched off is enabled again before the new key is set.
        if (!lt) lt = LocalizedText::Bind(*text, k);
        lt->SetEnabled(true);
        lt->SetEntry(LocalizedManager::kTable, k);
        lt->RefreshString();
        return true;
    };
    auto plain = [&](int n) {
        // The localized component is disabled first so that a later refresh does not replace the
        // number with a translation.
        if (lt) lt->SetEnabled(false);
        text->SetText("+" + std::to_string(n));
        return true;
    };
    switch (row.ItemType) {
        case ItemType::Fish: return key("ID_FISH_NAME_" + Lower(id));
        case ItemType::Blade: return key("ID_BLADE_NAME_" + Lower(id));
        case ItemType::Trail: return key("ID_TRAIL_NAME_" + Lower(id));
        case ItemType::Map: return key("ID_GUI_MAP3_NAME");
        case ItemType::Stocking: return key("ID_TRAIL_NAME_giftbox");
        case ItemType::Coin: return plain(row.BonusCoin);
        case ItemType::Diamond: return plain(row.BonusDiamond);
        case ItemType::Buff:
            // Keys are built for counts 1 to 3 only. An x2_coin buff with a count of 2 gives
            // ID_GUI_DOUBLE_COIN_2.
            if (row.UseBuffCount < 1 || row.UseBuffCount > 3) return false;
            return key(std::string(Has(id, "x2_fragment") ? "ID_GUI_DOUBLE_FRAGMENT_" : "ID_GUI_DOUBLE_COIN_") +
                       std::to_string(row.UseBuffCount));
        default: return false;
    }
}

bool Claim(const std::string& id, const XmasEventRequire& row) {
    UserDataService* s = Service();
    if (!s) return false;
    UserData& u = *s->userData;
    XmasEventInfo& x = u.xmas;
    // A claim needs the level reached, the id in the unlockable list and no earlier claim. At
    // level 4 a row of level 5 is refused, and so is a second claim of the same id.
    if (x.curLevel < row.level || !Contains(x.listCanUnlockItem, id) || Contains(x.listUnlockedItem, id)) {
        engine::log::Info("xmas pass: row {} is not claimable", id);
        return false;
    }
    // Marked before the grant: a save inside the grant carries the mark with it.
    x.listUnlockedItem.push_back(id);
    bool refreshHome = false;
    switch (row.ItemType) {
        case ItemType::Fish:
            // The granted fish also becomes the selected one, both in the player record and in the
            // home screen's last pick, so the refresh below shows it.
            ChoseFish::lastSelectFishId = id;
            u.FishIdSelected = id;
            s->UnlockFish(id, false, false);
            refreshHome = true;
            break;
        case ItemType::Blade:
            ChoseFish::lastSelectBladeId = id;
            u.BladeIdSelected = id;
            s->UnlockBlade(id, false, false);
            refreshHome = true;
            break;
        case ItemType::Trail:
            u.TrailIdSelected = id;
            s->UnlockTrail(id, false);
            refreshHome = true;
            break;
        case ItemType::Stocking:
            // Owners of these tickets get coins. For other players the stocking opens the
            // discount, which XmasTicket then shows and charges for in place of the normal ticket.
            if (Owns(kTicket) || Owns(kVipTicket)) {
                s->PlusCoinBalance(200);
                // Announced after the balance has changed, so listeners that read it see the new
                // amount.
                Announce(MessageBusType::UpdateCoinBalance);
                PlayCoinSound();
            } else {
                x.isCanGetDiscountTicket = true;
            }
            break;
        case ItemType::Coin:
            s->PlusCoinBalance(row.BonusCoin);
            Announce(MessageBusType::UpdateCoinBalance);
            PlayCoinSound();
            break;
        case ItemType::Diamond:
            s->PlusDiamondBalance(row.BonusDiamond);
            Announce(MessageBusType::UpdateDiamondBalance);
            break;
        case ItemType::Buff:
            if (Has(id, "x2_fragment")) {
                // Boosted matches add up: with 2 left, a buff worth 3 makes 5.
                x.matchBoostFragmentCount += row.UseBuffCount;
                engine::log::Info("so tran double frag {}", x.matchBoostFragmentCount);
            } else if (Has(id, "x2_coin")) {
                x.matchBoostCoinCount += row.UseBuffCount;
                engine::log::Info("so tran double coin {}", x.matchBoostCoinCount);
            }
            break;
        default: break;
    }
    // Done after the grant, so the home screen redraws with the new selection already in place.
    if (refreshHome)
        if (GUIManagerBase* gui = GUIManagerBase::instance())
            if (ChoseFish* home = gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)) home->RefreshScreen();
    s->Save(true);
    return true;
}

void ClearChildren(engine::GameObject* holder) {
    if (!holder) return;
    // The children are copied to a separate list first, because destroying one changes the list
    // being walked.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* c : holder->transform().children()) old.push_back(c->gameObject());
    for (engine::GameObject* g : old) engine::DestroyImmediate(g);
}

// Accepts null, so callers can pass an unbound reference straight in.
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace xmas_pass
