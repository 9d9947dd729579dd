#pragma once
// One seat of the room screen: empty ("....") or a player with fish picture, name (plain
// text), host mark or ready tick, and the host's kick button.
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "online/net/RoomLink.h"

namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

class PlayerInRoom : public engine::Component {
public:
    engine::Ref<engine::ui::Text> PlayerName;
    std::optional<online::RoomPlayer> PlayerData;
    engine::Ref<engine::ui::Toggle> ReadyToggle;
    engine::Ref<engine::GameObject> ReadyHost;
    engine::Ref<engine::GameObject> ReadyNull;
    engine::Ref<engine::GameObject> KickBtn;
    engine::Ref<engine::ui::Image> ImgFish;
    // The fish art id shown; "" for the empty-seat picture.
    std::string CurrentFishData;
    engine::Color ImgDefault{0.55f, 0.66f, 0.8f, 1};

    void Init(const online::RoomPlayer* player);
    void RefreshPlayerData();
    void OnKickClick();
    void BindRefs();
    // The colour of a fish art record's picture ("shape:#rrggbb"); none when the id has no art.
    static std::optional<engine::Color> FishColor(const std::string& fishId);
};
