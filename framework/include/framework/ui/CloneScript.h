#pragma once
// Editor helper data kept on screen objects; nothing runs.
#include <string>

#include "engine/Component.h"

class CloneScript : public engine::Component {
public:
    std::string newName;
    std::string newPath = "Scripts/GUI";
};
