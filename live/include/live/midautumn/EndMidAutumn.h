#pragma once
// The end-of-event gift (screen GUI_EndMidAutumnHandler 69): every Mid-Autumn fish, blade
// and trail not yet owned is unlocked, all of them are listed as cards with a coin card, and
// the cards spread out when the gift box opens.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/gui/GUIBase.h"

class ActionAnimGiftBox;

class EndMidAutumn : public GUIBase {
public:
    std::vector<std::string> fishList, bladeList, trailList;
    engine::Ref<engine::GameObject> content, giftBox;
    // The gift box's opening relay: a tap on the box, or the box's own opening after a
    // moment, runs its openItem.
    engine::Ref<ActionAnimGiftBox> callBackAnimUnlock;
    static constexpr float kOpenDelay = 1.0f;
    int countItemParentGrid = 0;
    int coinAdd = 4400;
    float arangeSpacing = 0;
    // Whether this view has given its gift: the items and coins are granted once.
    bool isGranted = false;

    bool Show(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void UnlockItem();
    void OnClickClose();
    void TurnOnItemParent();
    void OpenGiftBox();
    engine::Routine ChangeSpacingOverTime(float startSpacing, float endSpacing, float duration);

    void BindRefs();

private:
    void PlaceCards();
};
