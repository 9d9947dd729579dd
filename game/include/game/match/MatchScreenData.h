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

// GUI_EndlessTutorialHandler: element 0 is the state, element 1 this record.
enum class EndlessTutorialState { GamePlay = 0, GameOver = 1 };
struct EndlessTutorialData {
    int Round = 0;
    std::function<void()> OnGamePlayFinished;
    std::function<void()> OnGameOverFinished;
};
