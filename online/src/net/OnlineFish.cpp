/*
 * Turns a move message into the signed gap between a fish and where its sender should be by now.
 */
#include "online/net/OnlineFish.h"

namespace online {

float DeadReckoningSpeed(const FishMoveMessage& m, double serverTimeNow, engine::Vector2 ownPosition) {
    float elapsed = static_cast<float>(serverTimeNow - m.serverTime);
    engine::Vector2 expected = m.curPosition + m.direction * (m.curSpeed * elapsed);
    engine::Vector2 delta = expected - ownPosition;
    // The sign shows ahead or behind: direction (1,0) and gap (3,4) give dot 3, so the result is
    // 5.
    float dot = engine::Vector2::Dot(m.direction, delta);
    if (dot > 0) return delta.Magnitude();
    if (dot < 0) return -delta.Magnitude();
    return 0;
}

}  // namespace online
