#pragma once
// Parameter records of the screens the match opens by id (element 0 of ShowGUI's list).
// The views that answer them take these records as their Data.
#include <functional>
#include <string>

// GUI_ReviveHandler: exactly one of OnRevive / OnSkip is called.
struct RevivePopupData {
    int NumberOfReviveLeft = 0;
    int DiamondPrice = 0;  // the paying player's price of this revive
    std::function<void()> OnRevive;
    std::function<void()> OnSkip;
};

// GUI_EndGameV2Handler
struct EndGameV2Data {
    bool IsWin = false;
    std::function<void()> OnShowRevideCharm;
    std::function<void()> OnHome;
    std::function<void()> OnRetry;
    std::function<void()> OnShop;
};

// GUI_EndGameEndlessHandler
struct EndGameEndlessData {
    bool IsDead = false;
    std::function<void()> OnHome;
    std::function<void()> OnContinueEndless;
    std::function<void()> OnShop;
};

// GUI_BonusMiniFishHandler
struct BonusMiniFishPopupData {
    std::string FishId;
    bool IsFirstMiniFish = false;
    std::function<void()> OnClose;
};

// GUI_SnowBallTutorialHandler: the card's Go runs OnClickGo before the card hides.
struct SnowBallTutorialData {
    std::function<void()> OnClickGo;
};

// GUI_ChoseBladeSnowBallHandler: Play runs the chosen level's action, or OnClickNormal with
// none chosen; onSuccess and OnFail follow a ticket purchase.
struct ChoseBladeSnowBallData {
    std::function<void()> OnClickChoseBladeLv1;
    std::function<void()> OnClickChoseBladeLv2;
    std::function<void()> OnClickChoseBladeLv3;
    std::function<void()> OnClickNormal;
    std::function<void()> onSuccess;
    std::function<void()> OnFail;
};

// GUI_EndlessTutorialHandler: element 0 is the state, element 1 this record.
enum class EndlessTutorialState { GamePlay = 0, GameOver = 1 };
struct EndlessTutorialData {
    int Round = 0;
    std::function<void()> OnGamePlayFinished;
    std::function<void()> OnGameOverFinished;
};

// GUI_LuckydrawHandler: the sector won after the video, or the decline; each runs at most once.
enum class LuckydrawItemType { Coin = 0, Head = 1 };
struct LuckydrawItemInfo {
    float Angle = 0;  // degrees about the view axis
    int Multiple = 0;
    LuckydrawItemType Type = LuckydrawItemType::Coin;
};
struct LuckydrawData {
    std::function<void(const LuckydrawItemInfo&)> OnDrawed;
    std::function<void()> OnClosed;
};
