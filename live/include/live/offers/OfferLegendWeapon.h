#pragma once
// The relic map's introduction over the home or result screen: a message page, then a choice
// of three legend blades; choosing one starts a relic match with that blade at once.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

class OfferLegendWeapon : public GUIBase {
public:
    engine::Ref<engine::GameObject> mermaid;
    engine::Ref<engine::GameObject> chooseBlade;
    engine::Ref<engine::GameObject> btnPlayHome;
    engine::Ref<engine::GameObject> btnPlayEndGame;
    engine::Ref<engine::GameObject> btnNext;

    static void Register();
    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void OnClickPlay();
    void OnClickEquip1();
    void OnClickEquip2();
    void OnClickEquip3();

private:
    void Equip(const char* bladeId);
};
