#pragma once
// The China edition's pass row: the Christmas row whose premium rewards open by rewarded
// videos ("dj_mfzs"), with a badge counting the videos watched against the row's need. A
// claim opens the edition's reward popup.
#include "live/xmas/GUI_ItemXmas.h"

class QmGUI_ItemXmas : public GUI_ItemXmas {
public:
    engine::Ref<engine::GameObject> adTip;
    engine::Ref<engine::ui::Text> adTipTxt;

    bool BindRefs() override;
    void CheckButton() override;
    void CheckButton(int unlockAdCount);
    void CheckItem() override;
    void ShowAd();
    // The reward of one watched video (the ad facade's success).
    static void OnVideoWatched();

protected:
    void ShowReward() override;
};
