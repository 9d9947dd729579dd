/*
 * Shows the receipt for a bought package or a claimed item. Show takes its data from the first
 * parameter, and the flags in it choose between the two looks. A package lights one of two
 * prepared objects by product id; an item gets a picture, scale and name chosen by its type from
 * the config assets. When the item's art cannot be found the picture is hidden and the name
 * remains. Closing resets the package objects and runs the caller's onClose.
 */
#include "live/offers/BuyIAPSuccessPopup.h"

#include <cctype>
#include <stdexcept>

#include "arena/fish/FishBehavior.h"
#include "data/config/GameConfigManager.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/RefSetters.h"
#include "framework/util/TextCase.h"
#include "game/match/GamePlayManager.h"
#include "live/offers/StoreOffer.h"
#include "meta/popups/TextFormat.h"
#include "meta/progression/UiArt.h"

namespace {
using fw::SetActive;

void ShowText(const engine::Ref<engine::ui::Text>& text, bool on) {
    if (engine::ui::Text* t = text.Get()) t->gameObject()->SetActive(on);
}

using fw::Lower;

// Points the text at a table entry (with its arguments), kept through language changes.
void Entry(const engine::Ref<engine::ui::Text>& text, const std::string& key, std::vector<std::string> args = {}) {
    if (engine::ui::Text* t = text.Get()) SetLocalizedText(*t, key, args);
}

// Writes plain text, switching off any localised binding on the text.
void Plain(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    engine::ui::Text* t = text.Get();
    if (!t) return;
    if (auto* f = t->gameObject()->GetComponent<LocalizedFormatText>()) f->SetEnabled(false);
    if (auto* l = t->gameObject()->GetComponent<LocalizedText>()) l->SetEnabled(false);
    t->SetText(value);
}

// Gives null when no match is live or its player is not a FishBehavior. The currency receipt then
// shows a count of 0.
FishBehavior* MatchPlayer() {
    GamePlayManager* gm = GamePlayManager::Live();
    return gm ? dynamic_cast<FishBehavior*>(gm->Player()) : nullptr;
}

void PlaySfx(const char* clip) {
    if (AudioController* audio = AudioController::TryInstance()) audio->PlaySFX(clip, 1);
}
}  // namespace

void BuyIAPSuccessPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    title = refs.Get<engine::ui::Text>("title");
    itemName = refs.Get<engine::ui::Text>("itemName");
    TicketItem = refs.Find("TicketItem");
    HappyDiscountItem = refs.Find("HappyDiscountItem");
    ItemShow = refs.Get<engine::ui::Image>("ItemShow");
    FrameRectranform = refs.Find("Frame");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    auto* ok = refs.Get<engine::ui::Button>("btnOk");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    for (engine::ui::Button* b : {close, ok}) b->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool BuyIAPSuccessPopup::Show(const GUIParams& parameters) {
    if (!parameters.empty()) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing; that case clears the old data and is logged. With no parameters at all, the
        // data and look of the last showing stay.
        if (const Data* d = std::any_cast<Data>(&parameters[0])) {
            data = *d;
            if (data->isClaimIAPPackage) ShowPackage();
            // Runs after ShowPackage, so if both flags are set the item look wins: it turns the
            // package objects off and the picture on again.
            if (data->isClaimItem) ShowItemClaim();
        } else {
            data.reset();
            engine::log::Error("======> Null Here");
        }
    }
    return GUIBase::Show(parameters);
}

// A product id that matches neither ticket nor discount leaves both objects off, and the receipt
// shows its title alone.
void BuyIAPSuccessPopup::ShowPackage() {
    if (engine::ui::Image* i = ItemShow.Get()) i->gameObject()->SetActive(false);
    ShowText(itemName, false);
    ShowText(title, true);
    const std::string id = data ? data->productIAP_ID : std::string();
    SetActive(TicketItem, id == "com.kelvane.christmasticket");
    SetActive(HappyDiscountItem, id == "com.kelvane.discounthellochristmas");
}

void BuyIAPSuccessPopup::ShowItemClaim() {
    if (!data) return;
    // An item receipt shows no pack art, whatever an earlier pack receipt left out.
    SetActive(TicketItem, false);
    SetActive(HappyDiscountItem, false);
    engine::ui::Image* picture = ItemShow.Get();
    if (picture) picture->gameObject()->SetActive(true);
    ShowText(itemName, true);
    ShowText(title, true);
    // The usual title, which the Currency case below replaces with its own.
    Entry(title, "ID_GUI_SUCCESS");
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    const std::string& id = data->itemID;
    std::string art;
    // Starts false without a config, so each type handled below ends with its picture hidden and
    // only its text showing.
    bool found = cfg != nullptr;
    engine::Vector3 scale{1, 1, 1};
    // A null descriptor means no asset was found. An asset whose descriptor is empty still counts
    // as found: art stays empty and the image keeps what it had.
    auto fill = [&](const std::string* descriptor) {
        if (descriptor) art = *descriptor;
        else found = false;
    };
    switch (data->itemType) {
        case ItemType::None: {
            if (cfg) {
                const auto* a = cfg->FishAssetsConfig.FindItemAssetById(id);
                fill(a ? &a->ItemImage : nullptr);
            }
            // The scale differs by item because they share one image object; energy is drawn
            // flatter, 0.8 high against 1 for the rest of this type.
            scale = id == "energy" ? engine::Vector3{0.94f, 0.8f, 1} : engine::Vector3{0.94f, 1, 1};
            const ChrismasEventItemData* row = cfg ? cfg->FishDataConfig.FindItemDatasByID(id) : nullptr;
            // A row with a BonusCoin of 50 reads "+50"; an id with no row leaves a bare "+".
            Plain(itemName, "+" + (row ? std::to_string(row->requireUnlock.BonusCoin) : std::string()));
            break;
        }
        case ItemType::Fish:
            if (cfg) {
                const FishAsset* a = cfg->FishAssetsConfig.FindFishAssetById(id);
                fill(a ? &a->Img : nullptr);
            }
            scale = {0.95f, 1, 1};
            // The table key is built from the lower-case id, so an id of "Shark" looks up
            // ID_FISH_NAME_shark.
            Entry(itemName, "ID_FISH_NAME_" + Lower(id));
            break;
        case ItemType::Blade:
            if (cfg) {
                const BladeAsset* a = cfg->FishAssetsConfig.FindBladeAssetById(id);
                fill(a ? &a->Img : nullptr);
            }
            scale = {1.5f, 0.61f, 1};
            Entry(itemName, "ID_BLADE_NAME_" + Lower(id));
            break;
        case ItemType::Trail:
            if (cfg) {
                const TrailAsset* a = cfg->FishAssetsConfig.FindTrailAssetById(id);
                fill(a ? &a->Img : nullptr);
            }
            scale = {1.4f, 1, 1};
            Entry(itemName, "ID_TRAIL_NAME_" + Lower(id));
            break;
        case ItemType::Map:
            if (cfg) {
                const MapAsset* a = cfg->FishAssetsConfig.FindMapAssetById(id);
                fill(a ? &a->Img : nullptr);
            }
            scale = {2, 1.2f, 1};
            Entry(itemName, "ID_GUI_MAP3_NAME");
            break;
        case ItemType::Currency: {
            Entry(title, "ID_GUI_LUCKYDRAW_POPUP");
            FishBehavior* player = MatchPlayer();
            const std::string coins = std::to_string(player ? player->CurCoinCollected : 0);
            Entry(itemName, "ID_GUI_GOLD", {coins});
            scale = {0.8f, 0.9f, 0.8f};
            // Looks up the head art for "head" and the chest art for any other id, though the
            // result is used for "coin" and "head" alone. Another id keeps the picture already on
            // the image, and still gets the scale set above.
            const auto* chest = cfg ? cfg->FishAssetsConfig.FindItemAssetById(id == "head" ? "head" : "chest") : nullptr;
            if (id == "coin" || id == "head") fill(chest ? &chest->ItemImage : nullptr);
            if (id == "coin") PlaySfx("IncreaseCoin");
            if (id == "head") {
                PlaySfx("fishSlash");
                // Replaces the gold text written a few lines earlier, so a head receipt shows the
                // number of heads and not the coins.
                Entry(itemName, "ID_GUI_HEAD", {std::to_string(player ? player->CurHeadCollected : 0)});
            }
            break;
        }
        default:
            return;  // the picture and name stay as they were
    }
    // The name and title are already written by now, so a receipt without an image object still
    // reads correctly.
    if (!picture) return;
    picture->transform().SetLocalScale(scale);
    if (!found) {
        // No art for the item: the receipt shows its name without a picture.
        engine::log::Error("BuyIAPSuccessPopup: no picture for {} item {}", static_cast<int>(data->itemType), id);
        picture->gameObject()->SetActive(false);
        return;
    }
    // Reached with empty art when the case named no picture; filling is skipped then, so the image
    // is left alone.
    if (!art.empty()) ui_art::Fill(picture->gameObject(), art);
}

// Turns both package objects off so they do not carry over into the next receipt. The caller's
// onClose runs last, once the popup has been asked to hide.
void BuyIAPSuccessPopup::OnClickClose() {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_BuyIAPSuccessPopupHandler);
    SetActive(TicketItem, false);
    SetActive(HappyDiscountItem, false);
    if (data) RunPackAction(data->onClose);
}
