#pragma once
// Energy of the older Christmas grid for a rewarded video (screen GUI_OfferEnergyHandler 38).
#include <optional>
#include <string>

#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
}

class OfferEnergyPopup : public GUIBase {
public:
    struct Data {};
    static constexpr const char* kPlacement = "Plus_Energy_By_AD";

    // The energy one video gives (design data); every grant starts from it.
    int value = 50;
    std::optional<Data> data;
    engine::Ref<engine::ui::Text> txtValue;

    // The grant of amount limited to what is missing to max (negative when current is above it).
    static int LimitedGrant(int amount, int current, int max);

    bool Show(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void OnclickWtchVideo();
    void OnClickClose();
    void OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt);

    void BindRefs();
};
