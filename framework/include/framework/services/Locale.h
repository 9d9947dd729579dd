#pragma once
// A display language of the localisation system: identifier "en", name "English (en)".
#include <string>

struct Locale {
    std::string identifier;
    std::string name;
};
