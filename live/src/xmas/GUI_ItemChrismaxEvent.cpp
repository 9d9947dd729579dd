/*
 * One reward cell of the Christmas event list. Init stores the row and ReloadObject redraws all of
 * it: picture and name first, then the progress bars, then one of four looks (locked, locked
 * behind the ticket, claimable, claimed). Claiming checks eligibility again, grants the reward,
 * saves, shows a receipt and redraws. Cells are rebound to other rows, so each redraw works from
 * the stored row and current user data, not from the previous look.
 */
#include "live/xmas/GUI_ItemChrismaxEvent.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizedText.h"
#include "live/events/EventRewardKit.h"
#include "meta/popups/PopupKit.h"
#include "meta/shop/BuyIAPSuccessPopupData.h"
#include "meta/shop/TemplateCard.h"

namespace {
using Kit = EventRewardKit;
const engine::Color kDim{0.5f, 0, 0.5f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGreyTint{GUI_ItemChrismaxEvent::kGrey, GUI_ItemChrismaxEvent::kGrey, GUI_ItemChrismaxEvent::kGrey, 1};
constexpr const char* kHelloChristmas = "com.kelvane.hellochristmas";

void Tint(const engine::Ref<engine::ui::Image>& img, const engine::Color& c) {
    if (engine::ui::Image* i = img.Get()) i->color = c;
}
void SetOn(const engine::Ref<engine::GameObject>& go, bool on) { PopupKit::SetActive(go, on); }
template <class C>
void SetOn(const engine::Ref<C>& c, bool on) {
    // This overload switches the whole object that carries the component, not just the component.
    if (C* p = c.Get()) p->gameObject()->SetActive(on);
}
void SetFill(const engine::Ref<engine::ui::Slider>& s, float v) {
    // Set without notifying, so drawing progress does not fire the slider's change listeners.
    if (engine::ui::Slider* p = s.Get()) p->SetValueWithoutNotify(v);
}
// A missing slider reads as 0, which callers treat as not yet full.
float SliderValue(const engine::Ref<engine::ui::Slider>& s) { return s.Get() ? s->value() : 0; }
void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& v) {
    if (engine::ui::Text* p = t.Get()) p->SetText(v);
}
}  // namespace

GUI_ItemChrismaxEvent* GUI_ItemChrismaxEvent::Create(engine::Transform* parent) {
    // The template is read once, on the first call, and shared by later cells.
    static const GUIScreenDesc desc = GUIScreens::FromTemplateFile("ItemChrismaxEvent");
    engine::GameObject* root = template_card::Build(desc, parent);
    return root ? template_card::Bind(root->AddComponent<GUI_ItemChrismaxEvent>()) : nullptr;
}

void GUI_ItemChrismaxEvent::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    FullImage = refs.Find("FullImage");
    TicketImage = refs.Find("TicketImage");
    Lv0Location = refs.Find("Lv0Location");
    CurrentLocation = refs.Find("CurrentLocation");
    BgImage = refs.Get<engine::ui::Image>("BgImage");
    LvImage = refs.Get<engine::ui::Image>("LvImage");
    fishDieImage = refs.Get<engine::ui::Image>("fishDieImage");
    btnLockImage = refs.Get<engine::ui::Image>("btnLockImage");
    btnLockIAPImage = refs.Get<engine::ui::Image>("btnLockIAPImage");
    TxtItemName = refs.Get<engine::ui::Text>("TxtItemName");
    TxtLvRequire = refs.Get<engine::ui::Text>("TxtLvRequire");
    TxTHeadRequire = refs.Get<engine::ui::Text>("TxTHeadRequire");
    TxtCurrentHead = refs.Get<engine::ui::Text>("TxtCurrentHead");
    TxtHeadLv0 = refs.Get<engine::ui::Text>("TxtHeadLv0");
    ProgressionLv0 = refs.Get<engine::ui::Slider>("ProgressionLv0");
    Progression = refs.Get<engine::ui::Slider>("Progression");
    // The order matters: ShowLook uses the look's value as an index here, so these four must line
    // up with Locked, LockedIAP, Claim and Claimed.
    unlockByPrefabs = {refs.Find("lockGo"), refs.Find("lockIAPGo"), refs.Find("btnClaim"), refs.Find("claimedGo")};
    auto* claim = refs.Get<engine::ui::Button>("btnClaim");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    claim->onClick.Add(ENGINE_DELEGATE(void(), this, OnButtonClaimClicked));
    LocalizedText::BindAll(*gameObject());
}

// May be called repeatedly on one cell as the list reuses it. hasItemData is set before the redraw
// because CheckUnLockStatus does nothing without it.
void GUI_ItemChrismaxEvent::Init(const std::string& id, const ChrismasEventItemRequire& require) {
    ID = id;
    mItemData = require;
    hasItemData = true;
    ReloadObject();
}

void GUI_ItemChrismaxEvent::ReloadObject() {
    engine::ui::Text* name = TxtItemName.Get();
    // Switched on again first, because an earlier row of type None may have hidden the name on
    // this reused cell.
    if (name) name->gameObject()->SetActive(true);
    engine::GameObject* full = FullImage.Get();
    const ItemType type = mItemData.ItemType;
    // Scale and position are set for each handled type, so a Trail's 1.5 scale does not linger
    // when the cell is reused for a Fish.
    auto place = [&](float scale, float x) {
        if (!full) return;
        full->transform().SetLocalScale({scale, scale, 1});
        full->transform().SetLocalPosition({x, 37, 0});
    };
    switch (type) {
        case ItemType::None:
            Kit::Draw(full, Kit::ItemArt(type, ID));
            place(1, -3);
            if (name) name->gameObject()->SetActive(false);
            break;
        case ItemType::Fish:
        case ItemType::Blade:
        case ItemType::Trail:
        case ItemType::Map:
            Kit::Draw(full, Kit::ItemArt(type, ID));
            if (type == ItemType::Trail)
                place(1.5f, -13);
            else
                place(1, -3);
            Kit::ShowName(name, Kit::NameKey(type, ID));
            break;
        default: break;
    }
    // Must come after the picture is drawn, to capture the images now under FullImage, and before
    // CheckUnLockStatus, which tints them.
    KeepPictureColours();
    // The first row has a bar of its own, so exactly one of the two sliders is meant to be
    // visible.
    SetOn(ProgressionLv0, mItemData.isFistOne);
    SetOn(Progression, !mItemData.isFistOne);
    SetOn(TicketImage, mItemData.UnlockBy == UnlockType::BuyAPIEvent);
    SetText(TxtLvRequire, std::to_string(mItemData.LvUnlock));
    SetText(TxTHeadRequire, std::to_string(mItemData.ValueRequire));
    CheckProgressionStatus();
    // Runs after the progress check on purpose: both colour LvImage, and the look chosen here has
    // the last word.
    CheckUnLockStatus();
}

void GUI_ItemChrismaxEvent::CheckProgressionStatus() {
    UserDataService* d = Kit::Data();
    if (!d) return;
    const int p = d->userData->CurrentLvChrismasEventProgression;
    const int h = d->userData->CurrentHeadChrismasProgression;
    CurrentLvProgress = p;
    CurrentHead = h;
    // A requirement of zero or less becomes 1, which keeps the divisions below from dividing by
    // zero.
    const float need = mItemData.ValueRequire > 0 ? static_cast<float>(mItemData.ValueRequire) : 1.0f;
    if (p != 0) {
        SetFill(ProgressionLv0, 1);
        SetOn(Lv0Location, false);
        Tint(LvImage, kWhite);
        // Example with progress 4: the row for level 3 is full and white, and the row for level 6
        // is empty and dim. The row for level 5 is first treated like 6, then overwritten below as
        // the one in progress.
        if (p < mItemData.LvUnlock) {
            SetFill(Progression, 0);
            Tint(LvImage, kDim);
        } else {
            SetFill(Progression, 1);
            Tint(LvImage, kWhite);
        }
        SetOn(CurrentLocation, false);
        SetOn(TxtHeadLv0, false);
        SetOn(TxtCurrentHead, mItemData.LvUnlock == p + 1);
        if (mItemData.LvUnlock == p + 1) {
            // Only the next level shows partial progress: 30 heads of 40 gives 0.75, so the marker
            // stays visible and the level badge stays dim.
            SetFill(Progression, static_cast<float>(h) / need);
            SetText(TxtCurrentHead, std::to_string(h));
            const bool full = SliderValue(Progression) >= 1;
            SetOn(CurrentLocation, !full);
            Tint(LvImage, full ? kWhite : kDim);
        }
        return;
    }
    // From here on the progress is 0, so the level 1 row is the one being filled, and it uses the
    // Lv0 slider and text instead of the regular ones.
    SetOn(TxtCurrentHead, false);
    SetOn(TxtHeadLv0, mItemData.LvUnlock == 1);
    if (mItemData.LvUnlock == 1) {
        SetFill(ProgressionLv0, static_cast<float>(h) / need);
        SetText(TxtHeadLv0, std::to_string(h));
        if (SliderValue(ProgressionLv0) >= 1) SetOn(Lv0Location, false);
    }
    SetFill(Progression, 0);
    Tint(LvImage, kDim);
    SetOn(CurrentLocation, false);
}

bool GUI_ItemChrismaxEvent::IsOwned() const {
    UserDataService* d = Kit::Data();
    if (!d) return false;
    // Each type has its own ownership record. Other types count as not owned, as does a missing
    // user data service.
    switch (mItemData.ItemType) {
        case ItemType::None: return d->isItemUnlock(ID);
        case ItemType::Fish: return d->IsFishUnlocked(ID);
        case ItemType::Blade: return d->IsBladeUnlocked(ID);
        case ItemType::Trail: return d->IsTrailUnlocked(ID);
        case ItemType::Map: return d->IsMapUnlocked(ID);
        default: return false;
    }
}

void GUI_ItemChrismaxEvent::CheckUnLockStatus() {
    UserDataService* d = Kit::Data();
    if (!hasItemData || !d) return;
    // The order decides the look: an unreached level is locked even if the item is owned, and
    // ownership then wins over the ticket. A reached, unowned ticket row is claimable with the
    // ticket and otherwise shows the ticket lock.
    if (!d->IsItemPassProgression(mItemData.LvUnlock)) {
        SetLock();
    } else if (IsOwned()) {
        SetClaimed();
    } else if (mItemData.UnlockBy != UnlockType::BuyAPIEvent || d->userData->IsBuyXmasTicket) {
        SetClaim();
    } else {
        SetLockIAP();
    }
}

void GUI_ItemChrismaxEvent::ShowLook(int index) {
    shown = index;
    // Turns one entry on and the rest off in a single pass, so looks cannot overlap on a reused
    // cell.
    for (size_t i = 0; i < unlockByPrefabs.size(); ++i) SetOn(unlockByPrefabs[i], static_cast<int>(i) == index);
}

void GUI_ItemChrismaxEvent::KeepPictureColours() {
    // Cleared before the early return, so colours from the previous picture are not kept when
    // there is no picture object.
    pictureColours_.clear();
    engine::GameObject* h = FullImage.Get();
    if (!h) return;
    for (engine::ui::Image* i : h->GetComponentsInChildren<engine::ui::Image>(true))
        pictureColours_.push_back({engine::Ref<engine::ui::Image>(i), i->color});
}

void GUI_ItemChrismaxEvent::TintPicture(const engine::Color& c) {
    // Multiplies the stored colour, not the current one, so repeated tinting does not darken
    // further. A stored red of 0.8 tinted by 0.5 gives 0.4, and kWhite brings back 0.8. Alpha is
    // left as stored.
    for (auto& [img, colour] : pictureColours_)
        if (engine::ui::Image* i = img.Get()) i->color = {colour.r * c.r, colour.g * c.g, colour.b * c.b, colour.a};
}

void GUI_ItemChrismaxEvent::SetLock() {
    ShowLook(Locked);
    Tint(LvImage, kDim);
    TintPicture(kGreyTint);
    Tint(btnLockImage, kGreyTint);
    Tint(BgImage, kGreyTint);
    Tint(fishDieImage, kGreyTint);
}

void GUI_ItemChrismaxEvent::SetLockIAP() {
    // LvImage is not touched: the level has been reached, so the badge keeps the colour set by
    // CheckProgressionStatus.
    ShowLook(LockedIAP);
    TintPicture(kGreyTint);
    Tint(BgImage, kGreyTint);
    Tint(btnLockIAPImage, kWhite);
}

void GUI_ItemChrismaxEvent::SetClaim() {
    ShowLook(Claim);
    Tint(LvImage, kWhite);
    TintPicture(kWhite);
    // Also undoes the grey left by a locked look when the cell changes state or row.
    Tint(BgImage, kWhite);
}

void GUI_ItemChrismaxEvent::SetClaimed() {
    ShowLook(Claimed);
    Tint(LvImage, kWhite);
    TintPicture(kWhite);
    Tint(BgImage, kWhite);
}

void GUI_ItemChrismaxEvent::OnButtonClaimClicked() {
    UserDataService* d = Kit::Data();
    if (!d || !hasItemData) return;
    // A cell grants once and only when reached (and, for ticket cells, with the ticket): a
    // second click or one on a stale look finds it owned or locked.
    const bool ticketOk = mItemData.UnlockBy != UnlockType::BuyAPIEvent || d->userData->IsBuyXmasTicket;
    if (IsOwned() || !d->IsItemPassProgression(mItemData.LvUnlock) || !ticketOk) {
        engine::log::Warn("GUI_ItemChrismaxEvent: {} cannot be claimed now", ID);
        // Redraws the look from current data, so a stale claim button disappears after a refused
        // click.
        CheckUnLockStatus();
        return;
    }
    const ItemType type = mItemData.ItemType;
    BuyIAPSuccessPopupData receipt;
    // Marks the receipt as a single item, identified by type and id, in contrast to a package
    // purchase.
    receipt.isClaimItem = true;
    receipt.isClaimIAPPackage = false;
    receipt.itemType = type;
    receipt.itemID = ID;
    GUIManagerBase* gui = fw::Gui();
    switch (type) {
        case ItemType::None:
            // Recorded as unlocked because IsOwned reads this record for type None; without it the
            // same row could be claimed again.
            d->UnlockItemChristmas(ID);
            if (ID == "energy") {
                // For the "energy" id, BonusCoin is the amount of energy; for other ids of this
                // type it is coins.
                d->PlusEnergy(mItemData.BonusCoin);
            } else {
                Kit::GrantCoins(mItemData.BonusCoin);
            }
            // Saved before the receipt opens, so the grant is handed to storage before any popup
            // appears.
            d->Save(true);
            if (gui) gui->ShowGUI(GUIName::GUI_BuyIAPSuccessPopupHandler, {receipt});
            // Claiming the level 3 row prompts a player without the ticket to buy it, on top of
            // the receipt.
            if (!d->userData->IsBuyXmasTicket && mItemData.LvUnlock == 3) ShowTicketPopup();
            // Claiming the level 22 row offers the discount package, unless it has already been
            // purchased.
            if (mItemData.LvUnlock == 22 && !d->CheckPackagePurchared(kHelloChristmas)) ShowDiscountPopup();
            break;
        case ItemType::Fish:
        case ItemType::Blade:
        case ItemType::Trail:
            // Besides being unlocked, these rewards pass through a shared helper that also selects
            // them; the coins are granted on top.
            Kit::UnlockAndSelect(type, ID);
            Kit::GrantCoins(mItemData.BonusCoin);
            d->Save(true);
            if (gui) gui->ShowGUI(GUIName::GUI_BuyIAPSuccessPopupHandler, {receipt});
            break;
        case ItemType::Map:
            // ChristmasEvent reads this flag once its screen has been hidden, to decide whether to
            // open the ocean map.
            d->userData->IsActiveMapOcean = true;
            d->UnlockMap(ID);
            Kit::GrantCoins(mItemData.BonusCoin);
            d->Save(true);
            if (gui) gui->ShowGUI(GUIName::GUI_BuyIAPSuccessPopupHandler, {receipt});
            break;
        default: break;
    }
    // Redraws from the updated records, so a granted row moves from claimable to claimed.
    ReloadObject();
}

void GUI_ItemChrismaxEvent::ShowTicketPopup() {
    if (GUIManagerBase* gui = fw::Gui()) gui->ShowGUI(GUIName::GUI_ChristmasTicketPopupHandler, {});
}

void GUI_ItemChrismaxEvent::ShowDiscountPopup() {
    if (GUIManagerBase* gui = fw::Gui()) gui->ShowGUI(GUIName::GUI_ChristmasHappyPopupHandler, {});
}
