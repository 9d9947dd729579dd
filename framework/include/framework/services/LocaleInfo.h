#pragma once
// A display language of the game: its locale id ("EN") and a display name.
#include <string>

struct LocaleInfo {
    std::string Id;
    std::string Name;
};
