#pragma once
// Animation of one screen element along a curve: move, rotate, zoom, blink, or count a
// number up in a text. Runs as a routine ticking every 0.02 s of game time, or as a step
// in the late part of every frame; both stop while the game is paused (time scale 0).
#include <any>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/AnimationCurve.h"
#include "framework/gui/GUITypes.h"

namespace engine::ui {
class Text;
}

enum class GUIAnimType {
    None = 0,
    MoveHorizontal = 1,
    MoveVertical = 2,
    MoveToWorldPos = 3,
    MoveToLocalPos = 4,
    RotateX = 5,
    RotateY = 6,
    RotateZ = 7,
    Zoom = 8,
    Blink = 9,
    Gradient = 10,
    ScrollInt = 11,
    ScrollFloat = 12
};

enum class GUIAnimPlayType { Once = 0, Several = 1, Loop = 2 };

class GUIAnimation : public engine::Component {
public:
    bool autoPlay = false;
    GUIAnimType animType = GUIAnimType::None;
    float moveDistance = 0;
    engine::Vector3 moveTo{};
    float rotAngle = 0;
    float zoomScale = 0;
    float showingPercent = 0;
    int fromInt = 0;
    int toInt = 0;
    float fromFloat = 0;
    float toFloat = 0;
    engine::Ref<engine::ui::Text> textBox;
    engine::ui::AnimationCurve animCurve;
    GUIAnimPlayType playType = GUIAnimPlayType::Once;
    int loopCount = 0;
    bool isReverseAnim = false;
    bool isResetPos = true;
    bool useRoutine = false;  // routine mode (true) or per-frame mode (false)

    // Rest placement
    engine::Vector3 oPosition{};
    engine::Vector3 oEulerAngles{};
    engine::Vector3 oScale{1, 1, 1};
    // Routine mode
    int playCount = 0;
    engine::Vector3 move{};
    engine::Vector3 rot{};
    // Per-frame mode
    bool updateAnim = false;
    int auPlayCount = 0;
    engine::Vector3 auMove{};
    engine::Vector3 auRot{};
    double auStartTime = 0;
    float auRunTime = 0;
    float auCurveTime = 0;
    int blinkScale = 0;

    engine::Event<void()> AnimationBeginEvent;
    engine::Event<void()> AnimationEndEvent;

    // Element 0 (bool) overrides isReverseAnim, 1 isResetPos, 2 the mode; then the current
    // placement becomes the rest placement and the chosen mode starts.
    void PlayGUIAnimation(const GUIParams& parameter);
    // Sets the type and its parameter (float, Vector3 or a Text) first; a value of the
    // wrong type, Gradient or None does nothing.
    void PlayGUIAnimation(GUIAnimType type, const std::any& dest, const GUIParams& parameter);
    void ForceEndAnim();
    bool IsPlaying() const { return useRoutine ? running_.IsRunning() : updateAnim; }

protected:
    void LateUpdate() override;

private:
    bool Playable() const;
    engine::Routine RunRoutine();
    void PerFrameStep();
    engine::Vector3 MotionVector() const;
    // v at elapsed t of a cycle of length T.
    void Apply(float v, float t, float T, engine::Vector3 motion, engine::Vector3 rotation);
    void ApplyCycleEnd(float v, engine::Vector3 motion, engine::Vector3 rotation);
    void EndRun();
    void WriteScrollEnd();
    float CycleLength() const;

    engine::RoutineHandle running_;
    engine::Vector3 euler_{};  // the angles last applied, x and y included
};
