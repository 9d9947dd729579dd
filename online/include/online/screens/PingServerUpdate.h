#pragma once
// A label with the service region and the round trip, refreshed twice a second; green
// below 100 ms, yellow below 300 ms, red from 300 ms.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

class PingServerUpdate : public engine::Component {
public:
    static constexpr float invervalPing = 0.5f;
    std::string cloudServerRegion;
    engine::Ref<engine::ui::Text> label;

    void UpdateServer();
    // The label's text and colour for a ping and region, with the master prefix when asked.
    static std::string TextFor(const std::string& prefix, const std::string& region, int ping);
    static engine::Color ColorFor(int ping);

protected:
    void OnEnable() override;
    void Update() override;

private:
    double lastUpdate = 0;
    bool live = false;
};
