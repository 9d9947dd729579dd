/*
 * Offers a mini game to the player, showing the art and description of its reward, and starts it
 * when play is pressed. Show looks the game up by the id in the popup data and stores the reward's
 * id and type. The delayed reveal then uses that type to decide whether the flat image is needed,
 * and brings in the texts and the play button. BindRefs has to run before all this, since it fills
 * the handles the other methods use.
 */
#include "minigames/common/OfferPlayMiniGame.h"

#include <stdexcept>

#include "RewardArt.h"
#include "data/config/GameConfigManager.h"
#include "data/ports/GameServicePort.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "minigames/common/SrollViewController.h"

using reward_art::SetActive;

namespace {
constexpr float kRevealDelay = 0.6f;
constexpr engine::Vector2 kPictureSize{405, 257};
}  // namespace

void OfferPlayMiniGame::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    txtUnlocked = refs.Get<engine::ui::Text>("txtUnlocked");
    txtDescription = refs.Get<engine::ui::Text>("txtDescription");
    imgProgress = refs.Get<engine::ui::Image>("imgProgress");
    auto* play = refs.Get<engine::ui::Button>("btnPlay");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    engine::GameObject* preview = refs.Find("FishRender");
    engine::GameObject* descScroll = refs.Find("DescScroll");
    // Throws before the play and close pointers are dereferenced below.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // A long description scrolls in its box, stepped by the two arrows.
    if (descScroll) descScroll->AddComponent<Minigame::SrollViewController>()->Bind();
    btnPlay = play->gameObject();
    FishRender = preview;
    play->onClick.Add(ENGINE_DELEGATE(void(), this, OnCLickPlayMiniGame));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClick));
    LocalizedText::BindAll(*gameObject());
}

bool OfferPlayMiniGame::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    engine::ui::Image* img = imgProgress.Get();
    if (img) {
        img->transform().SetLocalRotation(0);
        img->gameObject()->SetActive(false);
    }
    // Missing data is logged but the popup still opens; pressing play then does nothing, because
    // OnCLickPlayMiniGame checks the data again.
    if (!data) {
        engine::log::Error("data is null");
    } else if (GameConfigManager* cfg = GameConfigManager::TryInstance()) {
        if (const MiniGameData* game = cfg->FishDataConfig.GetMiniGameById(data->ProgressionInfo.CurrentIDProgression)) {
            idReward = game->IDReward;
            rewardType = game->ReWardType;
            // These are the three types Draw has art for. Any other type leaves the pictures and
            // the description key as they were.
            const bool known =
                rewardType == ItemType::Trail || rewardType == ItemType::Blade || rewardType == ItemType::Fish;
            if (known) {
                if (auto* b = btnPlay.Get())
                    if (auto* button = b->GetComponent<engine::ui::Button>()) button->SetInteractable(true);
                if (rewardType == ItemType::Fish) {
                    // A fish goes into FishRender, which is off while its children are replaced.
                    // The other types switch FishRender off and draw into the image, which stays
                    // hidden until the reveal.
                    SetActive(FishRender, false);
                    reward_art::Draw(FishRender.Get(), ItemType::Fish, idReward, {420, 300}, 0);
                    SetActive(FishRender, true);
                } else {
                    SetActive(FishRender, false);
                    if (img) reward_art::Draw(img->gameObject(), rewardType, idReward, kPictureSize,
                                              rewardType == ItemType::Blade ? 30.0f : 0.0f);
                }
                // The lower-case id completes the key: "Muscle" gives
                // "ID_MINIGAME_OFFERPLAY_DES_muscle".
                reward_art::PointAt(txtDescription.Get(), "ID_MINIGAME_OFFERPLAY_DES_" + reward_art::Lower(idReward));
            }
        }
    }
    cooldownEffect = 0;
    Invoke("CallbackFinishAnim", kRevealDelay, [this] { CallbackFinishAnim(); });
    return GUIBase::Show(parameters);
}

void OfferPlayMiniGame::OnBeginShowing() {
    if (auto* t = txtUnlocked.Get()) t->gameObject()->SetActive(false);
    if (auto* t = txtDescription.Get()) t->gameObject()->SetActive(false);
    // Play stays hidden until CallbackFinishAnim, so the game can't be started from here while the
    // popup is still opening.
    SetActive(btnPlay, false);
    GUIBase::OnBeginShowing();
}

void OfferPlayMiniGame::CallbackFinishAnim() {
    // A fish is already visible in FishRender, so the flat image stays off for it.
    if (auto* i = imgProgress.Get()) i->gameObject()->SetActive(rewardType != ItemType::Fish);
    if (auto* t = txtUnlocked.Get()) t->gameObject()->SetActive(true);
    if (auto* t = txtDescription.Get()) t->gameObject()->SetActive(true);
    GUIManagerBase* gui = GUIManagerBase::instance();
    // Play is withheld while the ocean map screen is showing. Without a screen manager that can't
    // be asked, and the button appears.
    SetActive(btnPlay, !(gui && gui->IsShowed(GUIName::GUI_MapOceanHandler)));
}

void OfferPlayMiniGame::Update() {
    GUIBase::Update();
    // Unscaled time keeps this counter independent of the game's time scale.
    cooldownEffect += engine::Time::unscaledDeltaTime();
    if (cooldownEffect >= TimeIntervalEffect) cooldownEffect -= TimeIntervalEffect;
}

void OfferPlayMiniGame::OnCLickPlayMiniGame() {
    if (!data) return;
    // Starts the same id that Show used for its lookup, so the art and the started game match.
    engine::Port<GameServicePort>::Get().PlayMiniGame(data->ProgressionInfo.CurrentIDProgression);
}

void OfferPlayMiniGame::OnCloseClick() {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_OfferPlayMiniGameHandler);
}
