/*
 * Holds the state of the waiting room: the exits the caller supplies in Data, the last player
 * list, and one seat item per slot to draw it in. Player changes come in through
 * OnListPlayerInRoomUpdate, while presses on the screen's controls come in through the OnClick
 * methods. Show and Hide are both overridden and bracket the time the screen is in use.
 */
#pragma once
// The waiting room (screen 26): eight seats with each player's fish, name and ready state,
// the room code, a ready toggle for guests, Play for the host, and the host's kick.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "online/net/RoomEvent.h"
#include "online/net/RoomLink.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine::ui
class PlayerInRoom;

class RoomScreen : public GUIBase {
public:
    struct Data {
        std::function<void()> OnClickPlay;
        std::function<void()> OnClickLeave;
        std::function<void()> OnForceLeave;
    };

    // Empty until a value is assigned, and each std::function inside may be empty as well, so both
    // levels need a check before a callback is run.
    std::optional<Data> data;
    engine::Ref<engine::ui::Button> btnPlay;
    engine::Ref<engine::ui::Toggle> ToggleReady;
    engine::Ref<engine::ui::Text> ToggleReadyTxt;
    // Copies held by value: a later change to the service's list does not show here until this
    // vector is written again.
    std::vector<online::RoomPlayer> ListPlayerInRoom;
    engine::Ref<engine::GameObject> PlayerInRoomParent;
    std::vector<engine::Ref<PlayerInRoom>> ListPlayerItem;
    bool isRoomMaster = false;
    engine::Ref<engine::ui::Text> RoomName;
    engine::Ref<engine::ui::InputField> YourNameInput;
    engine::Ref<engine::ui::Text> txtRank;
    engine::Ref<engine::GameObject> msgGO;
    engine::Ref<engine::ui::Text> msgTxt;

    bool Show(const GUIParams& parameter) override;
    void Hide(const GUIParams& parameter) override;
    void OnBackKeyAndroid() override;

    void OnMyPlayerLeaveRoom();
    void OnListPlayerInRoomUpdate(const std::vector<online::RoomPlayer>& players);
    void RefreshTotalPlayerInRoom();
    void RefreshToggleReadyStatus();
    void OnClickToggleReady(bool on);
    void OnClickPlay();
    void OnHostKick(const RoomEvent& e);
    void OnClickRoomName();
    void OnClickShop(int shopIndex);
    void OnCloseShop();
    void OnClickEditFishName();
    void OnFishNameFinishUpdate(const std::string& text);
    void BindRefs();

protected:
    void Update() override;

private:
    void ShowMessage(const std::string& key, float seconds);
    void MakeSlots();
    void Unlisten();
    bool shopOpen = false;
};
