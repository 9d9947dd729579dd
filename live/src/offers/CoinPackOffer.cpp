/*
 * Sells three gold packs through the store and runs a small exchange that turns diamonds into
 * coins. Binding wires the buttons once; every show then reloads the prices and puts the exchange
 * back to zero. The plus and minus buttons move diamondNum and coinNum together, and both labels
 * are redrawn from that pair. Confirming charges and pays out the same pair, so the labels and the
 * transaction agree.
 */
#include "live/offers/CoinPackOffer.h"

#include <stdexcept>
#include <utility>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/offers/StoreOffer.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/grants/IAPManager.h"
#include "sdk/stats/YtAnalysis.h"

using namespace store_offer;

void CoinPackOffer::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    PriceGoldText = refs.Get<engine::ui::Text>("PriceGoldText");
    PriceGoldBagText = refs.Get<engine::ui::Text>("PriceGoldBagText");
    PriceGoldChestText = refs.Get<engine::ui::Text>("PriceGoldChestText");
    GoldBagOriginFake = refs.Get<engine::ui::Text>("GoldBagOriginFake");
    GoldChestOriginFake = refs.Get<engine::ui::Text>("GoldChestOriginFake");
    diamondText = refs.Get<engine::ui::Text>("diamondText");
    coinText = refs.Get<engine::ui::Text>("coinText");
    btnCant = refs.Find("btnCant");
    streamAdRect = refs.Get<engine::ui::RectTransform>("streamAdRect");
    auto* gold = refs.Get<engine::ui::Button>("btnBuyGold");
    auto* bag = refs.Get<engine::ui::Button>("btnBuyGoldBag");
    auto* chest = refs.Get<engine::ui::Button>("btnBuyGoldChest");
    auto* plus = refs.Get<engine::ui::Button>("btnPlusDiamond");
    auto* minus = refs.Get<engine::ui::Button>("btnMinusDiamond");
    auto* confirm = refs.Get<engine::ui::Button>("btnConfirmChange");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    // The button pointers are dereferenced from here on, so a template with a missing reference
    // has to stop at this check, before any listener is added.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    gold->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBtnBuyGold));
    bag->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBtnBuyGoldBag));
    chest->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBtnBuyGoldChest));
    plus->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickPlusDiamond));
    minus->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickMinusDiamond));
    confirm->onClick.Add(ENGINE_DELEGATE(void(), this, ConfirmPressed));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool CoinPackOffer::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    GetPrice();
    ShowDefaul();
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowStreamAds(streamAdRect.Get());
    return GUIBase::Show(parameters);
}

void CoinPackOffer::GetPrice() {
    PutPrice(PriceGoldText, kGold);
    PutPrice(PriceGoldBagText, kGoldBag);
    PutPrice(PriceGoldChestText, kGoldChest);
    // The undiscounted prices, struck through when the store gives them.
    for (auto [text, id] : {std::pair{&GoldBagOriginFake, "com.kelvane.origin2000gold"},
                            std::pair{&GoldChestOriginFake, "com.kelvane.origin5000gold"}}) {
        PutPrice(*text, id);
        IAPManager* iap = IAPManager::TryInstance();
        // The line is a child object named Strike under each label. It is switched on only when
        // the store returns a non-empty price, so without a store or a price nothing appears
        // crossed out.
        if (engine::ui::Text* t = text->Get())
            if (engine::GameObject* strike = engine::ui::TemplateRefs::FindByName(t->gameObject(), "Strike"))
                strike->SetActive(iap && !iap->GetProductPrice(id).empty());
    }
}

// Also runs after a successful exchange, so a second confirm does nothing until an amount has been
// chosen again.
void CoinPackOffer::ShowDefaul() {
    diamondNum = 0;
    coinNum = 0;
    ShowNumber();
    SetActive(btnCant.Get(), false);
}

void CoinPackOffer::ShowNumber() {
    if (engine::ui::Text* t = diamondText.Get()) t->SetText(std::to_string(diamondNum));
    if (engine::ui::Text* t = coinText.Get()) t->SetText(std::to_string(coinNum));
}

void CoinPackOffer::OnClickBtnBuyGold() { ShowShopAndBuyProduct(kGold); }
void CoinPackOffer::OnClickBtnBuyGoldBag() { ShowShopAndBuyProduct(kGoldBag); }
void CoinPackOffer::OnClickBtnBuyGoldChest() { ShowShopAndBuyProduct(kGoldChest); }

bool CoinPackOffer::IsOwnPack(const std::string& productId) {
    return productId == kGold || productId == kGoldBag || productId == kGoldChest;
}

// A missing player record counts as short, which keeps the exchange covered when there is no
// balance to charge. An amount equal to the balance is not short: with 20 owned, 20 passes and 21
// does not.
bool CoinPackOffer::DiamondsShort() const {
    const UserData* u = Record();
    return !u || u->DiamondBalance < diamondNum;
}

// The amount has no upper limit here and may climb past the balance. Raising it can only make the
// exchange unaffordable, so this handler turns the cover on and leaves removing it to the minus
// button.
void CoinPackOffer::OnClickPlusDiamond() {
    diamondNum += kDiamondStep;
    coinNum += kCoinStep;
    ShowNumber();
    if (DiamondsShort()) SetActive(btnCant.Get(), true);
}

void CoinPackOffer::OnClickMinusDiamond() {
    diamondNum -= kDiamondStep;
    coinNum -= kCoinStep;
    // Stopping at zero keeps repeated presses from producing a negative amount, which would
    // reverse the direction of the exchange.
    if (diamondNum <= 0) diamondNum = 0;
    if (coinNum <= 0) coinNum = 0;
    ShowNumber();
    if (!DiamondsShort()) SetActive(btnCant.Get(), false);
}

// Returns true only when the exchange went through; a zero amount, a missing player record or a
// low balance leaves both balances untouched.
bool CoinPackOffer::OnClickConfirmChange() {
    if (diamondNum <= 0) return false;
    UserDataService* d = Service();
    if (!d) {
        engine::log::Error("CoinPackOffer::OnClickConfirmChange:: no player record");
        return false;
    }
    // The spend itself checks the balance, whatever covers the button.
    if (d->UserData()->DiamondBalance < diamondNum) {
        engine::log::Warn("CoinPackOffer:: exchange of {} diamonds refused, {} owned", diamondNum,
                          d->UserData()->DiamondBalance);
        SetActive(btnCant.Get(), true);
        return false;
    }
    // Both balances and the counter change before the messages go out, so listeners that read the
    // record see the new values. The save follows and covers the debit and the credit together.
    d->MinusDiamondBalance(diamondNum);
    d->PlusCoinBalance(coinNum);
    const int count = ++d->UserData()->DiaChangeToCoinCount;
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    d->Save(true);
    YtAnalysis::OnTjCustom("self_get", "change", std::to_string(count));
    // Resetting has to wait until here, because diamondNum and coinNum were still needed for the
    // debit and the credit above.
    ShowDefaul();
    if (DiamondsShort()) SetActive(btnCant.Get(), true);
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowCutScreenAdDelay("activity_win", true, 1.0f);
    return true;
}
