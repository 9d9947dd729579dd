/*
 * Drives the shop's pack cards, which are paid for by watching reward videos. Create builds a
 * card, BindRefs wires its button, and Init draws its state from the stored view counts and the
 * pack's configuration. A click shows an ad, the finished ad raises the count and may hand the
 * product to IAPManager, and Init runs again to redraw. Ad and purchase callbacks hold a tested
 * reference, so they do nothing if the card has gone. Two small reward widgets follow at the end.
 */
#include "meta/shop/GUI_IAPItem.h"

#include <algorithm>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/Utils.h"
#include "meta/shop/BuyIAPSuccessPopupData.h"
#include "meta/shop/PriceTag.h"
#include "meta/shop/ShopScreen.h"
#include "meta/shop/TemplateCard.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/grants/IAPManager.h"
#include "sdk/stats/YtAnalysis.h"

namespace {
using user_record::loaded::Service;
// The result may be null, so callers treat a missing pack as one with no amounts and no required
// views.
const ::PackageIAP* FindPack(const std::string& id) {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    return cfg ? cfg->GameShopConfig.GetPackageIAP(id) : nullptr;
}
// Finds the counter for a product, adding it at 0 on first use. The reference points into the
// table itself, so it must not be kept past a later insertion.
int& AdCountOf(UserData& u, const std::string& id) {
    CountTable& t = u.UserShopAdDic();
    for (auto& [key, n] : t)
        if (key == id) return n;
    t.emplace_back(id, 0);
    return t.back().second;
}
void Gui(int id, bool show) {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) show ? gui->ShowGUI(id) : gui->HideGUI(id);
}
// Replaces the first {0} and the first {1}, and leaves out a number whose placeholder the pattern
// lacks. "{0}/{1}" with 1 and 3 gives "1/3".
std::string Format2(const std::string& pattern, int a, int b) {
    std::string s = pattern;
    if (size_t p = s.find("{0}"); p != std::string::npos) s.replace(p, 3, std::to_string(a));
    if (size_t p = s.find("{1}"); p != std::string::npos) s.replace(p, 3, std::to_string(b));
    return s;
}
}  // namespace

GUI_IAPItem* GUI_IAPItem::Create(const std::string& productId, engine::Transform* parent) {
    static const GUIScreenDesc desc = GUIScreens::FromTemplateFile("ShopPackCard");
    engine::GameObject* root = template_card::Build(desc, parent);
    if (!root) return nullptr;
    root->SetName(productId);
    GUI_IAPItem* card = productId == "com.kelvane.noads" ? root->AddComponent<GUI_IAPNoAdsItem>()
                                                         : root->AddComponent<GUI_IAPItem>();
    // The id has to be set before binding, because BindRefs builds the pack name and text key from
    // it.
    card->productId = productId;
    return template_card::Bind(card);
}

void GUI_IAPItem::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    btnInteractBuy = refs.Get<engine::ui::Button>("btnInteractBuy");
    Timeout = refs.Get<engine::ui::Text>("Timeout");
    PriceText = refs.Get<engine::ui::Text>("PriceText");
    txtPackName = refs.Get<engine::ui::Text>("txtPackName");
    imgTile = refs.Find("imgTile");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnInteractBuy->onClick.Add(engine::Delegate<void()>::Keyed(this, "OnClickBuy", [this] {
        if (IsCoinOrDiamondCard())
            OnClickBuyGold();
        else
            OnClickBuy();
    }));
    // The 12 characters cut off must equal the length of kPrefix, so changing the prefix means
    // changing this number. An id that ends in 2000gold after the prefix leads to the key
    // ID_SHOP_PACK_2000gold; an id without the prefix is used whole.
    const std::string key = productId.rfind(IAPManager::kPrefix, 0) == 0 ? productId.substr(12) : productId;
    txtPackName->SetText(key);
    LocalizedText::BindAll(*gameObject());
    // The bare key set above stays visible if the label has no LocalizedText component.
    if (auto* lt = txtPackName->gameObject()->GetComponent<LocalizedText>()) lt->SetKey("ID_SHOP_PACK_" + key);
}

// Decides which of the two click paths the card takes. A consumable pack qualifies by its coin or
// diamond amount, or by the word diamond in its id when both amounts are 0.
bool GUI_IAPItem::IsCoinOrDiamondCard() const {
    const ::PackageIAP* pack = FindPack(productId);
    return pack && pack->Type == ProductType::Consumable && (pack->AddCoin > 0 || pack->AddDiamond > 0 ||
                                                             productId.find("diamond") != std::string::npos);
}

// Reads the count without adding an entry, unlike AdCountOf, so drawing a card never changes the
// saved table.
int GUI_IAPItem::Watched() const {
    UserDataService* d = Service();
    if (!d) return 0;
    for (const auto& [key, n] : d->UserData()->UserShopAdDic())
        if (key == productId) return n;
    return 0;
}

int GUI_IAPItem::Needed() const {
    const ::PackageIAP* pack = FindPack(productId);
    return pack ? pack->AdCount : 0;
}

// Can be called repeatedly: the ad handlers call it after each counted view, and everything shown
// is worked out afresh from the stored counts.
void GUI_IAPItem::Init(ShopScreen* screen) {
    shopScreen = screen;
    const auto& expire = IAPManager::IAPExpireConfig();
    float height = 100;
    if (expire.count(PackageIAP())) {
        // A pack already past its end is held at 0, which leaves the countdown stopped although
        // its text is still shown.
        timeoutLeft = std::max(0.0, IAPManager::GetTimeLeftPack(PackageIAP()));
        isActiveTimeout = timeoutLeft > 0;
        RefreshCountdown();
        if (engine::ui::Text* t = Timeout.Get()) t->gameObject()->SetActive(true);
        height = 175;
    } else if (engine::ui::Text* t = Timeout.Get()) {
        t->gameObject()->SetActive(false);
    }
    if (engine::GameObject* tile = imgTile.Get())
        if (auto* rt = engine::ui::RectTransform::Of(tile)) rt->SetSizeDelta({542, height});
    const int watched = Watched(), needed = Needed();
    // Coin and diamond cards stay clickable whatever the count. Another pack that needs 3 views is
    // clickable at 2 and locked at 3, and an unknown pack needs 0 and so is locked from the start.
    if (engine::ui::Button* b = btnInteractBuy.Get()) b->SetInteractable(IsCoinOrDiamondCard() || watched < needed);
    const ::PackageIAP* pack = FindPack(productId);
    // What the pack is worth at the store; hidden for a product the store lists no price for.
    if (engine::GameObject* tag = engine::ui::TemplateRefs::FindByName(gameObject(), "PriceTag")) {
        const std::string worth = price_tag::WorthText(productId);
        tag->SetActive(!worth.empty());
        if (auto* label = tag->GetComponentInChildren<engine::ui::Text>(true))
            StorePriceText::Attach(label->gameObject(), productId, true);
    }
    if (engine::ui::Text* t = PriceText.Get()) {
        // Packs that are not consumable show plain progress such as "1/3" and no amount.
        // Consumables, and products without a pack, use the localized daily count.
        if (pack && pack->Type != ProductType::Consumable) {
            t->SetText(Format2("{0}/{1}", watched, needed));
            if (engine::GameObject* gold = engine::ui::TemplateRefs::FindByName(gameObject(), "GoldValue"))
                gold->SetActive(false);
        } else {
            t->SetText(Format2(LocalizedManager::GetText("ID_SHOP_TODAY_COUNT"), watched, needed));
            // What one claim gives, under the icon.
            if (engine::GameObject* gold = engine::ui::TemplateRefs::FindByName(gameObject(), "GoldValue"))
                if (auto* label = gold->GetComponentInChildren<engine::ui::Text>(true)) {
                    // Coins take precedence: 2000 coins give "+2000", no coins but 50 diamonds
                    // give "+50", and neither gives an empty label.
                    const int amount = pack ? (pack->AddCoin > 0 ? pack->AddCoin : pack->AddDiamond) : 0;
                    label->SetText(amount > 0 ? "+" + std::to_string(amount) : std::string());
                }
        }
    }
}

void GUI_IAPItem::RefreshCountdown() {
    if (engine::ui::Text* t = Timeout.Get()) t->SetText(Utils::CalTime(timeoutLeft));
}

// Counts down by frame time and hides the whole card when time runs out. The flag is cleared
// first, so a card shown again does not resume an expired countdown.
void GUI_IAPItem::Update() {
    if (!isActiveTimeout) return;
    timeoutLeft -= engine::Time::deltaTime();
    RefreshCountdown();
    if (timeoutLeft <= 0) {
        isActiveTimeout = false;
        gameObject()->SetActive(false);
    }
}

void GUI_IAPItem::ShowRewardAd(std::function<void()> successElse) {
    QmAdsManager* ads = QmAdsManager::Instance();
    if (!ads) return;
    engine::Ref<GUI_IAPItem> self = this;
    ads->ShowRewardedVideoAd("box_mfzs", [self, successElse] {
        if (GUI_IAPItem* c = self.Get()) c->OnVideoWatched(successElse);
    });
}

void GUI_IAPItem::OnVideoWatched(const std::function<void()>& successElse) {
    UserDataService* d = Service();
    if (!d) return;
    int& count = AdCountOf(*d->UserData(), productId);
    ++count;
    const int watched = count;
    // Equality, not "at least", makes the product be claimed once: with 3 needed, the third view
    // triggers it and a fourth does not.
    if (watched == Needed()) {
        engine::Ref<GUI_IAPItem> self = this;
        if (IAPManager* iap = IAPManager::Instance())
            iap->BuyProduct(
                productId,
                [self](const std::string& id) {
                    if (GUI_IAPItem* c = self.Get()) c->OnPurchasedSuccess(id);
                },
                [self](const std::string& id, const std::string& why) {
                    if (GUI_IAPItem* c = self.Get()) c->OnPurchasedFail(id, why);
                });
    }
    d->SaveUserShopAdData();
    // The optional follow-up runs after the count is saved, so it finds the new value stored.
    if (successElse) successElse();
    Gui(GUIName::GUI_LoadingAdsHandler, false);
    QmEventMgr::Action(QMClient::QMMessage::PackageUpdate{true});
    Init(shopScreen.Get());
}

void GUI_IAPItem::OnClickBuy() {
    Gui(GUIName::GUI_LoadingAdsHandler, true);
    ShowRewardAd(nullptr);
}

// Unlike OnClickBuy, this path has no view target: each finished video claims the product once.
void GUI_IAPItem::OnClickBuyGold() {
    Gui(GUIName::GUI_LoadingAdsHandler, true);
    QmAdsManager* ads = QmAdsManager::Instance();
    if (!ads) return;
    engine::Ref<GUI_IAPItem> self = this;
    ads->ShowRewardedVideoAd(productId == "com.kelvane.2000gold" ? "level_fail_mfzs" : "level_win_mfzs", [self] {
        if (GUI_IAPItem* c = self.Get()) c->OnGoldVideoWatched();
    });
}

void GUI_IAPItem::OnGoldVideoWatched() {
    UserDataService* d = Service();
    if (!d) return;
    ++AdCountOf(*d->UserData(), productId);
    engine::Ref<GUI_IAPItem> self = this;
    if (IAPManager* iap = IAPManager::Instance())
        iap->BuyProduct(productId, [self](const std::string& id) {
            if (GUI_IAPItem* c = self.Get()) c->OnPurchasedSuccess(id);
        });
    QmEventMgr::Action(QMClient::QMMessage::PackageUpdate{false});
    const bool coin = productId == "com.kelvane.2000gold";
    // Besides the count per product, a running total is kept for coins and one for diamonds, and
    // the new total goes out with the analytics event.
    int& n = coin ? d->UserData()->CoinAdCount : d->UserData()->DiamondAdCount;
    ++n;
    YtAnalysis::OnTjCustom("self_get", coin ? "coin" : "diamond", std::to_string(n));
    d->SaveUserShopAdData();
    Init(shopScreen.Get());
}

void GUI_IAPItem::OnPurchasedSuccess(const std::string& id) {
    if (id == productId) {
        Gui(GUIName::GUI_LoadingAdsHandler, false);
        MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, id));
        // Success and failure both refresh the shop through OnFinishTransistion, a tenth of a
        // second later.
        Invoke("OnFinishTransistion", 0.1f, [this] { OnFinishTransistion(); });
    }
    // Tested apart from the card's own id, so the Christmas receipt can appear in addition to the
    // steps above.
    if (id == "com.kelvane.discounthellochristmas") {
        Gui(GUIName::GUI_ChristmasHappyPopupHandler, false);
        BuyIAPSuccessPopupData receipt;
        receipt.isClaimIAPPackage = true;
        receipt.productIAP_ID = id;
        if (GUIManagerBase* gui = GUIManagerBase::instance())
            gui->ShowGUI(GUIName::GUI_BuyIAPSuccessPopupHandler, {receipt});
    }
}

void GUI_IAPItem::OnPurchasedFail(const std::string& id, const std::string& reason) {
    // Failures of other products are ignored. For its own product the card unlocks the button so
    // the player can try again.
    if (id != productId) return;
    engine::log::Error("GUI_IAPItem: {} failed: {}", id, reason);
    if (engine::ui::Button* b = btnInteractBuy.Get()) b->SetInteractable(true);
    Gui(GUIName::GUI_LoadingAdsHandler, false);
    Invoke("OnFinishTransistion", 0.1f, [this] { OnFinishTransistion(); });
}

void GUI_IAPItem::OnFinishTransistion() {
    if (ShopScreen* s = shopScreen.Get())
        s->RefreshIAP();
    else
        engine::log::Info("ShopScreen Is null");
}

void GUI_ReceiveFish_EnegryItem::Init(const std::string& id, int enegryvalue, int xFishvalue, int index,
                                      std::function<void(int)> onSelect) {
    Index = index;
    Id = id;
    // Clearing first leaves a reused item with only its latest selection callback.
    OnSelectedAction.Clear();
    OnSelectedAction += std::move(onSelect);
    if (engine::ui::Text* t = xFishvalueText.Get()) t->SetText("x" + std::to_string(xFishvalue));
    if (engine::ui::Text* t = enegryvalueText.Get()) t->SetText("+" + std::to_string(enegryvalue));
}

void GUI_Receive_MegaPack::Init(std::function<void()> close) {
    onClose = std::move(close);
    waitTime = 5;
    isInit = true;
}

void GUI_Receive_MegaPack::Update() {
    if (!isInit) return;
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0) {
        isInit = false;
        // The callback is moved out and the state reset before it is called. If it calls Init
        // again, the new callback and timer survive; clearing afterwards would wipe them.
        auto close = std::move(onClose);
        onClose = nullptr;
        if (close) close();
    }
}
