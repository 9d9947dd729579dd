#pragma once
// The post-match multiplier wheel (GUI_LuckydrawHandler): a needle swings over a fan of
// sectors and the label shows the multiplier under it; Draw stops the needle and, after a
// rewarded video, hands the sector to the caller. A decline button comes after 5 s of swing.
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "game/match/MatchScreenData.h"

namespace engine::ui {
class Text;
}

class Luckydraw : public GUIBase {
public:
    using Data = LuckydrawData;
    using ItemInfo = LuckydrawItemInfo;
    using ItemType = LuckydrawItemType;
    static constexpr const char* kVideoPlacement = "shop_mfzs";
    static constexpr float kSkipAfterSeconds = 5;
    // Both ends of the swing lie this far below a sector's angle.
    static constexpr float kEndOffset = 15;

    engine::Ref<engine::GameObject> NoThankGo;
    engine::Ref<engine::ui::Text> MultipleText;
    engine::Ref<engine::GameObject> ArrowTran;
    // From the highest angle to the lowest: the first and last mark the ends of the swing.
    std::vector<ItemInfo> ItemList;
    float Speed = 300;
    int IndexSelected = 0;
    int curDirection = 0;
    float curAngle = 0;
    bool isInited = false;
    float timeSkip = 0;
    std::optional<Data> data;

    bool Show(const GUIParams& parameters) override;
    void OnDrawClicked();
    void OnCloseClicked();
    void OnSkipClicked();
    void OnCompletedReviveAds(bool isSuccess, const std::string& errorTxt);
    // One step of the needle by dt seconds (the per-frame step while it runs).
    void Step(float dt);

    void BindRefs();

protected:
    void Update() override;
};
