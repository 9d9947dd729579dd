/*
 * Logs and counts each review request, then starts a coroutine that waits one frame; the app id is
 * used only in the log.
 */
#include "meta/popups/RatingService.h"

#include "engine/Log.h"

void RatingService::Rating(const std::string& appId) {
    engine::log::Info("RatingService:: review for app {}", appId);
    RequestReview();
}

engine::RoutineHandle RatingService::RequestReview() {
    ++requests;
    engine::log::Info("RatingService:: in-app review requested");
    return StartCoroutine(ReviewSteps());
}

engine::Routine RatingService::ReviewSteps() { co_await engine::NextFrame(); }
