#pragma once
// What both editions' Christmas pass screens share: the two tracks of reward rows with their
// level markers, the level slider, and the track number that counts the fragments gained
// since the screen was last seen, level by level.
#include <optional>
#include <string>
#include <vector>

#include "data/config/EventItemData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui
class GUI_ItemXmas;
class GUI_FragmentXmas;

class XmasEventBase : public GUIBase {
public:
    // Horizontal distance of one level on the tracks.
    static constexpr float kLevelWidth = 230;

    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> freeItemParent, premiumItemParent, flaglevelParent, trackContent;
    engine::Ref<engine::ui::Text> fragmentTrackProgression;
    engine::Ref<engine::ui::Slider> curSlider;
    std::vector<XmasEventItemData> listItem;
    std::vector<engine::Ref<GUI_ItemXmas>> listGuiItem;
    std::vector<engine::Ref<GUI_FragmentXmas>> listFragmentTrack;
    std::vector<XmasEventItemData> listCheckLevel;
    std::optional<XmasEventItemData> itemNeedCheck, itemCheckProgression;
    int currentNumber = 0;
    float curTime = 0, startValue = 0, targetValue = 0, timeRun = 1.2f, newValue = 0;
    float trackProgression = 0, fragmentTrackOwned = 0, track = 0, fragmentTotal = 0;
    int levelDistance = 0, oldLevel = 0, level = 0;
    bool isLastOneRound = false;
    bool isOfferTicket = false;
    // The track sequence of the last showing (running while the number counts).
    engine::RoutineHandle trackRun;

    virtual void BindRefs();
    void Init();
    void SetSlider();
    virtual void CheckItem();
    void SetUpProgression();
    void FindItemNeedCheck();
    void RunSlider(float startValue, float targetValue, float timeRun);
    engine::Routine RunProgressionTrack();
    engine::Routine RunTrack(float startValue, float targetValue, float x);
    void OnClickClose();
    void OnBackKeyAndroid() override { OnClickClose(); }
    // The finished pass: the slider runs to its end and the track shows "250".
    void ShowDoneProgression();
    void ShowTrackText(const std::string& text);

protected:
    void Start() override;
    void Update() override;
    // The row component of this edition under parent.
    virtual GUI_ItemXmas* CreateRow(engine::Transform* parent) = 0;
};
