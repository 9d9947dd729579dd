#pragma once
// The rate-us popup (GUI_RatingHandler): five stars and a Rate button. It owns the schedule
// that decides when the home screen may ask: asked at the first home visit, then at levels
// above 3, 6 and 8, never again once the player has rated.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Button;
}

class Rating : public GUIBase {
public:
    static constexpr const char* kIsRatedKey = "IS_RATED";
    static constexpr const char* kCurRateStepKey = "CUR_RATE_STEP";

    std::vector<engine::Ref<engine::GameObject>> StarGroup;
    engine::Ref<engine::ui::Button> rateButton;
    int curStar = 0;

    // Read once from the stored settings and cached; the setters store and flush.
    static bool IsRated();
    static void SetIsRated(bool rated);
    static int CurRateStep();
    static void SetCurRateStep(int step);
    // Whether the home screen may ask now; asking advances the schedule.
    static bool IsShowRate();
    // The home screen's question after its opening animation: the direct review or this popup;
    // true when this popup was queued.
    static bool TryAskFromHome();
    // Forgets the cached values (the stored settings were replaced).
    static void ReloadCache();

    bool Show(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override;
    void OnStarClicked(int index);
    void OnRateClicked();
    void OnCloseClicked();

    void BindRefs();

private:
    static inline int isRated_ = -1;  // -1: not read yet
    static inline int curRateStep_ = -1;
};
