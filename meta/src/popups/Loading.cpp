/*
 * Shows loading progress as a slider and a percentage. Show resets both to zero and keeps the
 * caller's data, then Update polls its GetProgress callback on each call.
 */
#include "meta/popups/Loading.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizedText.h"

void Loading::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    progressSlider = refs.Get<engine::ui::Slider>("progressSlider");
    percentText = refs.Get<engine::ui::Text>("percentText");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    LocalizedText::BindAll(*gameObject());
}

bool Loading::Show(const GUIParams& parameters) {
    // Reset before the base show, so the last run's progress is not seen again.
    OnProgressChanged(0);
    KeepData(parameters, data);
    return GUIBase::Show(parameters);
}

void Loading::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

void Loading::Update() {
    GUIBase::Update();
    if (data && data->GetProgress) OnProgressChanged(std::clamp(data->GetProgress(), 0.0f, 1.0f));
}

void Loading::OnProgressChanged(float value) {
    if (auto* s = progressSlider.Get()) s->SetValue(value);
    // The cast drops the fraction: 0.999 gives "99%", and "100%" needs a full 1.0.
    if (auto* t = percentText.Get()) t->SetText(std::to_string(static_cast<int>(value * 100)) + "%");
}
