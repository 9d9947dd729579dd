/*
 * Shows the weekly leaderboard with the player's own row, a countdown to the reset and an upload
 * status icon. Show puts up the loading text, asks LeaderboardManager for a refresh and starts two
 * timers. The list appears when the update message arrives or when the timeout runs out, whichever
 * is first; both end in FinishLoadingLeaderboard. That method copies the users into listusers,
 * which the recycled cells then read by index.
 */
#include "online/leaderboard/LeaderboardPopup.h"

#include <stdexcept>
#include <string>

#include "data/player/DataClock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/DateTimeUtil.h"
#include "online/leaderboard/LeaderboardManager.h"

void LeaderboardPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    auto* loading = refs.Get<engine::ui::Text>("LoadingPoint");
    auto* login = refs.Get<engine::ui::Button>("btnLoginFacebook");
    auto* list = refs.Get<engine::ui::RecyclingList>("ListGlobal");
    auto* mine = refs.Get<engine::ui::Image>("MyUserData");
    auto* icon = refs.Get<engine::ui::Image>("UploadIcon");
    auto* timer = refs.Get<engine::ui::Text>("timerLeaderboard");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    // All lookups are checked together before any pointer is used, so a template lacking one of
    // them fails here with the collected error.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    LoadingPointGo = loading->gameObject();
    LoginFacebookGo = login->gameObject();
    LeaderboardGo = list->gameObject();
    ListGlobal = list;
    UploadIcon = icon;
    timerLeaderboard = timer;
    // The player's own row is not a list cell, so it gets its component here and is bound once.
    auto* row = mine->gameObject()->AddComponent<LeaderboardData>();
    row->BindRefs();
    MyUserData = row;
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClick));
    login->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickLoginFacebook));
    LocalizedText::BindAll(*gameObject());
}

// Prints whole units without padding: 2 days, 3 hours, 4 minutes and 5 seconds end in "2D 3H 4M
// 5S".
std::string LeaderboardPopup::CountdownText(TimeSpan remaining) {
    return LocalizedManager::GetText("ID_GUI_WEEKLY_TOURNAMENT_RANKRESET") + ": " + std::to_string(remaining.Days()) +
           "D " + std::to_string(remaining.Hours()) + "H " + std::to_string(remaining.Minutes()) + "M " +
           std::to_string(remaining.Seconds()) + "S";
}

bool LeaderboardPopup::Show(const GUIParams& parameter) {
    if (!parameter.empty())
        if (const Data* d = std::any_cast<Data>(&parameter[0])) data = *d;
    if (engine::GameObject* login = LoginFacebookGo.Get()) login->SetActive(false);
    if (engine::GameObject* go = LoadingPointGo.Get()) go->SetActive(true);
    // The list stays hidden behind the loading text until FinishLoadingLeaderboard swaps the two.
    if (engine::GameObject* go = LeaderboardGo.Get()) go->SetActive(false);
    isFinishLoadingLeaderboard = false;
    if (LeaderboardManager* m = LeaderboardManager::Instance()) m->RefreshPlayerList();
    // Stops the timer of an earlier opening; otherwise it could end the loading phase of this one
    // too soon.
    StopCoroutine(checkTimeout);
    checkTimeout = StartCoroutine(ICheckTimeout());
    DateTime now = DataClock::UtcNow();
    DateTime reset = DateTimeUtil::GetLastDayOfWeek(now, DayOfWeek::Monday);
    // Without this, reopening the popup would leave two countdowns writing to the same text.
    StopCoroutine(TimerCountdown);
    TimerCountdown = StartCoroutine(ICountdown(reset - now));
    return GUIBase::Show(parameter);
}

// Fallback for a refresh that brings no answer: after five seconds the popup shows whatever the
// manager holds, even an empty list. OnUpdateLeaderboard stops it when the message comes first.
engine::Routine LeaderboardPopup::ICheckTimeout() {
    co_await engine::WaitForSeconds(5);
    FinishLoadingLeaderboard();
}

// Runs until it is stopped. It counts down its own copy of the time, one second per step, and the
// first text appears after the first second.
engine::Routine LeaderboardPopup::ICountdown(TimeSpan remaining) {
    while (true) {
        co_await engine::WaitForSecondsRealtime(1);
        remaining = remaining - TimeSpan::FromSeconds(1);
        // Holds the display at zero once the reset time has passed, instead of showing negative
        // values.
        if (remaining.Ticks() < 0) remaining = TimeSpan();
        if (engine::ui::Text* t = timerLeaderboard.Get()) t->text = CountdownText(remaining);
    }
}

// The subscription lasts only while the popup is shown; OnBeginHidding removes the same delegate.
void LeaderboardPopup::OnBeginShowing() {
    GUIBase::OnBeginShowing();
    if (MessageBus* bus = MessageBus::TryInstance())
        bus->Subscribe(MessageBusType::OnLeaderboardUpdated, ENGINE_DELEGATE(void(const Message&), this, OnUpdateLeaderboard));
}

void LeaderboardPopup::OnBeginHidding() {
    GUIBase::OnBeginHidding();
    if (MessageBus* bus = MessageBus::TryInstance())
        bus->Unsubscribe(MessageBusType::OnLeaderboardUpdated,
                         ENGINE_DELEGATE(void(const Message&), this, OnUpdateLeaderboard));
}

void LeaderboardPopup::OnBackKeyAndroid() {
    GUIBase::OnBackKeyAndroid();
    OnCloseClick();
}

// Hides through the GUI manager when there is one and hides the popup directly otherwise. The back
// key ends up here as well.
void LeaderboardPopup::OnCloseClick() {
    if (GUIManagerBase* mgr = GUIManagerBase::instance()) mgr->HideGUI(GUIName::GUI_LeaderboardHandler, {});
    else GUIBase::Hide({});
}

void LeaderboardPopup::OnUpdateLeaderboard(const Message&) {
    StopCoroutine(checkTimeout);
    isFinishLoadingLeaderboard = true;
    FinishLoadingLeaderboard();
}

// Can run more than once per opening, since each update message calls it again. Without a manager
// the list is empty and the player's row shows as unranked.
void LeaderboardPopup::FinishLoadingLeaderboard() {
    LeaderboardManager* m = LeaderboardManager::Instance();
    listusers = m ? m->GetAllUsersData() : std::vector<UserPoint>{};
    engine::log::Info("FinishLoadingLeaderboard::: {}", listusers.size());
    if (engine::GameObject* go = LoadingPointGo.Get()) go->SetActive(false);
    if (engine::GameObject* go = LeaderboardGo.Get()) go->SetActive(true);
    if (engine::ui::RecyclingList* list = ListGlobal.Get()) {
        // The binder is installed once. It reads listusers at the moment a cell is bound, so later
        // refreshes need only new data and a new count.
        if (!isInit) {
            list->bindItem = [this](engine::GameObject* cell, int i) {
                // Guards against a cell being bound with an index outside the current list.
                if (i < 0 || i >= static_cast<int>(listusers.size())) return;
                auto* row = cell->GetComponent<LeaderboardData>();
                // Cells are reused, so the row component is added and bound only the first time a
                // cell is seen.
                if (!row) {
                    row = cell->AddComponent<LeaderboardData>();
                    row->BindRefs();
                }
                row->Init(listusers[static_cast<size_t>(i)], i);
            };
            isInit = true;
        }
        // Comes after listusers was replaced, so the count and the data the binder reads belong
        // together.
        list->SetItemCount(static_cast<int>(listusers.size()));
        list->Refresh();
    }
    if (LeaderboardData* mine = MyUserData.Get()) {
        if (UserDataService* s = UserDataService::TryInstance())
            mine->Init(s->GetMyUserPoint(), m ? m->GetMyUserRanking() : -1);
    }
}

// Polls the upload state each frame and colours the icon to match.
void LeaderboardPopup::Update() {
    GUIBase::Update();
    LeaderboardManager* m = LeaderboardManager::TryInstance();
    engine::ui::Image* icon = UploadIcon.Get();
    if (!m || !icon) return;
    switch (m->UploadStatus) {
        case LeaderboardManager::UploadUserDataStatus::idle: icon->color = UploadIconStatus[0]; break;
        case LeaderboardManager::UploadUserDataStatus::uploading: icon->color = UploadIconStatus[1]; break;
        case LeaderboardManager::UploadUserDataStatus::success: icon->color = UploadIconStatus[2]; break;
        case LeaderboardManager::UploadUserDataStatus::fail: icon->color = UploadIconStatus[3]; break;
        // Has no colour of its own, so the icon keeps the one from the previous state.
        case LeaderboardManager::UploadUserDataStatus::playerFetching: break;
    }
}
