/*
 * Guides the player from the result screen into the shop to buy one fish, laying its own copies of
 * buttons and cards over the real ones. Show grants the coins and stages step 1, OnClickBtnShop
 * opens the shop and starts the IntoShop routine, and Step3 moves on to the last hint and allows
 * leaving. Elements of other screens are looked up by name when needed, so a placement is skipped
 * while its screen is not shown.
 */
#include "meta/tutorials/TutorialCoin.h"

#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/gui/ShopScreenData.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/PopupKit.h"
#include "meta/popups/TextFormat.h"

namespace {
// Null both without a manager and while the screen is not showing, so callers need a single test.
GUIBase* ShownView(int id) {
    GUIManagerBase* gui = GUIManagerBase::instance();
    return gui && gui->IsShowed(id) ? gui->GetGUI<GUIBase>(id) : nullptr;
}

// An element of a shown screen by name, or nothing.
engine::GameObject* OnScreen(int id, const char* name) {
    GUIBase* view = ShownView(id);
    return view ? engine::ui::TemplateRefs::FindByName(view->gameObject(), name) : nullptr;
}

// Puts go where `over` is drawn, at its scale.
void PlaceOver(engine::GameObject* go, engine::GameObject* over) {
    if (!go || !over) return;
    go->transform().SetPosition(over->transform().position());
    go->transform().SetLocalScale(over->transform().localScale());
}

// While the guide points into the shop, its dim backdrop and pictures let clicks through to
// the shop's own card (the purchase is the step); elsewhere the guide takes them.
void LetClicksThrough(engine::GameObject* view, bool through) {
    if (!view) return;
    for (const char* name : {"Backdrop", "content"})
        if (engine::GameObject* part = engine::ui::TemplateRefs::FindByName(view, name)) {
            auto* group = part->GetComponent<engine::ui::CanvasGroup>();
            // The group is added on the first call and found again later, so repeated toggles do
            // not stack components.
            if (!group) group = part->AddComponent<engine::ui::CanvasGroup>();
            group->blocksRaycasts = !through;
        }
}

int FishIndexInShop(const std::string& id) {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!cfg) return 0;
    const auto& fish = cfg->FishDataConfig.FishDatas;
    for (int i = 0; i < static_cast<int>(fish.size()); ++i)
        if (fish[i].Id == id) return i;
    return 0;
}
}  // namespace

// The gift equals the fish's coin price, so one gift covers one purchase: a coin-unlocked fish
// priced 300 gives 300. A missing config or fish, another unlock type, or a price of zero or less
// falls back to kCoinGift.
int TutorialCoin::CoinGift() {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    const FishData* fish = cfg ? cfg->FishDataConfig.GetFishShopById(kFishId) : nullptr;
    if (fish && fish->ShopData && fish->ShopData->UnlockType == FishUnlockType::Coin &&
        fish->ShopData->ValueRequireUnlock > 0)
        return fish->ShopData->ValueRequireUnlock;
    return kCoinGift;
}

void TutorialCoin::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    auto* shop = refs.Get<engine::ui::Button>("btnShop");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    coinBar = refs.Find("coinBar");
    handShop = refs.Find("handShop");
    fishItem = refs.Find("fishItem");
    step1 = refs.Find("step1");
    step2 = refs.Find("step2");
    content = refs.Find("content");
    toggleGroup = refs.Find("toggleGroup");
    textStep2 = refs.Find("textStep2");
    textStep3 = refs.Find("textStep3");
    txtFishName = refs.Get<engine::ui::Text>("txtFishName");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnShop = shop->gameObject();
    shop->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBtnShop));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool TutorialCoin::Show(const GUIParams& parameters) {
    // Coins are granted only when the guide opens over the result screen; opened elsewhere, it
    // runs without a gift.
    if (ShownView(GUIName::GUI_EndGameV2Handler)) {
        UserDataService* d = UserDataService::TryInstance();
        if (d && d->UserData()) d->PlusCoinBalance(CoinGift());
        if (MessageBus::TryInstance()) MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    }
    isDoneStep3 = false;
    // Undoes what an earlier run may have left, since IntoShop turns raycast blocking off on these
    // same objects.
    LetClicksThrough(gameObject(), false);
    if (engine::GameObject* go = engine::ui::TemplateRefs::FindByName(gameObject(), "txtStep1"))
        if (auto* t = go->GetComponent<engine::ui::Text>())
            SetLocalizedText(*t, "ID_GUI_TUTORIAL_COIN_1", {std::to_string(CoinGift())});
    PopupKit::SetActive(step1, true);
    PopupKit::SetActive(step2, false);
    PopupKit::SetActive(btnShop, true);
    PopupKit::SetActive(handShop, true);
    PopupKit::SetActive(textStep2, true);
    PopupKit::SetActive(textStep3, false);
    // The real shop button is hidden and the guide's own takes its position and scale.
    // OnClickBtnShop shows the real one again.
    if (engine::GameObject* resultShop = OnScreen(GUIName::GUI_EndGameV2Handler, "btnShop")) {
        resultShop->SetActive(false);
        PlaceOver(btnShop.Get(), resultShop);
    }
    PopupKit::SetActive(coinBar, false);
    PopupKit::SetActive(fishItem, false);
    PopupKit::SetActive(toggleGroup, false);
    return GUIBase::Show(parameters);
}

void TutorialCoin::OnClickBtnShop() {
    ShopScreenData shopData;
    shopData.ShopIndex = 0;
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_ShopHandler, {shopData});
    PopupKit::SetActive(step1, false);
    if (engine::GameObject* resultShop = OnScreen(GUIName::GUI_EndGameV2Handler, "btnShop")) resultShop->SetActive(true);
    // The guide's button stays active during the first wait, so a second press restarts the
    // sequence instead of running two over the same elements.
    intoShopCo_.Stop();
    intoShopCo_ = StartCoroutine(IntoShop());
}

// Three stages, each kStepDelay after the one before: swap step 1 for step 2, line up with the
// shop, then place the fish card. With a delay of 0.5 s they would fall at 0.5, 1.0 and 1.5 s.
engine::Routine TutorialCoin::IntoShop() {
    co_await engine::WaitForSeconds(kStepDelay);
    PopupKit::SetActive(btnShop, false);
    PopupKit::SetActive(handShop, false);
    PopupKit::SetActive(coinBar, true);
    PopupKit::SetActive(step2, true);
    // Clicks pass through only if the shop is really shown by now; otherwise the guide keeps
    // taking them.
    if (ShownView(GUIName::GUI_ShopHandler)) LetClicksThrough(gameObject(), true);

    co_await engine::WaitForSeconds(kStepDelay);
    PlaceOver(coinBar.Get(), OnScreen(GUIName::GUI_ShopHandler, "coinBar"));
    fishIndex = FishIndexInShop(kFishId);
    engine::log::Info("find the fish{}", fishIndex);
    if (engine::GameObject* shopContent = OnScreen(GUIName::GUI_ShopHandler, "content"))
        if (engine::GameObject* own = content.Get()) {
            engine::Vector3 p = own->transform().localPosition();
            // Only the height follows the shop's list; x and z stay the guide's own.
            p.y = shopContent->transform().localPosition().y;
            own->transform().SetLocalPosition(p);
        }
    if (engine::ui::Text* t = txtFishName.Get()) t->SetText(kFishId);
    PopupKit::SetActive(fishItem, true);

    co_await engine::WaitForSeconds(kStepDelay);
    // The card is found by object name, which must equal the fish id. Without a match the item
    // stays where it was.
    if (engine::GameObject* card = OnScreen(GUIName::GUI_ShopHandler, kFishId))
        if (engine::GameObject* item = fishItem.Get()) {
            item->transform().SetPosition(card->transform().position());
            item->transform().SetLocalScale(card->transform().localScale());
        }
}

// Ends the purchase step: the guide takes clicks again, and isDoneStep3 lifts the refusal in
// OnClickClose.
void TutorialCoin::Step3() {
    PlaceOver(toggleGroup.Get(), OnScreen(GUIName::GUI_ShopHandler, "toggleGroup"));
    PopupKit::SetActive(textStep2, false);
    PopupKit::SetActive(textStep3, true);
    PopupKit::SetActive(toggleGroup, true);
    PopupKit::SetActive(fishItem, false);
    PopupKit::SetActive(coinBar, false);
    LetClicksThrough(gameObject(), false);
    isDoneStep3 = true;
}

void TutorialCoin::OnClickClose() {
    // Until the shop screen is built there is no card to buy the fish with: the player may leave.
    const bool shopBuilt = GUIScreens::Find(GUIName::GUI_ShopHandler) != nullptr;
    // With the shop built and step 3 pending the press is ignored; once Step3 has run, or while no
    // shop exists, it hides the guide.
    if (!isDoneStep3 && shopBuilt) return;
    PopupKit::HideScreen(GUIName::GUI_TutorialCoinHandler);
}

// The back key obeys the same rule as the close button, so it cannot skip the purchase step.
void TutorialCoin::OnBackKeyAndroid() { OnClickClose(); }
