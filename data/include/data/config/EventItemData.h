/*
 * Holds the reward rows of three seasonal events as plain records that go to and from JSON. Each
 * row pairs an Id with a nested requireUnlock, which carries the unlock kind, the reward kind and
 * their amounts. FishDataConfig keeps a separate list for each of the three row types.
 */
#pragma once
// Seasonal pass and grid rows held by the catalogue.
#include <string>

#include "data/config/CatalogueEnums.h"
#include "engine/Json.h"

// The leading :: on the enum types is needed, because the member named ItemType hides the enum of
// the same name inside the struct.
struct ChrismasEventItemRequire {
    ::UnlockType UnlockBy = ::UnlockType::None;
    ::ItemType ItemType = ::ItemType::None;
    int LvUnlock = 0;
    int ValueRequire = 0;
    int BonusCoin = 0;
    bool isFistOne = false;
};
ENGINE_JSON_FIELDS(ChrismasEventItemRequire, UnlockBy, ItemType, LvUnlock, ValueRequire, BonusCoin, isFistOne);

struct ChrismasEventItemData {
    std::string Id;
    std::string AssetId;
    ChrismasEventItemRequire requireUnlock;
};
ENGINE_JSON_FIELDS(ChrismasEventItemData, Id, AssetId, requireUnlock);

// Has the fields of MidAutumnEventRequire plus BonusDiamond, UseBuffCount and unlockAdCount.
struct XmasEventRequire {
    ::UnlockType UnlockBy = ::UnlockType::None;
    ::ItemType ItemType = ::ItemType::None;
    int fragmentUnlock = 0;
    int fragmentNextUnlock = 0;
    int fragmentTotal = 0;
    // A float, unlike the counts around it, so it can hold a fraction.
    float valueOwned = 0;
    int BonusCoin = 0;
    int BonusDiamond = 0;
    int UseBuffCount = 0;
    int level = 0;
    int unlockAdCount = 0;
};
ENGINE_JSON_FIELDS(XmasEventRequire, UnlockBy, ItemType, fragmentUnlock, fragmentNextUnlock, fragmentTotal, valueOwned,
                   BonusCoin, BonusDiamond, UseBuffCount, level, unlockAdCount);

struct XmasEventItemData {
    std::string Id;
    XmasItemType TicketType = XmasItemType::Free;
    XmasEventRequire requireUnlock;
};
ENGINE_JSON_FIELDS(XmasEventItemData, Id, TicketType, requireUnlock);

struct MidAutumnEventRequire {
    ::UnlockType UnlockBy = ::UnlockType::None;
    ::ItemType ItemType = ::ItemType::None;
    int fragmentUnlock = 0;
    int fragmentNextUnlock = 0;
    int fragmentTotal = 0;
    float valueOwned = 0;
    int BonusCoin = 0;
    int level = 0;
};
ENGINE_JSON_FIELDS(MidAutumnEventRequire, UnlockBy, ItemType, fragmentUnlock, fragmentNextUnlock, fragmentTotal,
                   valueOwned, BonusCoin, level);

struct MidAutumnEventItemData {
    std::string Id;
    MidAutumnItemType TicketType = MidAutumnItemType::Free;
    MidAutumnEventRequire requireUnlock;
};
ENGINE_JSON_FIELDS(MidAutumnEventItemData, Id, TicketType, requireUnlock);
