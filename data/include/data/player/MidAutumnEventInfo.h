/*
 * Holds one event's progress as a plain value that is saved and loaded as JSON inside the player
 * record.
 */
#pragma once
// Saved Mid-Autumn pass state (the record's `midAutumn`).
#include <string>
#include <vector>

#include "engine/Json.h"

struct MidAutumnEventInfo {
    bool isShowWelcome = false;
    bool isCanGetDiscountTicket = false;
    bool isDoneProgression = false;
    bool isBuyTicket = false;
    bool isShowPopupDiscountTicket = false;
    bool isShowMap = false;
    float fragmentOwned = 0;
    float fragmentTrack = 0;
    float fragmentTotal = 0;
    float fragmentTrackProgression = 0;
    float fragmentTrackOwned = 0;
    float fragmentTrackTotal = 0;
    float CurrentValue = 0;
    int curLevel = 0;
    int oldLevel = 0;
    std::vector<std::string> listUnlockedItem;
    std::vector<std::string> listCanUnlockItem;
    bool isShowGiftEndMidAutumn = false;

    // Assigning a fresh value takes every default from the initialisers above and empties both
    // lists, so a new field needs no extra reset line.
    void SetDefault() { *this = MidAutumnEventInfo{}; }
};
// A field missing from this list is neither saved nor loaded and returns to its default after a
// restart.
ENGINE_JSON_FIELDS(MidAutumnEventInfo, isShowWelcome, isCanGetDiscountTicket, isDoneProgression, isBuyTicket,
                   isShowPopupDiscountTicket, isShowMap, fragmentOwned, fragmentTrack, fragmentTotal,
                   fragmentTrackProgression, fragmentTrackOwned, fragmentTrackTotal, CurrentValue, curLevel, oldLevel,
                   listUnlockedItem, listCanUnlockItem, isShowGiftEndMidAutumn);
