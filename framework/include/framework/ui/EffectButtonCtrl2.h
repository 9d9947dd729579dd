#pragma once
// Press feedback of a button: on press its transforms shrink by scaleAdd (and its graphics
// fade to half), on click or when the pointer leaves they come back, over `duration`.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {
class Graphic;
}

class EffectButtonCtrl2 : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerClickHandler,
                          public engine::ui::IPointerExitHandler {
public:
    struct ScaleOption {
        bool useFixedValue = false;
        engine::Vector3 fixedValue{1, 1, 1};
    };

    std::vector<engine::Ref<engine::GameObject>> objBtnScales;  // default: this object
    std::vector<engine::Ref<engine::ui::Graphic>> graphicColors;  // default: the graphic here
    float duration = 0.2f;
    ScaleOption scaleOption;
    engine::Vector3 currentScale{1, 1, 1};
    bool useAlpha = false;
    bool useConstantAlpha = false;
    float currentA = 1;
    engine::Vector3 scaleAdd{-0.1f, -0.1f, 0};

    void Init();
    void UpdateCurrentAlpha(float a) { currentA = a; }

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;

protected:
    void Start() override { Init(); }

private:
    void TweenTo(engine::Vector3 scale, float alpha);
    bool initialised_ = false;
};
