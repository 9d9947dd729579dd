#pragma once
// The ranking crown: one look per rank, first = rank 1.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class FishCrown : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> crownList;

    // Shows the look of that rank only (0 or above the list hides all).
    void SetCrown(int rank);
    void ReturnToPool();
};
