/*
 * Gives the Mid-Autumn closing gift: the pass's fish, blades and trails plus a sum of coins, shown
 * as cards that come out of a gift box. Show grants and builds the cards while they are still
 * hidden, then waits for a tap on the box or a timer. Either one leads to OpenGiftBox, whose
 * animation calls TurnOnItemParent through openItem to reveal the grid and spread the cards. The
 * reward is therefore already in the record before the box opens, and closing early loses nothing.
 */
#include "live/midautumn/EndMidAutumn.h"

#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIWidgets.h"
#include "framework/services/LocalizedText.h"
#include "game/hud/ActionAnimGiftBox.h"
#include "live/events/EventRewardKit.h"
#include "meta/popups/PopupKit.h"
#include "meta/shop/GUI_ItemCard.h"

namespace {
using Kit = EventRewardKit;
}

void EndMidAutumn::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    content = refs.Find("content");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    auto* box = refs.Get<engine::ui::Button>("giftBox");
    // Must come before the lines below, which use box and close without a null test; a template
    // lacking a part ends here with an exception.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    giftBox = box->gameObject();
    callBackAnimUnlock = giftBox->AddComponent<ActionAnimGiftBox>();
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    box->onClick.Add(engine::Delegate<void()>::Keyed(this, "OpenGift", [this] { OpenGiftBox(); }));
    LocalizedText::BindAll(*gameObject());
}

bool EndMidAutumn::Show(const GUIParams& parameters) {
    // Runs before the timer starts, so the cards and the openItem handler are ready whenever the
    // box opens.
    UnlockItem();
    PopupKit::SetActive(giftBox, true);
    // A repeated Show drops the earlier timer, which would otherwise open the box too soon.
    CancelInvoke("OpenGift");
    Invoke("OpenGift", kOpenDelay, [this] { OpenGiftBox(); });
    return GUIBase::Show(parameters);
}

void EndMidAutumn::OpenGiftBox() {
    CancelInvoke("OpenGift");
    engine::GameObject* box = giftBox.Get();
    // A tap and the timer can both arrive here; the first hides the box, so the second finds it
    // inactive and the animation runs once.
    if (!box || !box->activeSelf()) return;
    box->SetActive(false);
    if (ActionAnimGiftBox* anim = callBackAnimUnlock.Get()) anim->ContinueOpenGift();
}

void EndMidAutumn::UnlockItem() {
    UserDataService* d = Kit::Data();
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    // isGranted limits this object to one grant; later shows only rebuild the cards from the kept
    // lists. Without the service or the config the flag stays false, so a later Show tries again.
    if (!isGranted && d && cfg) {
        isGranted = true;
        fishList.clear();
        bladeList.clear();
        trailList.clear();
        UserData& u = *d->userData;
        for (const MidAutumnEventItemData& row : cfg->FishDataConfig.MidAutumnItemDatas) {
            const std::string& id = row.Id;
            switch (row.requireUnlock.ItemType) {
                case ItemType::Fish:
                    // The list takes the item even when the player already owns it, so the cards
                    // show the whole set while only missing items are unlocked. An id found in two
                    // rows gets one card.
                    if (!Kit::Contains(fishList, id)) fishList.push_back(id);
                    if (!d->IsFishUnlocked(id)) d->UnlockFish(id, true);
                    break;
                case ItemType::Blade:
                    if (!Kit::Contains(bladeList, id)) bladeList.push_back(id);
                    if (!d->IsBladeUnlocked(id)) d->UnlockBlade(id, true);
                    break;
                case ItemType::Trail:
                    if (!Kit::Contains(trailList, id)) trailList.push_back(id);
                    if (!d->IsTrailUnlocked(id)) d->UnlockTrail(id, true);
                    break;
                // Rows of other types are passed over; the coins come as the single sum coinAdd
                // below.
                default: break;
            }
        }
        d->PlusCoinBalance(coinAdd);
        // The gift's flag is saved with its coins, so a restart cannot give it again.
        u.midAutumn.isShowGiftEndMidAutumn = true;
        d->Save(true);
        MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    }
    PlaceCards();
    if (engine::GameObject* c = content.Get()) c->SetActive(false);
    if (ActionAnimGiftBox* anim = callBackAnimUnlock.Get()) {
        // UnlockItem runs on each Show, so the old handler is cleared first; otherwise a second
        // showing would reveal and spread the cards twice.
        anim->openItem.Clear();
        anim->openItem += ENGINE_DELEGATE(void(), this, TurnOnItemParent);
    }
}

void EndMidAutumn::PlaceCards() {
    engine::GameObject* grid = content.Get();
    if (!grid) return;
    // The children are copied out first, since destroying them at once would alter the list being
    // walked.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* c : grid->transform().children()) old.push_back(c->gameObject());
    for (engine::GameObject* g : old) engine::DestroyImmediate(g);
    countItemParentGrid = 0;
    auto cards = [&](const std::vector<std::string>& ids, ItemKind kind) {
        // The index starts again at 0 for each kind, and a card that could not be created uses up
        // no index.
        int index = 0;
        for (const std::string& id : ids) {
            GUI_ItemCard* card = GUI_ItemCard::Create(kind, &grid->transform());
            if (!card) continue;
            card->Init(id, index++, nullptr);
            // A gift card shows the item alone: no price or lock panel.
            for (auto& lock : card->listLock) PopupKit::SetActive(lock, false);
            ++countItemParentGrid;
        }
    };
    cards(fishList, ItemKind::Fish);
    cards(bladeList, ItemKind::Blade);
    cards(trailList, ItemKind::Trail);
    engine::Transform* parent = &grid->transform();
    GUIWidgets::MakePanel(parent, "GUI_BagCoinItem", {0, 0}, {260, 300}, GUIWidgets::Ocean(), GUIWidgets::Navy(), 30);
    // Relies on MakePanel having added the panel as the last child, so nothing may be added to the
    // grid between these two lines.
    engine::Transform* coin = parent->children().back();
    Kit::Draw(GUIWidgets::MakeRect(coin, "coinIcon", {0, 40}, {140, 140})->gameObject(), "coin:#F4D03F");
    GUIWidgets::MakeLabel(coin, "txtValue", {0, -90}, {240, 80}, "+" + std::to_string(coinAdd), 48, GUIWidgets::Gold());
    // The coin card counts too: 2 fish, 1 blade and 1 trail give 5.
    ++countItemParentGrid;
}

void EndMidAutumn::TurnOnItemParent() {
    if (engine::GameObject* c = content.Get()) c->SetActive(true);
    arangeSpacing = 100;
    // The negative start spacing lays the cards over one another; they then spread to a gap of 100
    // in 0.08 seconds.
    StartCoroutine(ChangeSpacingOverTime(-325, 100, 0.08f));
}

// Moves the spacing in a straight line over time: from -325 to 100 in 0.08 seconds, it stands at
// -112.5 after 0.04. A duration of zero skips the loop and sets the end value at once.
engine::Routine EndMidAutumn::ChangeSpacingOverTime(float startSpacing, float endSpacing, float duration) {
    float elapsed = 0;
    engine::GameObject* grid = content.Get();
    auto* layout = grid ? grid->GetComponent<engine::ui::GridLayoutGroup>() : nullptr;
    engine::Ref<engine::ui::GridLayoutGroup> kept = layout;
    while (elapsed < duration) {
        // The Ref is asked again on each frame because the grid may be destroyed while the routine
        // waits.
        if (auto* l = kept.Get()) l->spacing.x = startSpacing + (endSpacing - startSpacing) * (elapsed / duration);
        auto frame = engine::NextFrame();
        co_await frame;
        elapsed += engine::Time::deltaTime();
    }
    // The loop stops once the time is up, without having drawn the final value, so it is set
    // exactly here.
    if (auto* l = kept.Get()) l->spacing.x = endSpacing;
    // The count made by PlaceCards thus lasts only until the spread ends.
    countItemParentGrid = 0;
}

void EndMidAutumn::OnClickClose() {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_EndMidAutumnHandler);
}
