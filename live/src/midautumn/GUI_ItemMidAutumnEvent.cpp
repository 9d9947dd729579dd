/*
 * Draws one reward row of the Mid-Autumn pass and pays it out when its claim button is pressed.
 * Init copies the row's requirement into fields, ReloadObject turns them into art and a name, and
 * the button look (locked, claimable or owned) is derived from the player's midAutumn record. That
 * record decides whether a claim is honoured: the click handler reads its level and lists again
 * and does not rely on what the button shows. The fragment marker defined below lights its circle
 * once the player's fragment total reaches the marker's threshold.
 */
#include "live/midautumn/GUI_ItemMidAutumnEvent.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/events/EventRewardKit.h"
#include "live/midautumn/MidAutumnTicketPopup.h"
#include "meta/shop/TemplateCard.h"

namespace {
using Kit = EventRewardKit;

void SetOn(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// A null template root gives null instead of a component, so callers of Create have to test what
// they get back.
template <class C>
C* Attach(engine::GameObject* root) {
    return root ? template_card::Bind(root->AddComponent<C>()) : nullptr;
}

// The pointer leads into the live player record, so a write through it changes what the next save
// stores. It is null while there is no data service.
MidAutumnEventInfo* Pass() {
    UserDataService* d = Kit::Data();
    return d ? &d->userData->midAutumn : nullptr;
}
}  // namespace

GUI_ItemMidAutumnEvent* GUI_ItemMidAutumnEvent::Create(engine::Transform* parent) {
    return Attach<GUI_ItemMidAutumnEvent>(FromTemplate("ItemMidAutumnEvent", parent));
}

void GUI_ItemMidAutumnEvent::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    engine::ui::Button* claim = BindRowRefs(refs);
    // Checked before claim is dereferenced, so a template that lacks a needed part stops here with
    // the message refs collected.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnClaim = claim->gameObject();
    claim->onClick.Add(ENGINE_DELEGATE(void(), this, OnButtonClaimClicked));
    LocalizedText::BindAll(*gameObject());
}

// The fields must be filled before ReloadObject runs, because it reads itemType, ID and bonusCoin
// to choose the picture and name.
void GUI_ItemMidAutumnEvent::Init(const std::string& id, const MidAutumnEventRequire& require) {
    ID = id;
    mItemData = require;
    totalFragment = require.fragmentTotal;
    unlockType = require.UnlockBy;
    itemType = require.ItemType;
    bonusCoin = require.BonusCoin;
    level = require.level;
    ReloadObject();
}

// Puts the name, picture and coin image back to a common starting state before the switch, so a
// row that is initialised again keeps nothing from its former type. It turns content off for None
// but not on for the others; CheckItem does that.
void GUI_ItemMidAutumnEvent::ReloadObject() {
    engine::ui::Text* name = TxtItemName.Get();
    if (name) name->gameObject()->SetActive(true);
    SetOn(FullImage, true);
    SetOn(coinImage, false);
    Kit::EnableLocalised(name, true);
    // Stays empty for coin rows. OnButtonClaimClicked later passes it to the reward popup together
    // with a flag that says whether the reward is coins.
    picture.clear();
    engine::GameObject* full = FullImage.Get();
    switch (itemType) {
        case ItemType::None:
            SetOn(content, false);
            SetOn(FullImage, false);
            if (name) name->gameObject()->SetActive(false);
            break;
        case ItemType::Fish:
        case ItemType::Blade:
        case ItemType::Trail: {
            picture = Kit::ItemArt(itemType, ID);
            Kit::Draw(full, picture);
            if (full) {
                full->transform().SetLocalScale({1, 1, 1});
                // Trail art sits 10 units further left than fish and blade art: x is -13 against
                // -3, with y at 50 for all three.
                full->transform().SetLocalPosition({itemType == ItemType::Trail ? -13.0f : -3.0f, 50, 0});
            }
            Kit::ShowName(name, Kit::NameKey(itemType, ID));
            break;
        }
        case ItemType::Coin:
            SetOn(FullImage, false);
            SetOn(coinImage, true);
            // A bonusCoin of 100 is shown as "+100".
            Kit::ShowPlain(name, "+" + std::to_string(bonusCoin));
            break;
        default: break;
    }
}

// Turns one look into the three flags of the other overload: Claimable becomes false, true, false.
// Unchanged and Hidden return early, since they would otherwise become three false flags.
void GUI_ItemMidAutumnEvent::SetLook(Look look) {
    if (look == Look::Unchanged || look == Look::Hidden) return;
    SetLook(look == Look::Locked, look == Look::Claimable, look == Look::Owned);
}

// Reads the look back from which objects are active. Owned is tested first, then claimable, then
// locked, so the furthest state wins if more than one object is on.
GUI_ItemMidAutumnEvent::Look GUI_ItemMidAutumnEvent::Shown() const {
    if (itemType == ItemType::None) return Look::Hidden;
    auto on = [](const engine::Ref<engine::GameObject>& g) { return g.Get() && g->activeSelf(); };
    if (on(btnOwned)) return Look::Owned;
    if (on(btnClaim)) return Look::Claimable;
    if (on(btnLock)) return Look::Locked;
    return Look::Unchanged;
}

void GUI_ItemMidAutumnEvent::CheckButton() {
    MidAutumnEventInfo* m = Pass();
    if (m) ShowLockState(m->curLevel, m->listCanUnlockItem, m->listUnlockedItem);
}

void GUI_ItemMidAutumnEvent::CheckItem() {
    if (itemType != ItemType::None) SetOn(content, true);
    MidAutumnEventInfo* m = Pass();
    if (!m || m->curLevel < level) return;
    // A ticket row opens when the ticket is bought and the level is reached; the level test above
    // is inclusive, so a level 5 row passes at curLevel 5. Testing the list first keeps the ID in
    // it once, and also means a row already listed gets no new look here.
    if (unlockType == UnlockType::BuyAPIEvent && m->isBuyTicket && !Kit::Contains(m->listCanUnlockItem, ID)) {
        m->listCanUnlockItem.push_back(ID);
        SetLook(Kit::Contains(m->listUnlockedItem, ID) ? Look::Owned : Look::Claimable);
    }
}

void GUI_ItemMidAutumnEvent::OnButtonClaimClicked() {
    UserDataService* d = Kit::Data();
    if (!d) return;
    MidAutumnEventInfo& m = d->userData->midAutumn;
    // A row grants once: a second click, or one on a stale look, finds it owned or unlisted.
    if (Kit::Contains(m.listUnlockedItem, ID)) {
        engine::log::Warn("GUI_ItemMidAutumnEvent: {} is already claimed", ID);
        SetLook(Look::Owned);
        return;
    }
    if (m.curLevel < level || !Kit::Contains(m.listCanUnlockItem, ID)) {
        engine::log::Warn("GUI_ItemMidAutumnEvent: {} is not claimable", ID);
        return;
    }
    // Recorded before the grant, so whichever save comes first carries both.
    m.listUnlockedItem.push_back(ID);
    if (itemType == ItemType::Coin) {
        Kit::GrantCoins(bonusCoin);
    } else {
        Kit::UnlockAndSelect(itemType, ID);
    }
    SetLook(Look::Owned);
    if (GUIManagerBase* gui = GUIManagerBase::instance()) {
        gui->ShowGUI(GUIName::GUI_MidAutumnTicketPopupHandler, {});
        // ShowReward has to follow ShowGUI, because the popup's Show switches to the offer panel
        // and would hide a reward panel set earlier.
        if (auto* popup = gui->GetGUI<MidAutumnTicketPopup>(GUIName::GUI_MidAutumnTicketPopupHandler)) {
            engine::ui::Text* name = TxtItemName.Get();
            popup->ShowReward(itemType == ItemType::Coin, picture, name ? name->text : std::string());
        }
    }
    // Outside the popup block, so the claim is saved even when there is no GUI manager to show it.
    d->Save(true);
}

GUI_FragmentMidAutumn* GUI_FragmentMidAutumn::Create(engine::Transform* parent) {
    return Attach<GUI_FragmentMidAutumn>(SeasonPassRow::FromTemplate("FragmentMidAutumn", parent));
}

void GUI_FragmentMidAutumn::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    fragmentText = refs.Get<engine::ui::Text>("fragmentText");
    circleGreen = refs.Find("circleGreen");
    if (!refs.Check()) throw std::runtime_error(refs.error());
}

// The threshold is inclusive: a curFragment of 30 lights the circle at a total of 30. Nothing here
// turns the circle off again.
void GUI_FragmentMidAutumn::Update() {
    MidAutumnEventInfo* m = Pass();
    if (m && m->fragmentTotal >= curFragment) SetOn(circleGreen, true);
}
