#pragma once
// The matching popup of a room match (screen 27): a slot per room player, revealed once that
// player's client has loaded, and a slot per filler bot.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/config/BotNameConfig.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "online/net/RoomLink.h"

namespace engine::ui {
class Text;
}
class RandomPlayerChild;

class WaitingToPlayPopup : public GUIBase {
public:
    struct Data {
        std::vector<NameInfo> ListBot;
    };

    engine::Ref<engine::ui::Text> TitleText;
    engine::Ref<engine::GameObject> PlayerParent;
    float currentTime = 0;
    std::optional<Data> data;
    std::vector<std::pair<std::string, engine::Ref<RandomPlayerChild>>> ListPlayerLoading;

    bool Show(const GUIParams& parameter) override;
    void Hide(const GUIParams& parameter) override;
    void OnEndShowing() override;
    void OnListPlayerInRoomUpdate(const std::vector<online::RoomPlayer>& players);
    void AddBotAsFillter(const std::vector<NameInfo>& names);
    RandomPlayerChild* Slot(const std::string& key) const;
    void BindRefs();

protected:
    void Update() override;

private:
    RandomPlayerChild* MakeSlot(const std::string& key);
};
