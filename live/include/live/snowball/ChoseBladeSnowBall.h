#pragma once
// The snowball blade chooser (screen 72) before a match on the snowball map: level 1 for
// 500 coins, level 2 for a rewarded video (5 diamonds for paying players), level 3 with a
// Christmas ticket, or play without. Play reports the choice through the Data's callbacks.
// Every showing starts afresh: a level must be paid again, except level 3 for an owner of
// a Christmas ticket.
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "game/match/MatchScreenData.h"

class SnowBallButtonControl;

class ChoseBladeSnowBall : public GUIBase {
public:
    using Data = ChoseBladeSnowBallData;
    static constexpr int kCoinPrice = 500;
    static constexpr int kDiamondPrice = 5;
    static constexpr const char* kAdPlacement = "BuffSnowBall";

    std::optional<Data> data;
    engine::Ref<engine::GameObject> cantBuy, buyDiamond, cantBuyDiamond, textPlay, textPlayWithOut;
    bool isChoosenLv1 = false, isChoosenLv2 = false, isChoosenLv3 = false;
    bool isClickBuyCoin = false, isClickWatchedAds = false, isClickBuyTicket = false;
    std::string productID;
    std::vector<engine::Ref<SnowBallButtonControl>> buttons;  // levels 1, 2, 3

    bool Show(const GUIParams& parameters) override;
    void OnBeginShowing() override;

    void OnClickBuyCoinLv1();
    void OnClickWatchAdsLv2();
    void OnClickBuyDiamond();
    void OnClickBuyTicketLv3();
    void OnClickEquip1() { Choose(1); }
    void OnClickEquip2() { Choose(2); }
    void OnClickEquip3() { Choose(3); }
    void OnClickPlay();

    void OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt);
    void OnSuccessPurchase(const std::string& productId);
    void OnFailPurchase(const std::string& productId, const std::string& reason);

    void ResetStatus();
    void CheckButton();
    void CheckButtonPlay();
    // The level chosen (0 for none).
    int ChosenLevel() const { return isChoosenLv1 ? 1 : isChoosenLv2 ? 2 : isChoosenLv3 ? 3 : 0; }
    // Whether the chooser recorded a payment for the level during this showing.
    bool IsPaid(int level) const;
    // Whether the player owns any of the Christmas ticket products.
    static bool OwnsXmasTicket();

    // Binds the template's elements and buttons; throws naming the missing ones.
    void BindRefs();

private:
    void Choose(int level);
};
