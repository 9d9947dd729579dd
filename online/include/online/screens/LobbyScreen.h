#pragma once
// The lobby (screen 25): the player's fish, name and rank; create a room with a fresh
// 6-digit code, join one by its code or any open one, choose the region, open the shop,
// and leave. Shown over a loading overlay until the service's lobby is joined.
#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

class FishPreview;

namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui
class RegionItem;
class PingServerUpdate;

class LobbyScreen : public GUIBase {
public:
    struct Data {
        std::function<void()> OnFinishCreateRoom;
        std::function<void()> OnLeaveOnlineLobby;
        std::string ForceLeaveMsg;
    };

    static constexpr const char* kTutorialKey = "isFinishTutorialOnline";

    std::optional<Data> data;
    engine::Ref<engine::ui::InputField> YourNameInput;
    engine::Ref<engine::ui::Text> txtRank;
    engine::Ref<engine::GameObject> FishRender;
    engine::Ref<engine::ui::Image> FishRenderImg;
    // The selected fish and blade drawn as the shop draws them, over the stage.
    engine::Ref<FishPreview> FishRenderPreview;
    engine::Ref<engine::GameObject> EnterRoomNameGO;
    engine::Ref<engine::ui::InputField> RoomName;
    engine::Ref<engine::GameObject> msgGO;
    engine::Ref<engine::ui::Text> msgTxt;
    engine::Ref<RegionItem> BtnSelectRegion;
    engine::Ref<engine::ui::Button> BtnSelectRegionButton;
    engine::Ref<PingServerUpdate> PingUpdated;

    bool Show(const GUIParams& parameter) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;

    void CheckTutorialOnline();
    void OnTutorialClose();
    void OnClickExist();
    void OnClickOpenJoinRoom();
    void OnClickCloseJoinRoom();
    void OnClickCreate();
    void OnClickJoinRoom();
    void OnClickJoinRandom();
    // A room by a known code: joined when it exists, else created (the headless run's way in).
    void JoinOrCreateByCode(const std::string& code);
    void OnFinishCreateRoom(bool ok, int16_t code);
    void OnFinishJoinRoom(bool ok, int16_t code);
    // Creating a room by a fresh code and joining-or-creating one fail only when the service
    // does: after this many such failures in a row the service-down warning takes the
    // player home.
    static constexpr int kMaxFailedJoins = 3;
    int FailedJoins() const { return failedJoins; }
    void OnFinishJoinLobby();
    void OnClickFishShop();
    void OnClickBladeShop();
    void OnShopClose();
    void OnClickEditFishName();
    void OnFishNameFinishUpdate(const std::string& text);
    void OnClickChangeRegion();
    void ReloadRegionItem();
    void RefreshFishRender();
    // Six characters drawn from "0123456789".
    static std::string NewRoomCode();

    // Finds the screen's elements and binds its buttons; throws naming the missing ones.
    void BindRefs();

protected:
    void Update() override;

private:
    void ShowMessage(const std::string& text, float seconds);
    void HideMessage();
    void OpenShop(int shopIndex);
    // Counts a failed create or join-or-create; true when the warning took over.
    bool GiveUpAfterFailedJoin(int16_t code);
    bool shopOpen = false;
    int failedJoins = 0;
};
