#pragma once
// The reward for playing often (GUI_QmWelfarePopupHandle): 100 coins from the free button,
// which appears after 2 s of real time, or 500 coins after the rewarded video "double_mfzs".
// QmWelfarePopupManager opens it every fifth finished match.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/gui/GUIBase.h"
#include "framework/util/Singleton.h"

namespace engine::ui {
class RectTransform;
}

class QmWelfarePopup : public GUIBase {
public:
    static constexpr int kFreeCoins = 100;
    static constexpr int kVideoCoins = 500;
    static constexpr float kShowGetAfterSeconds = 2;

    engine::Ref<engine::ui::RectTransform> streamAdRect;
    engine::Ref<engine::GameObject> btnGet;
    engine::RoutineHandle delayShowBtnCo;

    bool Show(const GUIParams& parameters) override;
    void GetReward();
    void GetRewardByAd();
    void Close();

    void BindRefs();

private:
    engine::Routine DelayShowBtn();
    static void GrantCoins(int coins);
};

// Counts finished matches in the saved QmWelfareGameCount and opens the popup every fifth.
class QmWelfarePopupManager : public Singleton<QmWelfarePopupManager> {
public:
    // The match count that opens the popup (and starts counting again).
    static constexpr int kOpenAt = 4;
    void TryOpenWelfarePopup();
    void ForceAddQmWelfareGameCount() { TryOpenWelfarePopup(); }
};
