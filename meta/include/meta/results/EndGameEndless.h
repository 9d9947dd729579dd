#pragma once
// The endless result screen (GUI_EndGameEndlessHandler): the run's level, points and best,
// the mini fish collected, the progression panel, Home, continue or new run, Shop and
// Settings. The match answers through the callbacks of its Data record, each run once.
#include <optional>
#include <vector>

#include "game/match/MatchScreenData.h"
#include "meta/results/EndGameBase.h"

class EndGameEndless : public EndGameBase {
public:
    using Data = EndGameEndlessData;
    engine::Ref<engine::ui::Text> EndlessLevel, PlayerPoint, EndlessResult, EndlesshighestPoint;
    engine::Ref<engine::GameObject> LeaderboardIcon, XmasBtn;
    std::vector<engine::Ref<engine::GameObject>> ListMiniFish;
    std::optional<Data> data;

    bool Show(const GUIParams& parameter) override;
    void Hide(const GUIParams& parameter) override;
    void OnBeginShowing() override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;

    void OnClickHome() override;
    void OnClickPlayAgain() override;
    void OnClickShop() override;
    void OnClickLeaderboard() {}
    // The post-run popup chain, run when the panel's head animation ends.
    void OnCompleteAnimFragment();
    void OnPanelAnimDone() override { OnCompleteAnimFragment(); }

    void BindRefs();

protected:
    void OnPackageUpdate() override { ShowNewbieButtonEffect(false); }

private:
    void FinishAnimBeginEndgame();
    void ShowMiniFish();
};
