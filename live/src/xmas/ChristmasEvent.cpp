/*
 * Drives the Christmas event screen: a recycled list of reward rows, the player's energy and the
 * ticket button. Show sets the buttons and energy, then Init copies the rows from the game config
 * and feeds the list, whose cells are GUI_ItemChrismaxEvent objects. OnBeginShowing scrolls to the
 * player's progress, and leaving the screen can lead on to the ocean map. Energy is refilled
 * through a rewarded video that ends in OnFinishWatchedVideo.
 */
#include "live/xmas/ChristmasEvent.h"

#include <algorithm>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/MessagePopupData.h"
#include "framework/services/LocalizedText.h"
#include "live/events/EventRewardKit.h"
#include "live/xmas/GUI_ItemChrismaxEvent.h"
#include "live/xmas/OfferEnergyPopup.h"
#include "meta/home/MapOcean.h"
#include "meta/home/OceanTutorial.h"
#include "meta/popups/PopupKit.h"
#include "sdk/ads/AdsManager.h"

namespace {
using Kit = EventRewardKit;
}

void ChristmasEvent::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    engine::GameObject* view = refs.Find("christmasView");
    btnTicketFake = refs.Find("btnTicketFake");
    txtEnergy = refs.Get<engine::ui::Text>("txtEnergy");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    auto* ticket = refs.Get<engine::ui::Button>("btnTicket");
    auto* energy = refs.Get<engine::ui::Button>("btnBuyEnergy");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // The list component is fetched separately from the named object, so its absence needs a check
    // of its own after refs.Check.
    christmasView = view->GetComponent<engine::ui::RecyclingList>();
    if (!christmasView) throw std::runtime_error("ChristmasEvent: christmasView has no list");
    btnTicket = ticket->gameObject();
    btnBuyEnergy = energy->gameObject();
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClicked));
    ticket->onClick.Add(ENGINE_DELEGATE(void(), this, OnTicketClicked));
    energy->onClick.Add(ENGINE_DELEGATE(void(), this, OnBuyEnergyClicked));
    LocalizedText::BindAll(*gameObject());
}

bool ChristmasEvent::Show(const GUIParams& parameters) {
    UserDataService* d = Kit::Data();
    // Without user data the player counts as having no ticket, so the real button shows. Exactly
    // one of the two ticket objects is meant to be active.
    const bool ticket = d && d->userData->IsBuyXmasTicket;
    PopupKit::SetActive(btnTicket, !ticket);
    PopupKit::SetActive(btnTicketFake, ticket);
    RefreshEnergy();
    Init();
    return GUIBase::Show(parameters);
}

void ChristmasEvent::RefreshEnergy() {
    UserDataService* d = Kit::Data();
    const int energy = d ? d->userData->CurrentEnergy : 0;
    // The buy button appears only once energy has run out. Without user data the energy reads as
    // 0, so the button shows and the text is "0/0".
    PopupKit::SetActive(btnBuyEnergy, energy <= 0);
    if (engine::ui::Text* t = txtEnergy.Get())
        t->SetText(std::to_string(energy) + "/" + std::to_string(d ? d->userData->MaxEnergy : 0));
}

void ChristmasEvent::GetTotalItemData() {
    // Cleared first, so a missing config leaves an empty list rather than rows from an earlier
    // Show.
    listChristmasEventItemData.clear();
    if (GameConfigManager* cfg = GameConfigManager::TryInstance())
        listChristmasEventItemData = cfg->FishDataConfig.ChrismasEventItemDatas;
}

void ChristmasEvent::Init() {
    GetTotalItemData();
    engine::ui::RecyclingList* grid = christmasView.Get();
    // isInit stays false on this path, so a later Show tries the full setup again.
    if (!grid) return;
    const int count = static_cast<int>(listChristmasEventItemData.size());
    if (!isInit) {
        // The bind callback is stored in the list, so it holds a Ref and looks the screen up on
        // each call instead of capturing a raw pointer.
        engine::Ref<ChristmasEvent> self = this;
        // The list reuses cells: one is made per place in view and bound to each row shown.
        grid->createItem = [](engine::Transform* parent) -> engine::GameObject* {
            GUI_ItemChrismaxEvent* cell = GUI_ItemChrismaxEvent::Create(parent);
            if (!cell) engine::log::Error("Item: {}", "ItemChrismaxEvent");
            return cell ? cell->gameObject() : nullptr;
        };
        grid->bindItem = [self](engine::GameObject* cell, int index) {
            ChristmasEvent* view = self.Get();
            auto* item = cell ? cell->GetComponent<GUI_ItemChrismaxEvent>() : nullptr;
            if (!view || !item) {
                engine::log::Error("item script: {}", cell ? cell->name() : std::string("none"));
                return;
            }
            // Guards against an index from a count that no longer matches the freshly copied rows.
            if (index < 0 || index >= static_cast<int>(view->listChristmasEventItemData.size())) return;
            const ChrismasEventItemData& row = view->listChristmasEventItemData[static_cast<size_t>(index)];
            item->Init(row.Id, row.requireUnlock);
        };
        // The callbacks must be in place before the count is set, since the list needs them to
        // make and fill cells.
        grid->SetItemCount(count);
        isInit = true;
    } else {
        grid->SetItemCount(count);
        // The count alone may be unchanged, so the refresh makes visible cells bind again and pick
        // up new progress or ownership.
        grid->Refresh();
    }
}

engine::GameObject* ChristmasEvent::OnGetItemByRowColumn(engine::ui::RecyclingList* gridView, int itemIndex, int row,
                                                         int column) {
    // Range check first: an index outside the copied rows yields null, and no cell is created.
    if (itemIndex >= static_cast<int>(listChristmasEventItemData.size()) || itemIndex < 0) return nullptr;
    engine::GameObject* content = gridView ? gridView->gameObject() : nullptr;
    GUI_ItemChrismaxEvent* cell = GUI_ItemChrismaxEvent::Create(content ? &content->transform() : nullptr);
    if (!cell) {
        engine::log::Error("Item: {}", "ItemChrismaxEvent");
        return nullptr;
    }
    const ChrismasEventItemData& data = listChristmasEventItemData[static_cast<size_t>(itemIndex)];
    cell->Init(data.Id, data.requireUnlock);
    return cell->gameObject();
}

// Starts three rows before the player's level, to keep some context in view, within 0 to 21: level
// 2 gives 0, level 10 gives 7 and level 30 gives 21.
int ChristmasEvent::StartIndex(int level) { return std::clamp(level - 3, 0, 21); }

void ChristmasEvent::OnBeginShowing() {
    UserDataService* d = Kit::Data();
    // Runs after Show has set the item count through Init, so the list has rows to scroll to.
    if (engine::ui::RecyclingList* grid = christmasView.Get())
        grid->ScrollToIndex(StartIndex(d ? d->userData->CurrentLvChrismasEventProgression : 0));
    GUIBase::OnBeginShowing();
}

void ChristmasEvent::OnEndShowing() {
    GUIBase::OnEndShowing();
    UserDataService* d = Kit::Data();
    // The random draw comes last in the condition, so it is made only for a player with no energy
    // left.
    if (d && d->userData->CurrentEnergy <= 0 && engine::Random::Global().Range(0, 100) < kOfferChance)
        PopupKit::ShowScreen(GUIName::GUI_OfferEnergyHandler);
}

void ChristmasEvent::OnEndHidding() {
    GUIBase::OnEndHidding();
    UserDataService* d = Kit::Data();
    GUIManagerBase* gui = GUIManagerBase::instance();
    // Goes on to the ocean map only if it has been activated, which claiming a Map reward does,
    // and its tutorial is still unfinished.
    if (!d || !gui || !d->userData->IsActiveMapOcean || MapOcean::IsFinishTutorial()) return;
    OceanTutorial::Placement placement = OceanTutorial::Placement::Home;
    // Placement tells the map which screen lies beneath. Home is the fallback, and the normal end
    // screen takes precedence if both end screens are showing.
    if (gui->IsShowed(GUIName::GUI_EndGameV2Handler))
        placement = OceanTutorial::Placement::EndGame;
    else if (gui->IsShowed(GUIName::GUI_EndGameEndlessHandler))
        placement = OceanTutorial::Placement::EndGame_Endless;
    gui->ShowGUI(GUIName::GUI_MapOceanHandler, {placement});
}

void ChristmasEvent::OnTicketClicked() {
    UserDataService* d = Kit::Data();
    // The ticket state is checked again at click time, so a button left over from before a
    // purchase does not offer the ticket twice.
    if (d && !d->userData->IsBuyXmasTicket) PopupKit::ShowScreen(GUIName::GUI_ChristmasTicketPopupHandler);
}

void ChristmasEvent::OnCloseClicked() { PopupKit::HideScreen(GUIName::GUI_ChristmasEventHandler); }

void ChristmasEvent::OnBuyEnergyClicked() {
    AdsManager* ads = AdsManager::TryInstance();
    if (!ads) {
        // A missing ad service takes the same path as a failed video, so the player still gets the
        // message popup.
        OnFinishWatchedVideo(false, "no ad facade");
        return;
    }
    // The screen may be closed while the video plays; in that case the result is dropped.
    engine::Ref<ChristmasEvent> self = this;
    ads->ShowRewardVideoAds(kEnergyPlacement, [self](bool ok, const std::string& error) {
        if (ChristmasEvent* v = self.Get()) v->OnFinishWatchedVideo(ok, error);
    });
}

void ChristmasEvent::OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt) {
    if (!isSuccess) {
        engine::log::Error("ChristmasEvent: energy video failed: {}", errorTxt);
        MessagePopupData msg;
        msg.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        msg.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {msg});
        return;
    }
    UserDataService* d = Kit::Data();
    if (!d) return;
    UserData& u = *d->userData;
    // The amount is worked out from kVideoEnergy, the current energy and the maximum, all read
    // before the addition.
    u.CurrentEnergy += OfferEnergyPopup::LimitedGrant(kVideoEnergy, u.CurrentEnergy, u.MaxEnergy);
    PopupKit::HideScreen(GUIName::GUI_OfferEnergyHandler);
    // Saved before the label is redrawn, so the new energy is handed to storage ahead of the
    // display update.
    d->Save(true);
    RefreshEnergy();
}

double ChristmasEvent::DayUserPlayedChristmasEvent() {
    UserDataService* d = UserDataService::TryInstance();
    // Having no user data service gives 0, the same value as a genuine count of zero.
    if (!d) return 0;
    const double days = d->DayCounter(kDayKey, dayRemembered_);
    engine::log::Info("====> DayUserPlayedChristmasEvent:: {}", days);
    return days;
}
