#pragma once
// The match result screen (GUI_EndGameV2Handler): the win or game-over banner, the
// progression panel, Home, Play again, Shop and Settings, and, once the heads have flown,
// the post-match popup chain. The match answers through the callbacks of its Data record,
// each run at most once.
#include <optional>

#include "game/match/MatchScreenData.h"
#include "meta/results/EndGameBase.h"

class EndGameV2 : public EndGameBase {
public:
    using Data = EndGameV2Data;
    engine::Ref<engine::GameObject> christmasGo;
    std::optional<Data> data;

    bool Show(const GUIParams& parameter) override;
    void Hide(const GUIParams& parameter) override;
    void OnBeginShowing() override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;

    void OnClickHome() override;
    void OnClickPlayAgain() override;
    void OnClickShop() override;
    // The post-match popup chain, run when the panel's head animation ends.
    void CheckShowIAPPopup();
    void ShowTutorialCoin();
    void OnCompleteAnimFragment() {}
    void OnPanelAnimDone() override { CheckShowIAPPopup(); }

    // Finds the template's elements; throws naming the missing ones.
    void BindRefs();

protected:
    void OnPackageUpdate() override { ShowNewbieButtonEffect(true); }

private:
    void FinishAnimBeginEndgame();
};
