/*
 * Lets the player pick a snowball blade of level 1, 2 or 3 before a match, or play without one.
 * Level 1 costs coins, level 2 a rewarded ad or diamonds, and level 3 a ticket bought in the
 * store. Each way of paying ends in Choose, which keeps one level selected and refreshes the
 * buttons, and sets a flag that IsPaid reads. Those flags last for one showing, because
 * OnBeginShowing resets them. OnClickPlay finally hands the chosen level to the matching callback
 * in the data.
 */
#include "live/snowball/ChoseBladeSnowBall.h"

#include <stdexcept>

#include "Shown.h"
#include "data/player/UserData.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/MessagePopupData.h"
#include "framework/services/LocalizedText.h"
#include "live/snowball/SnowBallButtonControl.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/grants/IAPManager.h"

namespace {
constexpr const char* kTicket = "christmasticket";
constexpr const char* kDiscountTicket = "discountxmasticket";
constexpr const char* kSuperTicket = "superxmasticket";

using user_record::User;


void Announce(MessageBusType type) {
    // Checks that the bus exists before sending, so balance updates are dropped silently when
    // there is none.
    if (MessageBus::TryInstance()) MessageBus::Annouce(Message(type));
}

void Run(const std::function<void()>& f) {
    if (f) f();
}
}  // namespace

bool ChoseBladeSnowBall::OwnsXmasTicket() {
    UserDataService* d = user_record::Service();
    if (!d || !d->UserData()) return false;
    // Any one of the three ticket products counts as owning the ticket.
    return d->CheckPackagePurchared(kTicket) || d->CheckPackagePurchared(kDiscountTicket) ||
           d->CheckPackagePurchared(kSuperTicket);
}

// Maps a level to its payment flag; a level outside 1 to 3 is never paid. Choosing and paying are
// tracked apart, so a paid level stays paid when another one is chosen.
bool ChoseBladeSnowBall::IsPaid(int level) const {
    switch (level) {
        case 1: return isClickBuyCoin;
        case 2: return isClickWatchedAds;
        case 3: return isClickBuyTicket;
        default: return false;
    }
}

bool ChoseBladeSnowBall::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    UserData* u = User();
    // With no user record the cover is shown, as if the player could not afford the price.
    snowball::SetShown(cantBuy, !u || u->CoinBalance < kCoinPrice);
    return GUIBase::Show(parameters);
}

void ChoseBladeSnowBall::OnBeginShowing() {
    // The reset comes first: the two checks after it draw the buttons and the play label from the
    // selection it clears.
    ResetStatus();
    CheckButton();
    CheckButtonPlay();
    GUIBase::OnBeginShowing();
}

void ChoseBladeSnowBall::ResetStatus() {
    // Both diamond objects start hidden and the loop shows at most one of them again, so neither
    // stays from an earlier showing.
    snowball::SetShown(buyDiamond, false);
    snowball::SetShown(cantBuyDiamond, false);
    UserData* u = User();
    for (auto& ref : buttons) {
        SnowBallButtonControl* b = ref.Get();
        if (!b) continue;
        snowball::SetShown(b->btnOffer, true);
        // For a paying user level 2 swaps its usual offer for the diamond one: either the buy
        // button or, when the balance is below the price, its "cannot buy" form. A balance equal
        // to the price is enough.
        if (b->index == 2 && u && u->isPayUser) {
            snowball::SetShown(b->btnOffer, false);
            if (u->DiamondBalance < kDiamondPrice) snowball::SetShown(cantBuyDiamond, true);
            else snowball::SetShown(buyDiamond, true);
        }
        snowball::SetShown(b->btnEquip, false);
        snowball::SetShown(b->btnChoose, false);
        b->isChoose = false;
    }
    isChoosenLv1 = isChoosenLv2 = isChoosenLv3 = false;
    isClickBuyCoin = isClickWatchedAds = isClickBuyTicket = false;
}

void ChoseBladeSnowBall::CheckButton() {
    for (auto& ref : buttons) {
        SnowBallButtonControl* b = ref.Get();
        if (!b) continue;
        // Levels start at 1 and CheckButtonPlay treats 0 as nothing chosen, so with no selection
        // no button matches.
        b->isChoose = ChosenLevel() == b->index;
        b->CheckChoose();
    }
}

void ChoseBladeSnowBall::CheckButtonPlay() {
    const bool chosen = ChosenLevel() != 0;
    snowball::SetShown(textPlay, chosen);
    snowball::SetShown(textPlayWithOut, !chosen);
}

void ChoseBladeSnowBall::Choose(int level) {
    // Each flag is a comparison with the same level, so choosing 3 after 1 clears the first, and a
    // value outside 1 to 3 clears them all.
    isChoosenLv1 = level == 1;
    isChoosenLv2 = level == 2;
    isChoosenLv3 = level == 3;
    CheckButton();
    CheckButtonPlay();
}

void ChoseBladeSnowBall::OnClickBuyCoinLv1() {
    UserDataService* d = user_record::Service();
    UserData* u = d ? d->UserData() : nullptr;
    // The price is checked where it is paid: a press that gets past the cover pays nothing.
    if (!u || u->CoinBalance < kCoinPrice) {
        engine::log::Error("OnClickBuyCoinLv1:: not enough coins ({} of {})", u ? u->CoinBalance : 0, kCoinPrice);
        snowball::SetShown(cantBuy, true);
        return;
    }
    // The order is deduct, save, announce: listeners hear of the change once the balance has been
    // altered and saving requested.
    d->MinusCoinBalance(kCoinPrice);
    d->Save(true);
    Announce(MessageBusType::UpdateCoinBalance);
    Choose(1);
    isClickBuyCoin = true;
    // Tested again because the payment may have left too little for another: with exactly the
    // price in hand the balance drops to 0 and the cover appears.
    snowball::SetShown(cantBuy, u->CoinBalance < kCoinPrice);
}

void ChoseBladeSnowBall::OnClickBuyDiamond() {
    UserDataService* d = user_record::Service();
    UserData* u = d ? d->UserData() : nullptr;
    if (!u || u->DiamondBalance < kDiamondPrice) {
        engine::log::Error("OnClickBuyDiamond:: not enough diamonds ({} of {})", u ? u->DiamondBalance : 0,
                           kDiamondPrice);
        // The balance may have changed since the buttons were drawn, so the display is corrected
        // to the "cannot buy" form.
        snowball::SetShown(buyDiamond, false);
        snowball::SetShown(cantBuyDiamond, true);
        return;
    }
    d->MinusDiamondBalance(kDiamondPrice);
    d->Save(true);
    Announce(MessageBusType::UpdateDiamondBalance);
    // Diamonds and a watched ad share this flag, as both pay for level 2. It is set before Choose,
    // whose button refresh therefore already runs with the level paid.
    isClickWatchedAds = true;
    Choose(2);
}

void ChoseBladeSnowBall::OnClickWatchAdsLv2() {
    AdsManager* ads = AdsManager::TryInstance();
    if (!ads) {
        // A missing ad service goes through the normal failure path, so the player gets the same
        // message as for a failed ad.
        OnFinishWatchedVideo(false, "no ad service");
        return;
    }
    // The ad may finish after this view is gone. The callback holds a reference that it checks on
    // return, not a bare this pointer.
    engine::Ref<ChoseBladeSnowBall> self(this);
    ads->ShowRewardVideoAds(kAdPlacement, [self](bool ok, const std::string& error) {
        if (ChoseBladeSnowBall* view = self.Get()) view->OnFinishWatchedVideo(ok, error);
    });
}

void ChoseBladeSnowBall::OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt) {
    if (isSuccess) {
        Choose(2);
        isClickWatchedAds = true;
        // Choose refreshed the buttons while the flag could still be false, so they are refreshed
        // once more now that level 2 is paid.
        CheckButton();
        return;
    }
    engine::log::Error("OnFinishWatchedVideo:: {}", errorTxt);
    MessagePopupData d;
    d.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
    d.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
    if (GUIManagerBase* gui = fw::Gui()) gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {d});
}

void ChoseBladeSnowBall::OnClickBuyTicketLv3() {
    if (GUIManagerBase* gui = fw::Gui()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler, {});
    UserData* u = User();
    // Kept in a member because the result handlers compare against it. Without a user record the
    // regular ticket is used.
    productID = u && u->xmas.isCanGetDiscountTicket ? kDiscountTicket : kTicket;
    IAPManager* store = IAPManager::TryInstance();
    if (!store) {
        // Goes through the failure handler so that the loading screen opened above is taken down
        // again.
        OnFailPurchase(productID, "no store");
        return;
    }
    engine::Ref<ChoseBladeSnowBall> self(this);
    store->BuyProduct(
        productID,
        [self](const std::string& id) {
            if (ChoseBladeSnowBall* view = self.Get()) view->OnSuccessPurchase(id);
        },
        [self](const std::string& id, const std::string& reason) {
            if (ChoseBladeSnowBall* view = self.Get()) view->OnFailPurchase(id, reason);
        });
}

void ChoseBladeSnowBall::OnSuccessPurchase(const std::string& productId) {
    // Results for a product other than the one last requested here are ignored; the loading screen
    // and the flags stay as they are.
    if (productId != productID) return;
    if (data) Run(data->onSuccess);
    if (GUIManagerBase* gui = fw::Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
    Choose(3);
    // Set after Choose, hence the second CheckButton below, as with the watched ad.
    isClickBuyTicket = true;
    CheckButton();
}

void ChoseBladeSnowBall::OnFailPurchase(const std::string& productId, const std::string& reason) {
    if (productId != productID) return;
    engine::log::Error("OnFailPurchase:: {} {}", productId, reason);
    if (data) Run(data->OnFail);
    if (GUIManagerBase* gui = fw::Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

void ChoseBladeSnowBall::OnClickPlay() {
    // Without data there is no callback to start a match with, so the press does nothing and the
    // screen stays open.
    if (!data) return;
    switch (ChosenLevel()) {
        case 1: Run(data->OnClickChoseBladeLv1); break;
        case 2: Run(data->OnClickChoseBladeLv2); break;
        case 3: Run(data->OnClickChoseBladeLv3); break;
        // Level 0, nothing chosen, starts the normal game without a blade.
        default: Run(data->OnClickNormal); break;
    }
    if (GUIManagerBase* gui = fw::Gui()) gui->HideGUI(GUIName::GUI_ChoseBladeSnowBallHandler);
}

void ChoseBladeSnowBall::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    cantBuy = refs.Find("cantBuy");
    buyDiamond = refs.Find("buyDiamond");
    cantBuyDiamond = refs.Find("cantBuyDiamond");
    textPlay = refs.Find("textPlay");
    textPlayWithOut = refs.Find("textPlayWithOut");
    using engine::ui::Button;
    Button* buyCoin = refs.Get<Button>("btnBuyCoinLv1");
    Button* watchAds = refs.Get<Button>("btnWatchAdsLv2");
    // The same template object is held twice: as a plain object to show and hide, and here as the
    // button to press.
    Button* diamond = refs.Get<Button>("buyDiamond");
    Button* ticket = refs.Get<Button>("btnBuyTicketLv3");
    Button* equip1 = refs.Get<Button>("btnEquip1");
    Button* equip2 = refs.Get<Button>("btnEquip2");
    Button* equip3 = refs.Get<Button>("btnEquip3");
    Button* play = refs.Get<Button>("btnPlay");
    // Emptied first so that binding again does not list each level twice.
    buttons.clear();
    for (int level = 1; level <= 3; ++level) {
        const std::string n = std::to_string(level);
        engine::GameObject* group = refs.Find("groupLv" + n);
        engine::GameObject* offer = refs.Find("btnOfferLv" + n);
        engine::GameObject* equip = refs.Find("btnEquip" + n);
        engine::GameObject* chosen = refs.Find("btnChoose" + n);
        // A missing group is skipped only to avoid the null access just below; Check after the
        // loop is where lookup problems are raised.
        if (!group) continue;
        auto* control = group->AddComponent<SnowBallButtonControl>();
        control->board = this;
        // The index ties the control to its level; ResetStatus and CheckButton find level 2 or the
        // chosen level by it, not by list position.
        control->index = level;
        control->btnOffer = offer;
        control->btnEquip = equip;
        control->btnChoose = chosen;
        buttons.emplace_back(control);
    }
    if (!refs.Check()) throw std::runtime_error(refs.error());
    buyCoin->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuyCoinLv1));
    watchAds->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickWatchAdsLv2));
    diamond->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuyDiamond));
    ticket->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuyTicketLv3));
    equip1->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickEquip1));
    equip2->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickEquip2));
    equip3->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickEquip3));
    play->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickPlay));
    LocalizedText::BindAll(*gameObject());
}
