#pragma once
// A six-second "continue?" countdown placed in a scene (not a screen): the "No" button comes
// with two seconds left, the end answers false, the buy button answers true while counting.
#include <functional>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Text;
}

class UITimeout : public engine::Component {
public:
    static constexpr const char* kTemplate = "UITimeout";
    static constexpr float kSeconds = 6;

    engine::Ref<engine::ui::Text> timeCounterText;
    engine::Ref<engine::GameObject> noGo;
    engine::Event<void(bool)> onContinueCallback;  // true: continue
    bool startCount = false;
    float curTime = 0;

    // Builds the countdown from its template under `parent`, hidden, and binds it.
    static UITimeout* Create(engine::Transform* parent);
    void BindRefs();

    void Show(std::function<void(bool)> onContinueAction);
    void OnNoClicked();
    void OnBuyClicked();
    void Hide();

protected:
    void Update() override;
};
