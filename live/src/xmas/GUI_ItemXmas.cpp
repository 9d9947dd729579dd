/*
 * Draws one reward row of the Xmas pass and lets the player claim it. Init copies the row's
 * requirement into fields, and ReloadObject paints picture, scale and name from them. Row state
 * lives in the shared pass data: CheckItem and CheckButton compare the row's level and ID with
 * that data and set the locked, claimable or owned look. A successful claim switches the look,
 * opens the reward popup and then saves. A small marker class for fragment thresholds lights its
 * circle from the same pass data.
 */
#include "live/xmas/GUI_ItemXmas.h"

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/xmas/XmasPass.h"
#include "live/xmas/XmasTicket.h"
#include "meta/progression/UiArt.h"

using engine::GameObject;
using xmas_pass::SetActive;

bool GUI_ItemXmas::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    engine::ui::Button* claim = BindRowRefs(refs);
    // The check must come before claim is dereferenced, because a reference missing from the
    // template is reported here and not at the lookup.
    if (!refs.Check()) {
        engine::log::Error("{}", refs.error());
        return false;
    }
    btnClaim = claim->gameObject();
    // The video badge belongs to the China edition's rows.
    if (GameObject* tip = engine::ui::TemplateRefs::FindByName(gameObject(), "adTip")) tip->SetActive(false);
    claim->onClick.Add(ENGINE_DELEGATE(void(), this, OnButtonClaimClicked));
    LocalizedText::BindAll(*gameObject());
    return true;
}

void GUI_ItemXmas::Init(const std::string& id, const XmasEventRequire& require) {
    ID = id;
    mItemData = require;
    totalFragment = require.fragmentTotal;
    bonusCoin = require.BonusCoin;
    bonusDiamond = require.BonusDiamond;
    useBuffCount = require.UseBuffCount;
    level = require.level;
    unlockType = require.UnlockBy;
    itemType = require.ItemType;
    ReloadObject();
}

// Starts by resetting visibility, scale and the double flags, so a row object given another ID
// keeps nothing from its previous reward.
void GUI_ItemXmas::ReloadObject() {
    GameObject* picture = FullImage.Get();
    engine::ui::Text* name = TxtItemName.Get();
    SetActive(picture, true);
    if (name) SetActive(name->gameObject(), true);
    if (picture) picture->transform().SetLocalScale({1, 1, 1});
    SetActive(coinImage.Get(), false);
    isDoubleFragment = isDoubleCoin = false;
    if (itemType == ItemType::None) {
        SetActive(content.Get(), false);
        SetActive(picture, false);
        if (name) SetActive(name->gameObject(), false);
        return;
    }
    // A name without LocalizedText stops the painting here, which leaves the art and name as they
    // were.
    if (name && !name->gameObject()->GetComponent<LocalizedText>()) {
        engine::log::Error("Localize null !!!");
        return;
    }
    float scale = 1;
    switch (itemType) {
        case ItemType::Fish: scale = 0.9f; break;
        case ItemType::Blade: scale = 0.9f; break;
        case ItemType::Diamond: scale = 0.7f; break;
        case ItemType::Buff:
            scale = 1.2f;
            // The fragment test wins: an ID holding both x2_fragment and x2_coin sets
            // isDoubleFragment alone.
            isDoubleFragment = ID.find("x2_fragment") != std::string::npos;
            isDoubleCoin = !isDoubleFragment && ID.find("x2_coin") != std::string::npos;
            break;
        default: break;
    }
    if (itemType == ItemType::Coin) {
        SetActive(picture, false);
        SetActive(coinImage.Get(), true);
    }
    // Kept in a field because ShowReward later hands the same art to the popup.
    fullImageArt = xmas_pass::RowArt(ID, mItemData);
    // Coin rows use coinImage instead, and Currency rows keep the picture at scale 1 without new
    // art. Other rows lose their old children when no art is found.
    if (picture && itemType != ItemType::Coin && itemType != ItemType::Currency) {
        picture->transform().SetLocalScale({scale, scale, 1});
        if (fullImageArt.empty()) xmas_pass::ClearChildren(picture);
        else ui_art::Fill(picture, fullImageArt);
    }
    if (itemType != ItemType::Currency) xmas_pass::PutRewardName(name, ID, mItemData);
}

bool GUI_ItemXmas::IsLockedLook() const { return btnLock && btnLock->activeSelf(); }
bool GUI_ItemXmas::IsClaimLook() const { return btnClaim && btnClaim->activeSelf(); }
bool GUI_ItemXmas::IsOwnedLook() const { return btnOwned && btnOwned->activeSelf(); }

// True means the ID was added by this very call. A missing pass or an ID already listed gives
// false, so the list gets no duplicates from here.
bool GUI_ItemXmas::MarkClaimable() {
    XmasEventInfo* x = xmas_pass::Pass();
    if (!x || xmas_pass::Contains(x->listCanUnlockItem, ID)) return false;
    x->listCanUnlockItem.push_back(ID);
    return true;
}

void GUI_ItemXmas::CheckButton() {
    XmasEventInfo* x = xmas_pass::Pass();
    if (x) ShowLockState(x->curLevel, x->listCanUnlockItem, x->listUnlockedItem);
}

// Rows above the current level stay as they are: level 5 at curLevel 4 returns early. Past that, a
// BuyAPIEvent row opens with either ticket, while a None row needs the VIP one.
void GUI_ItemXmas::CheckItem() {
    XmasEventInfo* x = xmas_pass::Pass();
    if (itemType != ItemType::None) SetActive(content.Get(), true);
    if (!x || x->curLevel < level) return;
    const bool opens = (unlockType == UnlockType::BuyAPIEvent && (x->isBuyTicket || x->isBuyTicketVip)) ||
                       (unlockType == UnlockType::None && x->isBuyTicketVip);
    if (opens && MarkClaimable()) SetLook(false, true, false);
}

void GUI_ItemXmas::OnButtonClaimClicked() {
    // A refused claim changes nothing by itself, so the buttons are redrawn from the pass data.
    if (!xmas_pass::Claim(ID, mItemData)) {
        CheckButton();
        return;
    }
    SetActive(btnClaim.Get(), false);
    SetActive(btnOwned.Get(), true);
    ShowReward();
    if (UserDataService* s = xmas_pass::Service()) s->Save(true);
}

void GUI_ItemXmas::ShowReward() {
    GUIManagerBase* gui = GUIManagerBase::instance();
    if (!gui) return;
    gui->ShowGUI(GUIName::GUI_XmasTicketHandler);
    // The popup is fetched after ShowGUI, and the mode and contents are then set on the screen
    // already opened.
    XmasTicket* popup = gui->GetGUI<XmasTicket>(GUIName::GUI_XmasTicketHandler);
    if (!popup) return;
    const bool ticket = xmas_pass::Owns(xmas_pass::kTicket) || xmas_pass::Owns(xmas_pass::kVipTicket);
    // A stocking claimed without a ticket turns the popup into an offer instead of a reward.
    if (itemType == ItemType::Stocking && !ticket) {
        popup->SetMode(XmasTicket::Mode::Offer);
        return;
    }
    popup->SetMode(XmasTicket::Mode::Reward);
    engine::ui::Text* name = TxtItemName.Get();
    if (itemType == ItemType::Stocking) popup->ShowReward("", true, "+ 200");
    else if (itemType == ItemType::Coin) popup->ShowReward("", true, name ? name->text : "");
    else popup->ShowReward(fullImageArt, false, name ? name->text : "");
}

GUI_FragmentXmas* GUI_FragmentXmas::Create(engine::Transform* parent) {
    GameObject* root = SeasonPassRow::FromTemplate("FragmentXmas", parent);
    if (!root) return nullptr;
    engine::ui::TemplateRefs refs(root);
    auto* text = refs.Get<engine::ui::Text>("fragmentText");
    GameObject* green = refs.Find("circleGreen");
    // References are resolved before the component is added, so a broken template is destroyed
    // whole and the caller gets null.
    if (!refs.Check()) {
        engine::log::Error("{}", refs.error());
        engine::DestroyImmediate(root);
        return nullptr;
    }
    auto* marker = root->AddComponent<GUI_FragmentXmas>();
    marker->fragmentText = text;
    marker->circleGreen = green;
    return marker;
}

void GUI_FragmentXmas::Update() {
    XmasEventInfo* x = xmas_pass::Pass();
    // Polled per frame so the circle follows the total: with curFragment 50 it stays unlit at 49
    // and lights at 50. Nothing here turns it off again.
    if (x && x->fragmentTotal >= curFragment) SetActive(circleGreen.Get(), true);
}
