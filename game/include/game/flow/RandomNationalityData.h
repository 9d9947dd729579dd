#pragma once
// Parameters of the matching screen (GUI_RandomNationalityHandler): the bot names to reveal
// and the action run at the tenth reveal (the flow passes none). The screen's view names it
// as its Data.
#include <functional>
#include <vector>

#include "data/config/BotNameConfig.h"

struct RandomNationalityData {
    std::vector<NameInfo> botNames;
    std::function<void()> OnCompleted;
};
