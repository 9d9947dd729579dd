/*
 * Animates a button's scale and, if useAlpha is set, the alpha of its graphics while it is
 * pressed. Init records the resting values, pointer down tweens away from them, and click or exit
 * tweens back.
 */
#include "framework/ui/EffectButtonCtrl2.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"

void EffectButtonCtrl2::Init() {
    if (objBtnScales.empty()) objBtnScales.emplace_back(gameObject());
    if (graphicColors.empty())
        if (auto* g = GetComponent<engine::ui::Graphic>()) graphicColors.emplace_back(g);
    // The first target's scale is the resting scale for the whole list.
    if (scaleOption.useFixedValue) {
        currentScale = scaleOption.fixedValue;
    } else if (auto* first = objBtnScales.front().Get()) {
        currentScale = first->transform().localScale();
    }
    if (!useConstantAlpha)
        if (!graphicColors.empty())
            if (auto* g = graphicColors.front().Get()) currentA = g->color.a;
    initialised_ = true;
}

void EffectButtonCtrl2::TweenTo(engine::Vector3 scale, float alpha) {
    // The resting values are read once; reading them again during a press would take the pressed
    // look for the resting one.
    if (!initialised_) Init();
    auto& tweens = engine::TweenManager::Instance();
    for (auto& ref : objBtnScales) {
        engine::GameObject* go = ref.Get();
        if (!go) continue;
        // The running tween is ended first, or two would pull the scale towards different ends.
        tweens.Kill(&go->transform());
        tweens.Scale(go->transform(), scale, duration);
    }
    if (!useAlpha) return;
    for (auto& ref : graphicColors) {
        engine::ui::Graphic* g = ref.Get();
        if (!g) continue;
        // The callbacks hold this checked handle, not the raw pointer, as they run in later frames
        // when the graphic may be gone.
        engine::Ref<engine::ui::Graphic> handle(g);
        tweens.Kill(g);
        tweens
            .Fade(
                g, [handle] { return handle ? handle->color.a : 0.0f; },
                [handle](float a) {
                    if (handle) handle->color.a = a;
                },
                alpha, duration)
            .SetLink(g);
    }
}

void EffectButtonCtrl2::OnPointerDown(engine::ui::PointerEventData&) { TweenTo(currentScale + scaleAdd, currentA * 0.5f); }

void EffectButtonCtrl2::OnPointerClick(engine::ui::PointerEventData&) { TweenTo(currentScale, currentA); }

void EffectButtonCtrl2::OnPointerExit(engine::ui::PointerEventData&) { TweenTo(currentScale, currentA); }
