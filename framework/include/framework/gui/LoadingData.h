#pragma once
// Parameters of the loading screen (GUI_LoadingHandler): the progress it shows, asked every
// frame. The screen's view names it as its Data.
#include <functional>

struct LoadingData {
    std::function<float()> GetProgress;
};
