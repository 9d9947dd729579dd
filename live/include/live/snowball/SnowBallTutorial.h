#pragma once
// The snowball map's tutorial card (screen 73) before a match: how to roll and throw; Go
// runs the Data's OnClickGo and closes the card.
#include <optional>

#include "framework/gui/GUIBase.h"
#include "game/match/MatchScreenData.h"

class SnowBallTutorial : public GUIBase {
public:
    using Data = SnowBallTutorialData;
    std::optional<Data> data;

    bool Show(const GUIParams& parameters) override;
    void OnClickGo();
    void BindRefs();
};
