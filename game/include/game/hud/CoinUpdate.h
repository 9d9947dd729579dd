#pragma once
// A coin balance label: counts up (or down) to the new balance over 2 s whenever the
// message bus announces a change, while its object is enabled.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

class CoinUpdate : public engine::Component {
public:
    static constexpr float CountTime = 2;
    engine::Ref<engine::ui::Text> CoinText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBalance();
};
