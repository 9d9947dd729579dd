/*
 * Runs the home screen where the player sees the chosen fish, blade and trail, names the fish,
 * starts a match and enters the shop or an offer. BindRefs must succeed first; Show then calls
 * RefreshScreen, which copies the catalogue lists and redraws everything from the saved record.
 * While the screen is shown, a shop message redraws the parts that depend on ownership, and a
 * language change redraws the default name; Hide drops both subscriptions. The lookups of record,
 * services and GUI mostly tolerate absence, falling back to empty lists, zero balances or no
 * action.
 */
#include "meta/home/ChoseFish.h"
#include "meta/popups/Rating.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/EventManager.h"
#include "data/player/PlayerPrefKeys.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/ShopScreenData.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/RefSetters.h"
#include "game/flow/GameService.h"
#include "game/ports/PopupSchedulePort.h"
#include "game/hud/CoinUpdate.h"
#include "game/hud/DiamondUpdate.h"
#include "meta/home/FishPreview.h"
#include "meta/shop/ItemNames.h"
#include "data/devpanel/GameConfig.h"
#include "sdk/bridge/PayManager.h"

namespace {
using user_record::Service;
using user_record::User;
using fw::Gui;

using fw::SetActive;

// Matches the whole product id against the saved purchases, so a discounted variant of a pack
// counts as a different product.
bool Bought(const UserData& u, const std::string& product) {
    return std::find(u.listIAPPurchared.begin(), u.listIAPPurchared.end(), product) != u.listIAPPurchared.end();
}

// Cuts blanks, tabs and line breaks from both ends and keeps those inside. For "  Bob " the first
// kept index is 2 and the last is 4, so substr(2, 3) gives "Bob". Text made only of blanks returns
// empty before the second search.
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

void PlayPress() {
    if (GameService* gs = GameService::TryInstance()) gs->PlayBtnPress();
}

// Falls back to the id when the item has no shop record or its name is empty, so a label is not
// left blank for a known id.
std::string NameOf(const std::optional<FishShopItem>& shop, const std::string& id) {
    return shop && !shop->Name.empty() ? shop->Name : id;
}

}  // namespace

// The saved selection is read only while the field is empty; after that the kept id is returned
// even if the record's selection has moved on. Without a record the field stays empty and the next
// call tries again. The blade and trail versions work the same way.
std::string ChoseFish::LastSelectFishAssetID() {
    if (lastSelectFishId.empty())
        if (UserData* u = User()) lastSelectFishId = u->FishIdSelected;
    return lastSelectFishId;
}
std::string ChoseFish::LastSelectBladeAssetID() {
    if (lastSelectBladeId.empty())
        if (UserData* u = User()) lastSelectBladeId = u->BladeIdSelected;
    return lastSelectBladeId;
}
std::string ChoseFish::LastSelectTrailAssetID() {
    if (lastSelectTrailId.empty())
        if (UserData* u = User()) lastSelectTrailId = u->TrailIdSelected;
    return lastSelectTrailId;
}

// Collects every element first and uses them only after the check, so a template with missing
// names ends in one exception and not in a half-wired screen.
void ChoseFish::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    engine::GameObject* render = refs.Find("FishRender");
    YourNameInput = refs.Get<engine::ui::InputField>("YourNameInput");
    fishNoti = refs.Get<engine::ui::Text>("fishNoti");
    bladeNoti = refs.Get<engine::ui::Text>("bladeNoti");
    txtRank = refs.Get<engine::ui::Text>("txtRank");
    txtFishCanUnlock = refs.Get<engine::ui::Text>("txtFishCanUnlock");
    txtBladeCanUnlock = refs.Get<engine::ui::Text>("txtBladeCanUnlock");
    txtFishName = refs.Get<engine::ui::Text>("txtFishName");
    txtBladeName = refs.Get<engine::ui::Text>("txtBladeName");
    txtTrailName = refs.Get<engine::ui::Text>("txtTrailName");
    txtCoin = refs.Get<engine::ui::Text>("txtCoin");
    txtDiamond = refs.Get<engine::ui::Text>("txtDiamond");
    PopupUnlock = refs.Find("PopupUnlock");
    fishCanUnlock = refs.Find("fishCanUnlock");
    bladeCanUnlock = refs.Find("bladeCanUnlock");
    LeagueButton = refs.Find("LeagueButton");
    NewbieButtonEffect = refs.Find("NewbieButtonEffect");
    topRightFunction = refs.Find("topRightFunction");
    // One row per button: its name in the template, the field that keeps its object (null when
    // nothing else needs it), and what a press does.
    struct Door {
        const char* name;
        engine::Ref<engine::GameObject>* keep;
        std::function<void()> action;
    };
    // The numbers given to OnClickOpenShop are the shop's tab indexes: 0 fish, 1 blades, 2 packs,
    // 3 trails. The fishCanUnlock and bladeCanUnlock cards were already looked up as objects to
    // show and hide; here the same elements are wired as buttons.
    const std::vector<Door> doors = {
        {"btnPlay", &btnPlay, [this] { OnPlayClicked(); }},
        {"btnSetting", &btnSetting, [this] { OnClickSetting(); }},
        {"PlayOnlineGO", &PlayOnlineGO, [this] { OnOnlineClick(); }},
        {"MapButton", &MapButton, [this] { OnMapOceanClicked(); }},
        {"iap_NoAds", &iap_NoAds, [this] { OpenScreen(GUIName::GUI_IAPNoAdsConfirmHandler); }},
        {"iapShopIcon", &iapShopIcon, [this] { OnClickOpenShop(2); }},
        {"MegaButton", &MegaButton, [this] { OnClickMegaBtn(); }},
        {"xmasIcon", &xmasIcon, [this] { OnClickXmasIcon(); }},
        {"sharkjiraBannerButton", &sharkjiraBannerButton, [this] { OnClickSharkjiraBanner(); }},
        {"btnShopFish", nullptr, [this] { OnClickOpenShop(0); }},
        {"btnShopBlade", nullptr, [this] { OnClickOpenShop(1); }},
        {"btnShopTrail", nullptr, [this] { OnClickOpenShop(3); }},
        {"btnChristmas", nullptr, [this] { OnClickChristmas(); }},
        {"btnMidAutumn", nullptr, [this] { OnClickMidAutumnBanner(); }},
        {"btnNewbie", nullptr, [this] { OnNewbiePackClicked(); }},
        {"btnCoinPlus", nullptr, [this] { OnClickCoinPlus(); }},
        {"btnDiamondPlus", nullptr, [this] { OnClickDiamondPlus(); }},
        {"btnEditName", nullptr, [this] { OnClickEditFishName(); }},
        {"fishCanUnlock", nullptr, [this] { OnClickOpenShop(0); }},
        {"bladeCanUnlock", nullptr, [this] { OnClickOpenShop(1); }},
    };
    std::vector<engine::ui::Button*> buttons;
    // Filled in table order, because the loop below pairs buttons[i] with doors[i]. The entries
    // are not dereferenced until the check has passed.
    for (const Door& d : doors) buttons.push_back(refs.Get<engine::ui::Button>(d.name));
    // Everything requested from refs has to be requested before this line, or its absence would
    // not be reported here.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    for (size_t i = 0; i < doors.size(); ++i) {
        if (doors[i].keep) *doors[i].keep = buttons[i]->gameObject();
        // Copied out of the table, which ends with this method while the button keeps the action.
        auto action = doors[i].action;
        // The delegate is identified by this screen and the row's name, so row names have to stay
        // distinct.
        buttons[i]->onClick.Add(engine::Delegate<void()>::Keyed(this, doors[i].name, action));
    }
    auto* preview = render->AddComponent<FishPreview>();
    FishRender = preview;
    YourNameInput->onEndEdit.Add(engine::Delegate<void(const std::string&)>::Keyed(
        this, "OnFishNameFisnishEdit", [this](const std::string& t) { OnFishNameFisnishEdit(t); }));
    // The live counter gets the same label that RefreshBalances writes, so both show the balance
    // in one place.
    txtCoin->gameObject()->AddComponent<CoinUpdate>()->CoinText = txtCoin.Get();
    txtDiamond->gameObject()->AddComponent<DiamondUpdate>()->DiamondText = txtDiamond.Get();
    LocalizedText::BindAll(*gameObject());
}

// The refresh comes first because it sets the general state of the buttons; the purchase and event
// rules below then adjust single ones. The base class's Show runs last, on a screen that is
// already filled in.
bool ChoseFish::Show(const GUIParams& parameters) {
    if (auto* audio = AudioController::TryInstance()) audio->PlayBgMusic("bgMusic");
    RefreshScreen();
    PopupSchedulePort& popups = engine::Port<PopupSchedulePort>::Get();
    popups.CheckPopUpTutorialRelic();
    UserData* u = User();
    // isPayUser works as a latch: it is set in the same block, so a player with purchases gets the
    // gift screen queued once and later showings skip it. Queuing lets the gift wait its turn
    // behind other popups.
    if (u && !u->listIAPPurchared.empty() && !u->isPayUser) {
        if (GUIManagerBase* gui = Gui()) gui->ShowGUIQueue(GUIName::GUI_FirstDiamondGiftHandler);
        u->isPayUser = true;
    }
    // The mega-pack button is never shown here.
    if (u && Bought(*u, "com.kelvane.welcomenewbie")) {
        SetActive(NewbieButtonEffect, false);
        if (UserDataService* d = Service(); d && popups.IsNewDay()) {
            // Moves to the next whole day of play: 2.6 days played gives 3, and exactly 3 gives 4.
            // It happens only when the popup schedule reports a new day, which also limits the
            // save.
            u->nextDay = std::floor(d->DayUserPlayed()) + 1;
            d->Save(true);
        }
        SetActive(MegaButton, false);
    }
    if (u && u->xmas.curLevel > 0) SetActive(xmasIcon, true);
    // The default name is shown in the player's language: it follows a change made in Settings.
    engine::Ref<ChoseFish> self(this);
    // AddUnique with a fixed key keeps a single handler even if Show runs again without a Hide
    // between.
    LocalizationSettings::SelectedLocaleChanged().AddUnique(
        engine::Delegate<void(const Locale&)>::Keyed(this, "ShownPlayerName", [self](const Locale&) {
            ChoseFish* home = self.Get();
            engine::ui::InputField* input = home ? home->YourNameInput.Get() : nullptr;
            UserData* user = User();
            // A field being edited is left alone, so a language change cannot wipe what the player
            // is typing. The quiet setter keeps this redraw from being taken for an edit.
            if (input && user && !input->isFocused()) input->SetTextWithoutNotify(UserData::ShownPlayerName(user->PlayerName));
        }));
    return GUIBase::Show(parameters);
}

// Removal goes by owner and key, not by the function, which is why empty lambdas are enough here.
// The key strings must stay equal to those used in Show and RefreshScreen, or the handlers would
// remain subscribed.
void ChoseFish::Hide(const GUIParams& parameters) {
    if (MessageBus* bus = MessageBus::TryInstance())
        bus->Unsubscribe(MessageBusType::RequestUpdateShopItem,
                         MessageBus::Listener::Keyed(this, "OnUpdateShopItem", [](const Message&) {}));
    LocalizationSettings::SelectedLocaleChanged().Remove(
        engine::Delegate<void(const Locale&)>::Keyed(this, "ShownPlayerName", [](const Locale&) {}));
    GUIBase::Hide(parameters);
}

// Copies the catalogue before anything else, since RefreshBadges and RefreshFeaturedCard walk
// these copies and not the catalogue itself. Without a configuration manager the lists are
// emptied, which gives zero badges and no featured card.
void ChoseFish::RefreshScreen() {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    fishDataList = cfg ? cfg->FishDataConfig.FishDatas : std::vector<FishData>{};
    bladeDataList = cfg ? cfg->FishDataConfig.BladeDatas : std::vector<BladeData>{};
    trailDataList = cfg ? cfg->FishDataConfig.TrailDatas : std::vector<TrailData>{};
    UserData* u = User();
    UserDataService* d = Service();

    SetActive(MapButton, u && u->IsActiveMapOcean);
    SetActive(btnPlay, true);
    SetActive(LeagueButton, false);
    if (auto* input = YourNameInput.Get()) input->SetTextWithoutNotify(u ? UserData::ShownPlayerName(u->PlayerName) : std::string());
    SetActive(PopupUnlock, false);

    const GameService* gs = GameService::TryInstance();
    const FirebaseConfig* remote = gs ? gs->FirebaseRemoteConfig.get() : nullptr;
    // Either the remote setting or the developer panel's setting is enough to enable online play,
    // but the button also waits until the "atlantic" map's progression is passed.
    const bool pvp = (remote && remote->AB_PvP2) || GameConfig::EnablePvP();
    SetActive(PlayOnlineGO, d && d->IsMapPassProgression("atlantic") && pvp);

    RefreshPreview();
    // The saved index starts at 0 and the label at 1, so index 4 reads "5". A missing record reads
    // "1", like a new player.
    if (engine::ui::Text* t = txtRank.Get()) t->SetText(std::to_string(u ? u->CurrentIndexProgression + 1 : 1));
    SetActive(btnSetting, true);
    SetActive(topRightFunction, true);

    RefreshBadges();
    RefreshFeaturedCard();
    RefreshBalances();
    if (MessageBus* bus = MessageBus::TryInstance()) {
        auto listener = MessageBus::Listener::Keyed(this, "OnUpdateShopItem", [this](const Message&) { OnUpdateShopItem(); });
        // The refresh can run many times while the screen lives; dropping the old listener first
        // keeps one message from causing several redraws.
        bus->Unsubscribe(MessageBusType::RequestUpdateShopItem, listener);
        bus->Subscribe(MessageBusType::RequestUpdateShopItem, listener);
    }
    CheckIAP();
    SetActive(iapShopIcon, u && u->IsUnlockIAP);
    SetActive(NewbieButtonEffect, !(u && Bought(*u, "com.kelvane.welcomenewbie")));
}

// Sets the offer buttons from the purchases and, for players without ads, may open the bonus
// screen. The offer banner has three outcomes: hidden once bought, shown once its popup has been
// flagged, and otherwise left as it was.
void ChoseFish::CheckIAP() {
    UserData* u = User();
    if (!u) return;
    if (Bought(*u, "com.kelvane.sharkjiraofferdiscount"))
        SetActive(sharkjiraBannerButton, false);
    else if (u->isShowPopupSharkjiraOffer)
        SetActive(sharkjiraBannerButton, true);
    // Everything below concerns players who already have ads removed; the others keep the button
    // that sells it.
    if (!u->IsNoAds) return;
    SetActive(iap_NoAds, false);
    const bool packOwned = Bought(*u, "com.kelvane.megapack") || Bought(*u, "com.kelvane.welcomenewbie") ||
                           Bought(*u, "com.kelvane.welcomenewbiediscount");
    // A no-ads pack without a bonus fish has nothing to present on every visit.
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    const PackageIAP* pack = cfg ? cfg->GameShopConfig.GetPackageIAP("com.kelvane.noads") : nullptr;
    const bool hasBonus = pack && !pack->ListFishIDItem.empty();
    // Opens only when all three hold: the stored flag is still 0, none of the packs above is
    // owned, and the catalogue's pack carries a fish. The flag is only read here, so whoever
    // presents the bonus has to set it.
    if (PlayerPrefsHelper::GetInt(PlayerPrefKeys::ShowNoAdsBonus, 0) == 0 && !packOwned && hasBonus)
        if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_IAPNoAdsBonusHandler);
}

// Redraws the fish model and the three names from the saved selection. Called by the full refresh,
// by shop messages, before a match and on the way back from the shop, so it must stay harmless to
// repeat.
void ChoseFish::RefreshPreview() {
    UserData* u = User();
    const std::string fish = u ? u->FishIdSelected : std::string();
    const std::string blade = u ? u->BladeIdSelected : std::string();
    const std::string trail = u ? u->TrailIdSelected : std::string();
    if (FishPreview* p = FishRender.Get()) {
        p->Init(fish, blade);
        p->gameObject()->SetActive(true);
    }
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    // Generic so that fish, blade and trail records, which are distinct types with the same
    // ShopData and Name fields, share one fallback: no record, no shop data or no name gives the
    // id.
    auto name = [](const auto* item, const std::string& id) {
        return item && item->ShopData && !item->ShopData->Name.empty() ? item->ShopData->Name : id;
    };
    ShowItemName(txtFishName.Get(), ItemNameKind::Fish, fish, name(cfg ? cfg->FishDataConfig.GetFishShopById(fish) : nullptr, fish));
    ShowItemName(txtBladeName.Get(), ItemNameKind::Blade, blade,
                 name(cfg ? cfg->FishDataConfig.GetBladeShopById(blade) : nullptr, blade));
    ShowItemName(txtTrailName.Get(), ItemNameKind::Trail, trail,
                 name(cfg ? cfg->FishDataConfig.GetTrailShopById(trail) : nullptr, trail));
    CloseUnlockPopup();
}

// Counts items the player could act on now and shows the totals on the shop buttons. Counters
// restart from zero on every call, and owned items or items without shop data are skipped.
void ChoseFish::RefreshBadges() {
    UserDataService* d = Service();
    UserData* u = User();
    countListFishUnlockByVideoAds = countListFishUnlockByCoin = 0;
    countListBladeUnlockByVideoAds = countListBladeUnlockByCoin = 0;
    const int coins = u ? u->CoinBalance : 0;
    if (d) {
        for (const BladeData& b : bladeDataList) {
            if (!b.ShopData || d->IsBladeUnlocked(b.Id)) continue;
            switch (b.ShopData->UnlockType) {
                case BladeUnlockType::VideoReward: ++countListBladeUnlockByVideoAds; break;
                case BladeUnlockType::Progression:
                    // An item whose ladder progress is complete joins the video counter; one still
                    // in progress is not counted at all.
                    if (d->IsBladePassProgression(b.Id)) ++countListBladeUnlockByVideoAds;
                    break;
                case BladeUnlockType::Coin:
                    // Each price is compared with the whole balance, and an equal balance is
                    // enough. With 300 coins, two blades at 200 both count, giving 2, although
                    // only one could be bought.
                    if (coins >= b.ShopData->ValueRequireUnlock) ++countListBladeUnlockByCoin;
                    break;
                default: break;
            }
        }
        for (const FishData& f : fishDataList) {
            if (!f.ShopData || d->IsFishUnlocked(f.Id)) continue;
            switch (f.ShopData->UnlockType) {
                case FishUnlockType::VideoReward: ++countListFishUnlockByVideoAds; break;
                case FishUnlockType::Progression:
                    if (d->IsFishPassProgresison(f.Id)) ++countListFishUnlockByVideoAds;
                    break;
                case FishUnlockType::Coin:
                    if (coins >= f.ShopData->ValueRequireUnlock) ++countListFishUnlockByCoin;
                    break;
                default: break;
            }
        }
    }
    // Switches the label's parent rather than the label, so the badge around the number disappears
    // with it at 0.
    auto badge = [](const engine::Ref<engine::ui::Text>& text, int n) {
        engine::ui::Text* t = text.Get();
        if (!t) return;
        t->SetText(std::to_string(n));
        if (engine::Transform* parent = t->gameObject()->transform().parent()) parent->gameObject()->SetActive(n > 0);
    };
    badge(fishNoti, countListFishUnlockByVideoAds + countListFishUnlockByCoin);
    badge(bladeNoti, countListBladeUnlockByVideoAds + countListBladeUnlockByCoin);
}

// Picks a single item to advertise and shows it on either the fish card or the blade card, never
// on both.
void ChoseFish::RefreshFeaturedCard() {
    UserDataService* d = Service();
    UserData* u = User();
    std::string fish, blade;
    if (d && u) {
        // List order decides: the earliest id that is not yet owned wins, and an empty string
        // means there is none.
        auto firstNotOwned = [](const std::vector<std::string>& ids, auto owned) {
            for (const std::string& id : ids)
                if (!owned(id)) return id;
            return std::string();
        };
        auto fishOwned = [d](const std::string& id) { return d->IsFishUnlocked(id); };
        auto bladeOwned = [d](const std::string& id) { return d->IsBladeUnlocked(id); };
        auto firstFish = [&](FishUnlockType type) {
            for (const FishData& f : fishDataList)
                if (f.ShopData && f.ShopData->UnlockType == type && !d->IsFishUnlocked(f.Id)) return f.Id;
            return std::string();
        };
        auto firstBlade = [&](BladeUnlockType type) {
            for (const BladeData& b : bladeDataList)
                if (b.ShopData && b.ShopData->UnlockType == type && !d->IsBladeUnlocked(b.Id)) return b.Id;
            return std::string();
        };
        // Each step assigns and then tests, and && runs the next one only while the result is
        // still empty. The order is passed fish, video fish, passed blade, video blade, coin fish,
        // coin blade. If no fish fits the first two steps but a passed blade is unowned, blade is
        // set and the chain stops with fish empty, so the blade card shows. Coin items are chosen
        // without comparing the price to the balance, unlike in RefreshBadges.
        if ((fish = firstNotOwned(u->listFishPassProgression, fishOwned)).empty() &&
            (fish = firstFish(FishUnlockType::VideoReward)).empty() &&
            (blade = firstNotOwned(u->listBladePassProgression, bladeOwned)).empty() &&
            (blade = firstBlade(BladeUnlockType::VideoReward)).empty() &&
            (fish = firstFish(FishUnlockType::Coin)).empty())
            blade = firstBlade(BladeUnlockType::Coin);
    }
    SetActive(fishCanUnlock, !fish.empty());
    // Requires an empty fish id, so the fish card takes precedence should both ids ever be set.
    SetActive(bladeCanUnlock, fish.empty() && !blade.empty());
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!fish.empty())
        if (engine::ui::Text* t = txtFishCanUnlock.Get()) {
            const FishData* f = cfg ? cfg->FishDataConfig.GetFishShopById(fish) : nullptr;
            ShowItemName(t, ItemNameKind::Fish, fish, f ? NameOf(f->ShopData, fish) : fish);
        }
    if (fish.empty() && !blade.empty())
        if (engine::ui::Text* t = txtBladeCanUnlock.Get()) {
            const BladeData* b = cfg ? cfg->FishDataConfig.GetBladeShopById(blade) : nullptr;
            ShowItemName(t, ItemNameKind::Blade, blade, b && b->ShopData && !b->ShopData->Name.empty() ? b->ShopData->Name : blade);
        }
}

void ChoseFish::RefreshBalances() {
    UserData* u = User();
    if (engine::ui::Text* t = txtCoin.Get()) t->SetText(std::to_string(u ? u->CoinBalance : 0));
    if (engine::ui::Text* t = txtDiamond.Get()) t->SetText(std::to_string(u ? u->DiamondBalance : 0));
}

// Answers the shop's message by recomputing what depends on ownership and selection. The catalogue
// copies from the last RefreshScreen are reused.
void ChoseFish::OnUpdateShopItem() {
    RefreshFeaturedCard();
    RefreshBadges();
    RefreshPreview();
}

void ChoseFish::OnEndShowing() {
    GUIBase::OnEndShowing();
    EventManager* award = EventManager::TryInstance();
    PopupSchedulePort& popups = engine::Port<PopupSchedulePort>::Get();
    // Kept as one function because two places below ask for the same pair of offers, in the same
    // order.
    auto askOffers = [&popups] {
        popups.ShowWelcomeNewbieInHome();
        popups.GiftEndMidAutumn();
    };
    // Coins waiting from time away are presented ahead of the offers. The popup opens by itself,
    // not by a press, hence no button sound.
    if (award && award->HasSleepingAward()) OpenScreen(GUIName::GUI_DailyCollectCoinHandler, false);
    else askOffers();
    if (Rating::TryAskFromHome()) askOffers();
}

void ChoseFish::CloseUnlockPopup() { SetActive(PopupUnlock, false); }

// Shared path of the simple buttons. Pass false for pressSound when the opening should be silent;
// the sound plays even if there is no GUI manager to show the screen.
void ChoseFish::OpenScreen(int id, bool pressSound) {
    if (pressSound) PlayPress();
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(id);
}

// Starts the match on the selected map, with the name taken from the input field and not from the
// record, so an edit still in the field is honoured.
void ChoseFish::OnPlayClicked() {
    PlayPress();
    UserDataService* d = Service();
    UserData* u = User();
    GameService* gs = GameService::TryInstance();
    if (!d || !u || !gs) {
        engine::log::Error("ChoseFish::OnPlayClicked:: no data service or flow service");
        return;
    }
    const std::string map = d->GetMapIdSelected();
    // Until the relic tutorial is finished this map starts directly like the others; afterwards
    // the popup takes over and this method must not start a match as well.
    if (map == "relic" && u->Relic.isFinishTutorial) {
        // The relic popup's own buttons start the match.
        if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_MapRelicMessageHandler);
        return;
    }
    RefreshPreview();
    std::string name = YourNameInput ? Trim(YourNameInput->text()) : std::string();
    // A blank field gets a default name, written back to the field so the player sees the name the
    // match is given.
    if (name.empty()) {
        name = "Player1";
        if (auto* input = YourNameInput.Get()) input->SetTextWithoutNotify(name);
    }
    gs->PlayGame(name, u->FishIdSelected, u->BladeIdSelected, map);
}

// Opens the shop on a tab and hides this screen, handing the shop a callback that leads back
// through OnClickCloseShop. A negative tab gives only the press sound.
void ChoseFish::OnClickOpenShop(int tab) {
    PlayPress();
    if (tab < 0) return;
    ShopScreenData data;
    data.ShopIndex = tab;
    // The callback lives in the shop's data, so it checks that this screen still exists before
    // using it.
    engine::Ref<ChoseFish> self = this;
    data.OnHome = [self] {
        if (ChoseFish* home = self.Get()) home->OnClickCloseShop();
    };
    if (GUIManagerBase* gui = Gui()) {
        gui->ShowGUI(GUIName::GUI_ShopHandler, {data});
        gui->HideGUI(GUIName::GUI_ChoseFishHandler);
    }
    UserData* u = User();
    // True for saved indexes 0 to 2, which are ranks 1 to 3. Only such an early visit to the pack
    // tab is recorded, and it is saved at once.
    if (tab == 2 && u && u->CurrentIndexProgression + 1 <= 3) {
        u->isShowShopIAP = true;
        if (UserDataService* d = Service()) d->Save(true);
    }
}

// Reverses OnClickOpenShop, and is normally reached through the OnHome callback given there. The
// preview is redrawn at the end so that a fish, blade or trail chosen in the shop appears.
void ChoseFish::OnClickCloseShop() {
    PlayPress();
    if (GUIManagerBase* gui = Gui()) {
        gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
        gui->HideGUI(GUIName::GUI_ShopHandler);
    }
    RefreshPreview();
}

void ChoseFish::OnClickSetting() { OpenScreen(GUIName::GUI_SettingHandler); }
void ChoseFish::OnMapOceanClicked() { OpenScreen(GUIName::GUI_MapOceanHandler); }
void ChoseFish::OnOnlineClick() { OpenScreen(GUIName::GUI_LobbyHandler, false); }
void ChoseFish::OnClickChristmas() { OpenScreen(GUIName::GUI_ChristmasEventHandler); }
void ChoseFish::OnClickMidAutumnBanner() { OpenScreen(GUIName::GUI_MidAutumnEventHandler); }
void ChoseFish::OnClickMegaBtn() { OpenScreen(GUIName::GUI_MegaPopupHandler); }
void ChoseFish::OnClickCoinPlus() { OpenScreen(GUIName::GUI_CoinPackOfferHandler); }
void ChoseFish::OnClickDiamondPlus() { OpenScreen(GUIName::GUI_DiamondPackOfferHandler); }
void ChoseFish::OnNewbiePackClicked() { OpenScreen(GUIName::GUI_WellcomeNewbiePopupHandler); }
void ChoseFish::OnClickSharkjiraBanner() { OpenScreen(GUIName::GUI_SharkjiraOfferHandler); }

// Queued where the other event buttons open directly, and without the press sound.
void ChoseFish::OnClickXmasIcon() {
    if (GUIManagerBase* gui = Gui()) gui->ShowGUIQueue(GUIName::GUI_XmasEventHandler);
}

// Only puts the field into editing; the result arrives later in OnFishNameFisnishEdit through the
// onEndEdit handler added in BindRefs.
void ChoseFish::OnClickEditFishName() {
    if (auto* input = YourNameInput.Get()) input->ActivateInputField();
}

// Stores the trimmed name. Blank input does not erase the old one: the field returns to the
// displayed form of the stored name, while the record receives the stored name itself, so a
// translated default is not saved in its place.
void ChoseFish::OnFishNameFisnishEdit(const std::string& text) {
    UserDataService* d = Service();
    UserData* u = User();
    if (!d || !u) return;
    std::string name = Trim(text);
    if (name.empty()) {
        name = Trim(u->PlayerName);
        if (auto* input = YourNameInput.Get()) input->SetTextWithoutNotify(UserData::ShownPlayerName(u->PlayerName));
    }
    d->SetPlayerName(name);
}

// When the payment service offers an exit dialog of its own, that one is used and the game's quit
// popup must not open on top of it; otherwise the popup asks.
void ChoseFish::OnBackKeyAndroid() {
    PayManager* pay = PayManager::Instance();
    if (pay && pay->IsSupportExit()) {
        engine::log::Error("Qm IsSupportExit = true");
        pay->OpenExitGame();
        return;
    }
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_QuitGameHandler);
}
