#pragma once
// A diamond balance label: as CoinUpdate, for diamonds.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

class DiamondUpdate : public engine::Component {
public:
    static constexpr float CountTime = 2;
    engine::Ref<engine::ui::Text> DiamondText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBalance();
};
