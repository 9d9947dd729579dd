#pragma once
// One slot of the matching popups: a spinner until its delay runs out, then the name.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

class RandomPlayerChild : public engine::Component {
public:
    engine::Ref<engine::GameObject> WaitingGo;
    engine::Ref<engine::ui::Text> PlayerNameText;
    float currentTime = 0;
    bool isStop = true;
    std::function<void()> onComplete;

    void Init(const std::string& countryCode, const std::string& name, float seconds, std::function<void()> completed);
    void ForceStop();
    bool Revealed() const { return isStop; }
    void BindRefs();
    // A slot from its template under the parent; nothing (logged) when the template fails.
    static RandomPlayerChild* Make(engine::GameObject* parent);

protected:
    void Update() override;

private:
    void Reveal();
};
