#pragma once
// The store's in-app review stand-in: a request is logged and ends after one frame.
#include <string>

#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"

class RatingService : public SingletonMono<RatingService> {
public:
    // Requests made since start (the log and tests read it).
    static inline int requests = 0;

    void Rating(const std::string& appId);
    engine::RoutineHandle RequestReview();

private:
    engine::Routine ReviewSteps();
};
