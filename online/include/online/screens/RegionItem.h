#pragma once
// The lobby's region button label: the token's localised name ("ID_LOBBY_REGION_" + token).
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

class RegionItem : public engine::Component {
public:
    std::string RegionID;
    engine::Ref<engine::ui::Text> RegionName;

    void Init(const std::string& token);
    static std::string LabelKey(const std::string& token) { return "ID_LOBBY_REGION_" + token; }
};
