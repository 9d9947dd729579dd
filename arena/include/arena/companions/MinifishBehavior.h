#pragma once
// A companion fish of the endless modes: it swims in a formation of rows of three behind
// the fish it follows and brings its bonus passive skill into that fish's skill list (a
// second companion of the same kind raises the skill one level). When its fish dies it
// wanders around the body until the killer takes it over. Pooled as "<id>_Asset".
#include <optional>
#include <string>

#include "data/config/FishData.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class FishBehavior;

class MinifishBehavior : public engine::Component {
public:
    static constexpr float kFollowDistance = 1.5f;

    engine::Ref<engine::GameObject> FishBody;  // the body, mirrored for left-facing headings
    engine::Ref<engine::GameObject> Root;      // turned toward the heading
    float offsetAngle = 0;
    float smoothTime = 0.5f;
    engine::Ref<FishBehavior> parent;
    int index = 0;
    std::optional<MiniFishData> Data;
    engine::Vector3 velocity;
    bool isInit = false;
    engine::Vector3 rootAngles, rendererAngles;
    engine::Vector2 RandomPos;

    std::string MiniFishID() const { return Data ? Data->Id : std::string(); }
    FishBehavior* Parent() const;

    void Init(FishBehavior* parentFish, const std::string& id);
    void NewParent(FishBehavior* parentFish);
    void StopUpdate();
    void RefreshOffsetPos() {}
    void SetPosition(engine::Vector2 position);
    // Joins the parent: the skill of the companion's level goes into the parent's skills
    // and the companion takes the next place of the parent's list.
    void UpdateParentData();
    // Formation angle and smoothing of the place `index`.
    void RefreshAnglePos();

protected:
    void Update() override;

private:
    void Face(engine::Vector2 direction, float dt);
};
