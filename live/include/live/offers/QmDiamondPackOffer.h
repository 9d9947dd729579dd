#pragma once
// The China edition's diamond popup on screen GUI_DiamondPackOfferHandler 68: 50 diamonds for
// a rewarded video, three videos a day (the day's count restarts with a new local day).
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
class Button;
class RectTransform;
}  // namespace engine::ui

class QmDiamondPackOffer : public GUIBase {
public:
    static constexpr int kDiamondsPerVideo = 50;
    static constexpr int kVideosPerDay = 3;

    engine::Ref<engine::ui::RectTransform> streamAdRect;
    engine::Ref<engine::ui::Text> adCountTxt;
    engine::Ref<engine::ui::Button> btnAd;
    engine::Ref<engine::GameObject> mask;

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void UpdateUI();
    void OnBtnAdBuyClick();
    void OnClickClose();
    void OnBackKeyAndroid() override { OnClickClose(); }

private:
    void OnVideoWatched();
};
