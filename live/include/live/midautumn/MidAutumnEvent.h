#pragma once
// The Mid-Autumn pass (screen GUI_MidAutumnEventHandler 61): a free and a premium row of
// reward cells over a fragment track with level markers, the track slider, the counter that
// counts the fragments gained since the last visit level by level, the ticket button, and
// the first close that unlocks the event map.
#include <vector>

#include "data/config/EventItemData.h"
#include "data/player/MidAutumnEventInfo.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "live/events/SeasonPassScreen.h"

class GUI_ItemMidAutumnEvent;
class GUI_FragmentMidAutumn;

class MidAutumnEvent : public SeasonPassScreen<MidAutumnEventItemData, MidAutumnEventInfo> {
public:
    static constexpr float kSliderMax = 14.5f;
    static constexpr const char* kEventMap = "midautumn";

    engine::Ref<engine::GameObject> btnBuyTicket;
    std::vector<engine::Ref<GUI_ItemMidAutumnEvent>> listGuiItem;
    std::vector<engine::Ref<GUI_FragmentMidAutumn>> listFragmentTrack;
    bool isBuilt = false;

    bool Show(const GUIParams& parameters) override;
    void Hide(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickClose(); }

    void OnClickBuyTicket();
    void OnClickClose();

    void Init();
    void CheckItem();
    void CheckDiscountTicket();

    void BindRefs();

protected:
    MidAutumnEventInfo* Pass() const override;
    const std::vector<MidAutumnEventItemData>& PassRows() const override { return listItem; }
    float SliderMax() const override { return kSliderMax; }
    const char* LogName() const override { return "MidAutumnEvent"; }
    void HideMask() override;
    // A row without a level size keeps the slider at the level's own position.
    float TargetWithoutLevelSize(float valueOwned) const override { return valueOwned; }
    bool LastRoundCountsNext() const override { return false; }
};
