#pragma once
// The coin tutorial over the match result screen (GUI_TutorialCoinHandler): on each showing
// a gift of the fish "sailfish"'s coin price (200 when the catalogue names none), then a guided
// walk into the shop to buy it with them. It closes only after that purchase (Step3), which the
// shop's fish card reports, so the gift always pays for it.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
}

class TutorialCoin : public GUIBase {
public:
    static constexpr int kCoinGift = 200;
    static constexpr const char* kFishId = "sailfish";
    static constexpr float kStepDelay = 0.1f;
    // The gift: the fish's coin price as the shop asks it, else kCoinGift.
    static int CoinGift();

    engine::Ref<engine::GameObject> btnShop, coinBar, handShop, fishItem, step1, step2, content, toggleGroup;
    engine::Ref<engine::GameObject> textStep2, textStep3;
    engine::Ref<engine::ui::Text> txtFishName;
    bool isDoneStep3 = false;
    // Index of the fish in the shop's list (0 when absent).
    int fishIndex = 0;

    bool Show(const GUIParams& parameters) override;
    void OnClickBtnShop();
    void OnClickClose();
    void OnBackKeyAndroid() override;
    // The fish was bought with coins while this screen is shown.
    void Step3();

    void BindRefs();

private:
    engine::Routine IntoShop();
    engine::RoutineHandle intoShopCo_;
};
