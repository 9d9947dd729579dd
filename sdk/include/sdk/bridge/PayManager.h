#pragma once
// The SDK manager of the channel functions the game uses: the channel's own exit dialog and
// its more-games page.
#include <memory>
#include <string>

#include "sdk/bridge/YtSingleton.h"

class PayBase {
public:
    virtual ~PayBase() = default;
    virtual void init() {}
    virtual bool IsSupportExit() { return true; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
    virtual int GetMarketType() { return 0; }
    virtual void OpenMarket(const std::string& packageName) {}
    virtual void OpenAppraise() {}
};
std::unique_ptr<PayBase> MakePayAndroid();

class PayManager : public Yt::Extend::MonoSingleton<PayManager, PayBase> {
public:
    void init() override;
    bool IsSupportExit();
    void OpenExitGame();
    bool IsMoreGameBtn();
    void OpenMoreGame();
    int GetMarketType();
    void OpenMarket(const std::string& packageName);
    void OpenAppraise();
    // The channel's exit dialog when it has one; otherwise every "ExitPanel" under a canvas is shown.
    void ShowExitPanel();
};
