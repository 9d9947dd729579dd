#pragma once
// One row of the live top five.
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/match/FishPoint.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

class UIPlayerRanking : public engine::Component {
public:
    std::optional<FishPoint> mFishPoint;
    engine::Ref<engine::ui::Text> UI_Name, UI_Point;
    engine::Ref<engine::GameObject> Crown;  // may be absent
    engine::Ref<engine::ui::Image> Highlight;  // the local player's row

    // No entry clears both texts and hides the crown.
    void Init(const FishPoint* mPoint);
    void SetHighlight(bool isPlayer);
};
