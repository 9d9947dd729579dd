/*
 * These free functions turn a request from the flow into a GUI id, with optional parameters, and
 * hand it to the GUI manager. While Gui() returns null, opening, hiding and closing do nothing:
 * the request is neither queued nor reported, so a caller cannot tell that no screen appeared.
 */
#include "FlowScreens.h"

#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/LoadingData.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocalizedManager.h"
#include "framework/util/SoundName.h"
#include "game/flow/RandomNationalityData.h"

namespace flow {

namespace {
using fw::Gui;
void Show(int id, GUIParams parameters = {}) {
    if (auto* g = Gui()) g->ShowGUI(id, parameters);
}
}  // namespace

void ShowLoading(std::function<float()> progress) {
    LoadingData d;
    // Whatever the callable captures by reference has to stay alive for as long as the loading
    // screen may ask for progress.
    d.GetProgress = std::move(progress);
    Show(GUIName::GUI_LoadingHandler, {d});
}

void HideLoading() {
    if (auto* g = Gui()) g->HideGUI(GUIName::GUI_LoadingHandler);
}

void ShowHome() { Show(GUIName::GUI_ChoseFishHandler); }
void ShowShop() { Show(GUIName::GUI_ShopHandler); }
void ShowDailyCollectCoin() { Show(GUIName::GUI_DailyCollectCoinHandler); }
void ShowLoadingAds() { Show(GUIName::GUI_LoadingAdsHandler); }

void ShowMatching(const std::vector<NameInfo>& botNames) {
    RandomNationalityData d;
    d.botNames = botNames;
    Show(GUIName::GUI_RandomNationalityHandler, {d});
}

void CloseAll() {
    if (auto* g = Gui()) g->CloseAll();
}

void PlayClick() {
    if (auto* audio = AudioController::TryInstance()) audio->PlaySFX(SoundName::btnPress, 1, false);
}

void InitHaptic() {
    if (auto* audio = AudioController::Instance()) audio->InitHaptic();
}

// Taking localeId by value keeps the string in the coroutine frame, where a reference could dangle
// once the caller moves on during the wait.
engine::Routine InitLocalization(std::string localeId) {
    auto init = LocalizedManager::Instance()->Init(localeId);
    co_await init;
}

}  // namespace flow
