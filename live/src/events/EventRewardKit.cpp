/*
 * Gives the event screens one way to draw, name and grant a reward. ItemArt turns a type and id
 * into an art descriptor that Draw puts on a holder, and NameKey turns them into a localisation
 * key that ShowName puts on a text; ShowPlain writes a literal instead. UnlockAndSelect and
 * GrantCoins change the player's record through the data service and do nothing without one.
 * Lookups that find nothing give an empty string, which Draw takes as "leave the picture alone".
 */
#include "live/events/EventRewardKit.h"

#include <algorithm>
#include <cctype>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/SoundName.h"
#include "framework/util/TextCase.h"
#include "meta/home/ChoseFish.h"
#include "meta/popups/PopupKit.h"
#include "meta/popups/TextFormat.h"
#include "meta/progression/UiArt.h"

namespace {
using fw::Lower;
// A shop row may borrow another asset's art: id A whose row has AssetId B is looked up as B.
// Without a row, or with an empty AssetId, the id itself is used.
template <class Rec>
std::string AssetIdOf(const Rec* rec, const std::string& id) {
    return rec && !rec->AssetId.empty() ? rec->AssetId : id;
}
}  // namespace

bool EventRewardKit::Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Fish, blades and trails go through their shop row to find the asset, a map is looked up by its
// id directly, and every other type is tried as an event item. The result is empty without the
// config or when no asset matches.
std::string EventRewardKit::ItemArt(ItemType type, const std::string& id) {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!cfg) return {};
    FishDataConfig& cat = cfg->FishDataConfig;
    const FishAssetsConfig& art = cfg->FishAssetsConfig;
    switch (type) {
        case ItemType::Fish:
            if (const FishAsset* a = art.FindFishAssetById(AssetIdOf(cat.GetFishShopById(id), id))) return a->Img;
            break;
        case ItemType::Blade:
            if (const BladeAsset* a = art.FindBladeAssetById(AssetIdOf(cat.GetBladeShopById(id), id))) return a->Img;
            break;
        case ItemType::Trail:
            if (const TrailAsset* a = art.FindTrailAssetById(AssetIdOf(cat.GetTrailShopById(id), id))) return a->Img;
            break;
        case ItemType::Map:
            if (const MapAsset* a = art.FindMapAssetById(id)) return a->Img;
            break;
        default:
            if (const ItemChrismasAsset* a = art.FindItemAssetById(id)) return a->ItemImage;
            break;
    }
    return {};
}

// The id is lower-cased to fit the keys, so a fish with id "Abc" gives "ID_FISH_NAME_abc". All
// maps share one key whatever their id, and other types give an empty key, so their callers must
// supply the name another way.
std::string EventRewardKit::NameKey(ItemType type, const std::string& id) {
    switch (type) {
        case ItemType::Fish: return "ID_FISH_NAME_" + Lower(id);
        case ItemType::Blade: return "ID_BLADE_NAME_" + Lower(id);
        case ItemType::Trail: return "ID_TRAIL_NAME_" + Lower(id);
        case ItemType::Map: return "ID_GUI_MAP3_NAME";
        default: return {};
    }
}

// False means the text was not touched, because it is null or carries no LocalizedText; the caller
// can then fall back to ShowPlain.
bool EventRewardKit::ShowName(engine::ui::Text* text, const std::string& key) {
    if (!text) return false;
    auto* lt = text->gameObject()->GetComponent<LocalizedText>();
    if (!lt) {
        engine::log::Error("Localize null !!!");
        return false;
    }
    // Both localising components may sit on the same object; the format one is switched off so
    // that only the plain key drives the text.
    if (auto* lf = text->gameObject()->GetComponent<LocalizedFormatText>()) lf->SetEnabled(false);
    lt->SetEnabled(true);
    lt->SetKey(key);
    return true;
}

// The flag concerns LocalizedText alone; the format component is switched off for either value.
void EventRewardKit::EnableLocalised(engine::ui::Text* text, bool on) {
    if (!text) return;
    if (auto* lt = text->gameObject()->GetComponent<LocalizedText>()) lt->SetEnabled(on);
    if (auto* lf = text->gameObject()->GetComponent<LocalizedFormatText>()) lf->SetEnabled(false);
}

void EventRewardKit::ShowPlain(engine::ui::Text* text, const std::string& value) {
    if (!text) return;
    // The localisers go off before the literal is written, so they do not put their own text over
    // it.
    EnableLocalised(text, false);
    text->SetText(value);
}

void EventRewardKit::Draw(engine::GameObject* holder, const std::string& descriptor) {
    if (!holder || descriptor.empty()) return;
    ui_art::Fill(holder, descriptor);
}

// Handles fish, blades and trails; for other types it returns false before anything is changed or
// refreshed.
bool EventRewardKit::UnlockAndSelect(ItemType type, const std::string& id) {
    UserDataService* d = Data();
    if (!d) return false;
    UserData& u = *d->userData;
    switch (type) {
        case ItemType::Fish:
            // The home screen's static last pick and the record's selection are set together so
            // that both name the same fish; blades do likewise, while a trail has only the
            // record's field.
            ChoseFish::lastSelectFishId = id;
            u.FishIdSelected = id;
            d->UnlockFish(id, true, false);
            break;
        case ItemType::Blade:
            ChoseFish::lastSelectBladeId = id;
            u.BladeIdSelected = id;
            d->UnlockBlade(id, true, false);
            break;
        case ItemType::Trail:
            u.TrailIdSelected = id;
            d->UnlockTrail(id, true);
            break;
        default: return false;
    }
    if (GUIManagerBase* gui = GUIManagerBase::instance())
        if (auto* home = gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)) home->RefreshScreen();
    return true;
}

void EventRewardKit::GrantCoins(int amount) {
    UserDataService* d = Data();
    if (!d) return;
    // The balance changes before the message goes out, so listeners that read it on
    // UpdateCoinBalance find the new amount.
    d->PlusCoinBalance(amount);
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    PopupKit::PlaySound(SoundName::increaseCoin);
}
