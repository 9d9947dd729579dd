#pragma once
// The Mid-Autumn pass (screen GUI_MidAutumnEventHandler 61): a free and a premium row of
// reward cells over a fragment track with level markers, the track slider, the counter that
// counts the fragments gained since the last visit level by level, the ticket button, and
// the first close that unlocks the event map.
#include <optional>
#include <string>
#include <vector>

#include "data/config/EventItemData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
class Slider;
}  // namespace engine::ui
class GUI_ItemMidAutumnEvent;
class GUI_FragmentMidAutumn;

class MidAutumnEvent : public GUIBase {
public:
    static constexpr float kSliderMax = 14.5f;
    static constexpr const char* kEventMap = "midautumn";

    engine::Ref<engine::GameObject> freeItemParent, premiumItemParent, flaglevelParent, mask, btnBuyTicket;
    engine::Ref<engine::ui::Slider> curSlider;
    engine::Ref<engine::ui::Text> fragmentTrackProgression;

    std::vector<MidAutumnEventItemData> listItem;
    std::vector<engine::Ref<GUI_ItemMidAutumnEvent>> listGuiItem;
    std::vector<engine::Ref<GUI_FragmentMidAutumn>> listFragmentTrack;
    std::vector<MidAutumnEventItemData> listCheckLevel;
    std::optional<MidAutumnEventItemData> itemNeedCheck, itemCheckProgression;

    int currentNumber = 0;
    float curTime = 0, startValue = 0, targetValue = 0, timeRun = 1.2f, newValue = 0;
    float trackProgression = 0, fragmentTrackOwned = 0, track = 0, fragmentTotal = 0;
    int levelDistance = 0, oldLevel = 0, level = 0;
    bool isBuilt = false;

    bool Show(const GUIParams& parameters) override;
    void Hide(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickClose(); }

    void OnClickBuyTicket();
    void OnClickClose();

    void Init();
    void SetSlider();
    void CheckItem();
    void SetUpProgression();
    void FindItemNeedCheck();
    void CheckDiscountTicket();
    void RunSlider(float start, float target, float duration);
    engine::Routine RunProgressionTrack();
    engine::Routine RunTrack(float start, float target, float x);
    // The counter's text as shown.
    std::string TrackText() const;

    void BindRefs();

protected:
    void Update() override;

private:
    // Counts a -> b at speed x and waits for the end.
    void StoreTrack();
    void ShowTrack(float value);
    void Drop(const MidAutumnEventItemData& row);
    engine::RoutineHandle trackRun_;
};
