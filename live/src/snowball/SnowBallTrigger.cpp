/*
 * Passes a snowball's contact first to the fish that owns it, then to the ball, along with the
 * fish that this contact killed, if there is one.
 */
#include "live/snowball/SnowBallTrigger.h"

#include "arena/fish/FishBehavior.h"
#include "engine/physics/Collider2D.h"
#include "framework/util/TagName.h"
#include "live/snowball/SnowBallBase.h"

void SnowBallTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    SnowBallBase* ball = ballBase.Get();
    if (!ball || !ball->isInit || !other) return;
    // The owner judges the contact as a blade touch; the ball then learns whom it killed.
    FishBehavior* victim = other->CompareTag(TagName::FishBody) ? other->GetComponentInParent<FishBehavior>() : nullptr;
    engine::Ref<FishBehavior> hit(victim);
    // Sampled before the owner reacts, so a fish that was already dead is not reported as this
    // ball's kill.
    const bool wasAlive = victim && !victim->isDead;
    if (FishBehavior* fish = ball->owner.Get()) {
        fish->isBallContact = true;
        fish->OnWordCollider2D(other);
        // The owner is looked up again because the contact handling may have destroyed it.
        if (FishBehavior* still = ball->owner.Get()) still->isBallContact = false;
    }
    FishBehavior* killed = wasAlive && hit.Get() && hit.Get()->isDead ? hit.Get() : nullptr;
    if ((ball = ballBase.Get())) ball->OnBallCollider2D(other, killed);
}
