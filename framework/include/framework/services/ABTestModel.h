#pragma once
// One A/B test: its options, their weights and the share of new players who join it.
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

enum class ABTestState : int { NONE = 0, STOP = 1, RUN = 2, FOCUS = 3 };

struct ABTestModel {
    std::string abName;
    std::vector<std::string> listOptName;
    std::vector<std::string> listOptData;
    std::vector<int> percentOpt;
    int percentUser = 10;
    std::string state = "FOCUS";
    int focusOpIdx = -1;

    // `state` read once as the enum of that name; an unknown name logs and reads as STOP.
    ABTestState GetState() const;

private:
    mutable std::optional<ABTestState> parsed_;
};
ENGINE_JSON_FIELDS(ABTestModel, abName, listOptName, listOptData, percentOpt, percentUser, state, focusOpIdx);
