#pragma once
// Moves the mesh renderer of its object to a sorting layer on the first frame.
#include <string>

#include "engine/Component.h"

class UpdateLayerRenderer : public engine::Component {
public:
    std::string SortingLayerName = "Water";

protected:
    void Start() override;
};
