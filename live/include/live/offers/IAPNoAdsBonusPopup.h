#pragma once
// Once no-ads is owned, presents the no-ads pack's bonus fish once (stored "ShowNoAdsBonus")
// and lets the player equip it (GUI_IAPNoAdsBonusHandler 17).
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

class IAPNoAdsBonusPopup : public GUIBase {
public:
    engine::Ref<engine::GameObject> imgFishBonus;
    int fishIndex = 0;
    std::string fishID;

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void OnClickEquip();
    void OnClickClose();
    void OnBackKeyAndroid() override { OnClickClose(); }
};
