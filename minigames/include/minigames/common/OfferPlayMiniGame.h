/*
 * Declares the popup's state and handlers, with the opening parameters kept in an optional and the
 * template's elements held as references. Text and Image are only forward-declared here, so a
 * source that uses their members must include their headers.
 */
#pragma once
// Screen 41, the popup of a reached mini-game step: shows the item that winning grants and
// starts the mini-game's scene.
#include <optional>
#include <string>

#include "data/config/CatalogueEnums.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "meta/progression/ProgressionScreenData.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

class OfferPlayMiniGame : public GUIBase {
public:
    using Data = OfferPlayMiniGameData;

    // Starts empty, so test it before reading a field.
    std::optional<Data> data;
    engine::Ref<engine::ui::Text> txtUnlocked;
    engine::Ref<engine::ui::Text> txtDescription;
    engine::Ref<engine::ui::Image> imgProgress;
    engine::Ref<engine::GameObject> btnPlay;
    engine::Ref<engine::GameObject> FishRender;
    // None stands for no reward kind set yet.
    ItemType rewardType = ItemType::None;
    std::string idReward;
    float TimeIntervalEffect = 1;
    float cooldownEffect = 0;

    bool Show(const GUIParams& parameters) override;
    void OnBeginShowing() override;

    void OnCLickPlayMiniGame();
    void OnCloseClick();
    void CallbackFinishAnim();

    void BindRefs();

protected:
    void Awake() override;
    void Update() override;
};
