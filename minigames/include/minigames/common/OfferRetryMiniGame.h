#pragma once
// Screen 43, offered after a lost mini-game: Retry (reloads the game's scene) shows about 1 s
// after opening, the decline button goes home, and a rewarded video completes the game and
// opens the reward popup.
#include <functional>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

class OfferRetryMiniGame : public GUIBase {
public:
    struct Data {
        std::function<void()> ActionClose;
        std::function<void()> ActionFinishWatchVideo;  // the opening game's home action
    };

    engine::Ref<engine::GameObject> btnRetry;
    engine::Ref<engine::GameObject> btnNoThank;
    engine::Ref<engine::GameObject> btnVideo;
    engine::Ref<engine::GameObject> bg;
    std::optional<Data> data;
    float timeCount = 1000;
    float intervalTime = 1;

    bool Show(const GUIParams& parameters) override;
    void OnBeginShowing() override;

    void OnclickRetry();
    void OnClickHome();
    void OnclickVideoAds();
    void CallbackFinishAnim();

    // Finds the popup's elements in its template; throws naming the missing ones.
    void BindRefs();

protected:
    void Awake() override;
    void Update() override;

private:
    void OnVideoSuccess();
};
