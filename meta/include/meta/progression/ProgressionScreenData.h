#pragma once
// Parameter records of the screens the progression panel opens by id (element 0 of
// ShowGUI's list), and the boxed placement the ocean map is opened with.
#include <functional>

#include "data/player/UserData.h"

// GUI_OfferProgressionHandler: the offer of a reached ladder step.
struct OfferProgressionPopupData {
    ProgressionUserInfo ProgressionInfo;
    std::function<void()> ActionClose;             // the offer closed
    std::function<void()> ActionFinishWatchVideo;  // the item was claimed in the offer
};

// GUI_OfferPlayMiniGameHandler: the offer of a reached mini-game step.
struct OfferPlayMiniGameData {
    ProgressionUserInfo ProgressionInfo;
};

// The ocean map's placement argument: where it was opened from.
namespace OceanTutorial {
enum class Placement : int { Home = 0, EndGame = 1, EndGame_Endless = 2, Minigame = 3 };
}
