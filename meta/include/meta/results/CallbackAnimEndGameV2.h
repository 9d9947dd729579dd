#pragma once
// The relay on a result screen's animated object: the end of the opening clip runs the
// stored action.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"

namespace engine::ui {
class Animation;
}

class CallbackAnimEndGameV2 : public engine::Component {
public:
    engine::Event<void()> CallBackAction;

    // Replaces the stored action.
    void Init(std::function<void()> action) {
        CallBackAction.Clear();
        CallBackAction += std::move(action);
    }
    // Runs the stored action when there is one.
    void OnCallbackFinishAnim();
    // Listens to the clips' end on the animation.
    void Listen(engine::ui::Animation& animation);

private:
    void OnClipFinished(const std::string& clip);
    engine::Ref<engine::ui::Animation> animation_;
};
