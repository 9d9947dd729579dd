#pragma once
// What both editions' Christmas pass screens share on top of the seasonal pass: the rows
// placed along the track with their level markers, the ticket flags and the close.
#include <string>
#include <vector>

#include "data/config/EventItemData.h"
#include "data/player/XmasEventInfo.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "live/events/SeasonPassScreen.h"

class GUI_ItemXmas;
class GUI_FragmentXmas;

class XmasEventBase : public SeasonPassScreen<XmasEventItemData, XmasEventInfo> {
public:
    // Horizontal distance of one level on the tracks.
    static constexpr float kLevelWidth = 230;

    engine::Ref<engine::GameObject> trackContent;
    std::vector<engine::Ref<GUI_ItemXmas>> listGuiItem;
    std::vector<engine::Ref<GUI_FragmentXmas>> listFragmentTrack;
    bool isOfferTicket = false;

    virtual void BindRefs();
    void Init();
    virtual void CheckItem();
    void OnClickClose();
    void OnBackKeyAndroid() override { OnClickClose(); }
    // The finished pass: the slider runs to its end and the track shows "250".
    void ShowDoneProgression();

protected:
    void Start() override;
    XmasEventInfo* Pass() const override;
    const std::vector<XmasEventItemData>& PassRows() const override;
    float SliderMax() const override;
    const char* LogName() const override { return "XmasEvent"; }
    void HideMask() override;
    float TargetWithoutLevelSize(float) const override { return startValue; }
    // The row component of this edition under parent.
    virtual GUI_ItemXmas* CreateRow(engine::Transform* parent) = 0;
};
