#pragma once
// The desktop SDK's full-screen ad: a panel over everything naming the placement, with a
// countdown and a close button. It closes itself after its time; closing (either way)
// runs its result action once, told whether the ad ran to its end.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {
class Text;
}

class DesktopAdPanel : public engine::Component {
public:
    static constexpr int kSortingOrder = 30000;
    static constexpr const char* kObjectName = "DesktopAdPanel";

    using OnClosed = std::function<void(bool watchedToEnd)>;
    // Builds the panel as a persistent root object; `onClosed` runs once when it closes.
    static DesktopAdPanel* Open(const std::string& placement, float seconds, OnClosed onClosed);

    void Close();
    bool IsClosed() const { return closed_; }
    const std::string& placement() const { return placement_; }
    float secondsLeft() const { return seconds_ - shown_; }
    // The whole seconds the countdown shows for `secondsLeft`: rounded up, 0 for none left
    // (or not a number), and at most INT_MAX however long the ad.
    static int CountdownSeconds(float secondsLeft);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Finish();
    std::string placement_;
    float seconds_ = 0;
    float shown_ = 0;
    bool closed_ = false;
    OnClosed onClosed_;
    engine::Ref<engine::ui::Text> countdown_;
};

// The close button of the panel.
class DesktopAdCloseButton : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Ref<DesktopAdPanel> panel;
    void OnPointerClick(engine::ui::PointerEventData&) override;
};
