/*
 * Handles the popup after a lost mini game: play again, go home, or watch a video that settles the
 * game as completed and leads to the reward popup. Its controls arrive in stages, with
 * OnBeginShowing hiding them, a delayed callback showing the decline button and background, and
 * Update adding retry last. The video path relies on the pending id still naming the lost game.
 */
#include "minigames/common/OfferRetryMiniGame.h"

#include <stdexcept>

#include "engine/Port.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "data/ports/GameServicePort.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/RefSetters.h"
#include "minigames/common/MiniGameRoad.h"
#include "sdk/ads/QmAdsManager.h"

namespace {
constexpr float kRevealDelay = 0.3f;
constexpr const char* kVideoPlacement = "shop_mfzs";

using fw::SetActive;
}  // namespace

void OfferRetryMiniGame::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    auto* retry = refs.Get<engine::ui::Button>("btnRetry");
    auto* decline = refs.Get<engine::ui::Button>("btnNoThank");
    auto* video = refs.Get<engine::ui::Button>("btnVideo");
    engine::GameObject* back = refs.Find("bg");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnRetry = retry->gameObject();
    btnNoThank = decline->gameObject();
    btnVideo = video->gameObject();
    bg = back;
    retry->onClick.Add(ENGINE_DELEGATE(void(), this, OnclickRetry));
    decline->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickHome));
    video->onClick.Add(ENGINE_DELEGATE(void(), this, OnclickVideoAds));
    LocalizedText::BindAll(*gameObject());
}

bool OfferRetryMiniGame::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    Invoke("CallbackFinishAnim", kRevealDelay, [this] { CallbackFinishAnim(); });
    return GUIBase::Show(parameters);
}

void OfferRetryMiniGame::OnBeginShowing() {
    SetActive(bg, false);
    SetActive(btnRetry, false);
    SetActive(btnNoThank, false);
    // Restarts the wait for the retry button on every showing; otherwise a second showing would
    // reveal it at once.
    timeCount = 0;
    GUIBase::OnBeginShowing();
}

void OfferRetryMiniGame::CallbackFinishAnim() {
    SetActive(btnNoThank, true);
    SetActive(bg, true);
}

void OfferRetryMiniGame::Update() {
    GUIBase::Update();
    // Counts deltaTime, not the unscaled time the other two popups use. Once past intervalTime the
    // counter stops, and each later frame just sets the retry button active again.
    if (timeCount <= intervalTime) {
        timeCount += engine::Time::deltaTime();
    } else {
        SetActive(btnRetry, true);
    }
}

void OfferRetryMiniGame::OnclickRetry() {
    // The active scene's name has no "_", so the same game reloads at the same level.
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    engine::Port<GameServicePort>::Get().PlayMiniGame(scene ? scene->name() : std::string());
}

void OfferRetryMiniGame::OnClickHome() { MiniGameRoad::Home(); }

void OfferRetryMiniGame::OnclickVideoAds() {
    QmAdsManager* ads = QmAdsManager::TryInstance();
    if (!ads) return;
    ads->ShowRewardedVideoAd(kVideoPlacement, [this] { OnVideoSuccess(); });
}

void OfferRetryMiniGame::OnVideoSuccess() {
    // The game is settled before the data check, so completion and reward progress are recorded
    // even when the popup has no data and the method stops there.
    MiniGameRoad::Complete();
    MiniGameRoad::PassReward();
    if (!data) return;
    MiniGameRoad::HideLosePanelOf(MiniGameRoad::PendingId());
    // The reward popup is opened before this one is hidden. It gets a fresh home action instead of
    // the one stored in this popup's data.
    MiniGameRoad::OpenReward([] { MiniGameRoad::Home(); }, "video");
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_OfferRetryMiniGameHandler);
}
