#pragma once
// The playable rectangle of a map from its four anchors and paddings, the grid of whole-
// number spawn points outside the barrier polygons, and the random-point queries.
#include <deque>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "framework/util/SingletonMono.h"

namespace engine::draw {
class Camera;
}
class EnvirParallax;

class EnvironmentManager : public SingletonMono<EnvironmentManager> {
public:
    static constexpr const char* kTypeName = "EnvironmentManager";

    engine::Ref<engine::GameObject> Left, Right, Top, Bottom;
    engine::Ref<EnvirParallax> Foreground1, Foreground2;
    float PaddingBottom = 0, PaddingTop = 0, PaddingLeft = 0, PaddingRight = 0;
    std::vector<engine::Ref<engine::GameObject>> ListBarrier;
    // The fish's radius the navigation mesh keeps from barriers; spawn points keep it too.
    float AgentRadius = 0.8f;
    std::vector<engine::Vector2> listNotValid;
    std::vector<engine::Vector2> listValid;
    std::vector<std::vector<engine::Vector2>> listRect;

    // Bounds in world coordinates, read afresh from the anchors (0 for a missing anchor).
    float MinXBound() const;
    float MaxXBound() const;
    float MinYBound() const;
    float MaxYBound() const;

    engine::draw::Camera* GPCamera() const;
    engine::Transform* CameraTrans() const;
    float PixelScale() const;
    // The view's centre and half extents: {x, y, aspect x size, size}.
    engine::Rect CameraBound() const;

    void Init();
    bool IsOutBound(engine::Vector2 curPos, float offset) const;
    // With no valid point every random query answers the centre of the bounds.
    engine::Vector2 RandomPoint() const;
    engine::Vector2 RandomPointNotInCamera() const;
    // The point itself when it is a valid grid point, else the valid point nearest to it (the
    // first in list order on a tie); the point itself when there is none.
    engine::Vector2 NearestValidPoint(engine::Vector2 p) const;
    engine::Vector2 RandomPointWithLength(engine::Vector2 curPos, float length) const;
    engine::Vector2 RandomPointWithAngleAndLength(engine::Vector2 originPos, float lengthMin, float lengthMax,
                                                  float angleMin, float angleMax) const;
    std::deque<engine::Vector2> GetListPosition(int number, int row) const;
    engine::Vector2 ClaimPoint(engine::Vector2 curPos) const;
    engine::Vector2 RandomPointWithSide(engine::Vector2 curPos, float curAngle, float margin) const;
    engine::Vector2 RandomPointWithAngle(engine::Vector2 originPos, float angle) const;
    engine::Vector2 RandomPointWithDistance(engine::Vector2 curPos, float length) const;
    engine::Vector2 RandomPointInCamera() const;

    engine::Vector2 BoundsCenter() const;

protected:
    void Awake() override;
};
