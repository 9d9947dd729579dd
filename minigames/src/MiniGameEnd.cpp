/*
 * Gives the mini-games one shared way to pass the ad step, record completion, open a result popup
 * and go home, by forwarding to the SDK, user data, GUI and game services.
 */
#include "minigames/MiniGameEnd.h"

#include <string>

#include "data/player/UserDataService.h"
#include "data/ports/GameServicePort.h"
#include "data/ports/SdkPort.h"
#include "engine/Port.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"

namespace MiniGameEnd {

void AdGate(int gameNumber, std::function<void()> then) {
    // The ad's bool result is ignored, so the game continues whether it was true or false.
    engine::Port<SdkPort>::Get().ShowInterstitialAds("minigame" + std::to_string(gameNumber),
                                                     [then = std::move(then)](bool) { if (then) then(); });
}

void Complete() {
    auto* svc = UserDataService::TryInstance();
    if (!svc || !svc->userData) return;
    svc->CompleteMiniGame(svc->userData->CurMiniGame);
}

namespace {
// The id comes back even without a GUI manager, so it names the popup requested and does not prove
// that one opened.
int Open(int id) {
    if (auto* gui = GUIManagerBase::instance()) gui->ShowGUI(id);
    return id;
}
}  // namespace

int OpenReward(void (*)()) { return Open(GUIName::GUI_OfferMiniGameRewardHandler); }
int OpenRetry(void (*)()) { return Open(GUIName::GUI_OfferRetryMiniGameHandler); }

void Home() {
    engine::Port<SdkPort>::Get().SetAdsStartCount(false);
    engine::Port<GameServicePort>::Get().Home();
}

}  // namespace MiniGameEnd
