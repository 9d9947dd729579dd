/*
 * Holds the player's Christmas pass progress as one plain value, which the JSON field list at the
 * end turns into its stored form. Two resets divide the fields between them: SetDefault renews all
 * but the ad count and QmSetDefault zeroes only the ad count, so a full wipe takes both calls.
 */
#pragma once
// Saved Christmas pass state (the record's `xmas`).
#include <string>
#include <vector>

#include "engine/Json.h"

struct XmasEventInfo {
    bool isShowWelcomeBP = false;
    bool isCanGetDiscountTicket = false;
    bool isDoneProgression = false;
    bool isBuyTicket = false;
    bool isBuyTicketVip = false;
    bool isShowPopupDiscountTicket = false;
    bool isShowMap = false;
    bool isFirstOfferSuperVip = false;
    float fragmentOwned = 0;
    float fragmentTrack = 0;
    float fragmentTotal = 0;
    float fragmentTrackProgression = 0;
    float fragmentTrackOwned = 0;
    float fragmentTrackTotal = 0;
    float fragmentSliderOwned = 0;
    float fragmentSliderProgression = 0;
    int lastLevelSlider = 0;
    float CurrentValue = 0;
    int curLevel = 0;
    int oldLevel = 0;
    std::vector<std::string> listUnlockedItem;
    std::vector<std::string> listCanUnlockItem;
    bool isDoubleCoin = false;
    bool isDoubleFragment = false;
    int matchBoostCoinCount = 0;
    int matchBoostFragmentCount = 0;
    int bpAdCount = 0;

    // Clears every field but bpAdCount, with new empty lists.
    void SetDefault() {
        // The assignment below overwrites the whole struct, so the count is set aside first and
        // put back afterwards. With bpAdCount at 4, the struct ends with 4 there and its
        // initialisers everywhere else.
        int keep = bpAdCount;
        *this = XmasEventInfo{};
        bpAdCount = keep;
    }
    void QmSetDefault() { bpAdCount = 0; }
};
// A new field has to be added both to the struct and to this list to be part of the JSON form.
ENGINE_JSON_FIELDS(XmasEventInfo, isShowWelcomeBP, isCanGetDiscountTicket, isDoneProgression, isBuyTicket,
                   isBuyTicketVip, isShowPopupDiscountTicket, isShowMap, isFirstOfferSuperVip, fragmentOwned,
                   fragmentTrack, fragmentTotal, fragmentTrackProgression, fragmentTrackOwned, fragmentTrackTotal,
                   fragmentSliderOwned, fragmentSliderProgression, lastLevelSlider, CurrentValue, curLevel, oldLevel,
                   listUnlockedItem, listCanUnlockItem, isDoubleCoin, isDoubleFragment, matchBoostCoinCount,
                   matchBoostFragmentCount, bpAdCount);
