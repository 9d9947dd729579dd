#pragma once
// The weekly leaderboard popup (id 22): the top entries, the player's own row, the upload
// state and the countdown to the weekly reset (next Monday 00:00 UTC).
#include <vector>

#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIBase.h"
#include "framework/util/DateTime.h"
#include "online/leaderboard/LeaderboardData.h"

namespace engine::ui {
class Image;
class RecyclingList;
class Text;
}  // namespace engine::ui

class LeaderboardPopup : public GUIBase {
public:
    struct Data {};

    Data data;
    engine::Ref<engine::GameObject> LoadingPointGo, LoginFacebookGo, LeaderboardGo;
    engine::Ref<engine::ui::RecyclingList> ListGlobal;
    engine::Ref<LeaderboardData> MyUserData;
    bool isInit = false;
    std::vector<UserPoint> listusers;
    bool isFinishLoadingLeaderboard = false;
    std::array<engine::Color, 4> UploadIconStatus{engine::Color::FromRGBA(0x9a, 0xa8, 0xb8),
                                                  engine::Color::FromRGBA(0xff, 0xc8, 0x3a),
                                                  engine::Color::FromRGBA(0x5c, 0xd0, 0x5a),
                                                  engine::Color::FromRGBA(0xe8, 0x50, 0x48)};
    engine::Ref<engine::ui::Image> UploadIcon;
    engine::Ref<engine::ui::Text> timerLeaderboard;

    bool Show(const GUIParams& parameter) override;
    void OnBeginShowing() override;
    void OnBeginHidding() override;
    void OnBackKeyAndroid() override;
    void OnCloseClick();
    void OnClickLoginFacebook() {}
    void FinishLoadingLeaderboard();
    // "{prefix}: {d}D {h}H {m}M {s}S"
    static std::string CountdownText(TimeSpan remaining);

    // Finds the template's elements; throws naming the missing ones.
    void BindRefs();

protected:
    void Update() override;

private:
    void OnUpdateLeaderboard(const Message& message);
    engine::Routine ICheckTimeout();
    engine::Routine ICountdown(TimeSpan remaining);
    engine::RoutineHandle checkTimeout, TimerCountdown;
};
