#pragma once
// The view of a screen: a component on the screen's template holding the screen's own
// logic. It receives the caller's parameters when shown and the back key when its screen
// is on top.
#include <any>
#include <optional>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "framework/gui/GUITypes.h"

class GUIHandlerBase;
namespace engine::ui {
class Animation;
}

class GUIBase : public engine::Component {
public:
    engine::Ref<GUIHandlerBase> handler;
    engine::Ref<engine::ui::Animation> animController;
    bool isCheckScale = true;
    bool selfHide = false;
    engine::Event<void()> onBackKeyAndroid;

    // Overrides call these base versions.
    virtual bool Show(const GUIParams& parameter);
    virtual void Hide(const GUIParams& parameter);
    virtual void OnBeginShowing() {}
    virtual void OnEndShowing() {}
    virtual void OnBeginHidding() {}
    virtual void OnEndHidding() {}
    virtual void OnBackKeyAndroid() {}

    // The back key went down this frame and this screen is on top: run onBackKeyAndroid.
    void CheckBackKeyAndroid();

    // A view's record of its parameters: element 0 of a non-empty array is kept when it is
    // exactly D and dropped otherwise; an empty array keeps what was kept before.
    template <class D>
    static void KeepData(const GUIParams& parameter, std::optional<D>& kept) {
        if (parameter.empty()) return;
        if (const D* d = std::any_cast<D>(&parameter[0])) {
            kept = *d;
        } else {
            kept.reset();
        }
    }

protected:
    // The per-frame step; views that replace it call the base to keep the back key.
    void Update() override { CheckBackKeyAndroid(); }

private:
    engine::Delegate<void()> BackKeyDelegate() { return ENGINE_DELEGATE(void(), this, OnBackKeyAndroid); }
};
