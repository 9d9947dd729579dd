#pragma once
// The start-up loading screen: a progress bar and its percentage, fed every frame by the
// caller's progress callback.
#include <functional>
#include <optional>

#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "framework/gui/LoadingData.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

class Loading : public GUIBase {
public:
    using Data = LoadingData;

    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Text> percentText;
    std::optional<Data> data;

    bool Show(const GUIParams& parameters) override;
    void Hide(const GUIParams& parameters) override;
    // Bar at value, text "{value * 100 truncated}%".
    void OnProgressChanged(float value);

    // Finds progressSlider and percentText in the screen's template; throws naming the
    // missing elements.
    void BindRefs();

protected:
    void Update() override;
};
