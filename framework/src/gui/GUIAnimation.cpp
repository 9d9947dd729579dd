/*
 * Plays a curve-driven animation on its own object: a move, rotation, zoom, blink or number count.
 * PlayGUIAnimation records the rest pose and starts one of two drivers, the coroutine RunRoutine
 * or PerFrameStep, which LateUpdate calls. Both evaluate the curve, hand the value to Apply, close
 * each cycle with ApplyCycleEnd and finish with EndRun. The drivers keep separate state, with the
 * per-frame one using the fields that start with "au", so useRoutine decides which set counts.
 */
#include "framework/gui/GUIAnimation.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUITransform.h"

using engine::Vector3;

namespace {
constexpr float kTick = 0.02f;

bool IsMove(GUIAnimType t) {
    return t == GUIAnimType::MoveHorizontal || t == GUIAnimType::MoveVertical || t == GUIAnimType::MoveToWorldPos ||
           t == GUIAnimType::MoveToLocalPos;
}
bool IsRotate(GUIAnimType t) {
    return t == GUIAnimType::RotateX || t == GUIAnimType::RotateY || t == GUIAnimType::RotateZ;
}
// These types write position, rotation or scale from the curve value, and EndRun treats them
// alike. Blink also writes scale, but switches it on and off and so has its own ending.
bool IsPlacement(GUIAnimType t) { return IsMove(t) || IsRotate(t) || t == GUIAnimType::Zoom; }
// Last key time minus the first; 0 with fewer than two keys.
float CurveSpan(const engine::ui::AnimationCurve& c) { return c.keys.size() < 2 ? 0.0f : c.endTime() - c.startTime(); }
}  // namespace

// A curve needs two keys to span any time; with fewer, a play request returns before its begin
// event.
bool GUIAnimation::Playable() const { return animType != GUIAnimType::None && animCurve.keys.size() >= 2; }

float GUIAnimation::CycleLength() const { return useRoutine ? CurveSpan(animCurve) : auCurveTime; }

// Parameters go by position: reverse, reset at the end, use the coroutine. One that is missing or
// isn't a bool leaves its field as it was, and one that is given stays in force for later plays.
void GUIAnimation::PlayGUIAnimation(const GUIParams& parameter) {
    if (parameter.size() > 0)
        if (auto* b = std::any_cast<bool>(&parameter[0])) isReverseAnim = *b;
    if (parameter.size() > 1)
        if (auto* b = std::any_cast<bool>(&parameter[1])) isResetPos = *b;
    if (parameter.size() > 2)
        if (auto* b = std::any_cast<bool>(&parameter[2])) useRoutine = *b;

    // A replay starts over: the routine of the earlier play must not keep writing.
    if (running_.IsRunning()) StopCoroutine(running_);
    running_ = {};

    auto& t = transform();
    // Motion is applied relative to this pose, so it must be read before the first step. Stopping
    // a play halfway and starting another makes the halfway pose the new rest pose.
    oPosition = GUITransform::LocalPosition(t);
    // The transform supplies a single rotation value, used as z; the x and y angles are remembered
    // in euler_.
    oEulerAngles = {euler_.x, euler_.y, t.localRotation()};
    oScale = t.localScale();

    if (!useRoutine) updateAnim = false;
    if (!Playable()) return;
    if (!useRoutine) {
        updateAnim = true;
        auCurveTime = animCurve.endTime();
        auStartTime = engine::Time::time();
        auRunTime = 0;
    }
    AnimationBeginEvent.Invoke();

    Vector3 motion{};
    Vector3 rotation{};
    if (IsMove(animType)) motion = MotionVector();
    if (IsRotate(animType)) rotation = MotionVector();
    // Loop also starts with 1, but its count is never lowered, so it runs until a replay or
    // ForceEndAnim. Several with a loopCount below 1 plays no cycle and goes straight to EndRun.
    int cycles = playType == GUIAnimPlayType::Several ? loopCount : 1;
    if (useRoutine) {
        move = motion;
        rot = rotation;
        playCount = cycles;
        running_ = StartCoroutine(RunRoutine());
    } else {
        auMove = motion;
        auRot = rotation;
        auPlayCount = cycles;
        // The first step is taken now, so the start value is set without waiting for LateUpdate.
        PerFrameStep();
    }
}

// The destination must hold exactly the type its case asks for: an int or double given for a float
// fails the cast. The call then returns with animType unchanged and nothing started.
void GUIAnimation::PlayGUIAnimation(GUIAnimType type, const std::any& dest, const GUIParams& parameter) {
    switch (type) {
        case GUIAnimType::MoveHorizontal:
        case GUIAnimType::MoveVertical:
            if (auto* f = std::any_cast<float>(&dest)) moveDistance = *f; else return;
            break;
        case GUIAnimType::RotateX:
        case GUIAnimType::RotateY:
        case GUIAnimType::RotateZ:
            if (auto* f = std::any_cast<float>(&dest)) rotAngle = *f; else return;
            break;
        case GUIAnimType::Zoom:
            if (auto* f = std::any_cast<float>(&dest)) zoomScale = *f; else return;
            break;
        case GUIAnimType::Blink:
            if (auto* f = std::any_cast<float>(&dest)) showingPercent = *f; else return;
            break;
        case GUIAnimType::MoveToWorldPos:
        case GUIAnimType::MoveToLocalPos:
            if (auto* v = std::any_cast<Vector3>(&dest)) moveTo = *v; else return;
            break;
        case GUIAnimType::ScrollInt:
        case GUIAnimType::ScrollFloat:
            if (auto* text = std::any_cast<engine::ui::Text*>(&dest)) {
                textBox = *text;
            } else if (auto* ref = std::any_cast<engine::Ref<engine::ui::Text>>(&dest)) {
                textBox = *ref;
            } else {
                return;
            }
            break;
        case GUIAnimType::None:
        case GUIAnimType::Gradient:
            return;
    }
    animType = type;
    PlayGUIAnimation(parameter);
}

// The full displacement, reached at curve value 1. For MoveToLocalPos with the object at x 100 and
// moveTo at x 300 it is 200, so a value of 0.5 puts the object at x 200.
Vector3 GUIAnimation::MotionVector() const {
    switch (animType) {
        case GUIAnimType::MoveHorizontal: return {moveDistance, 0, 0};
        case GUIAnimType::MoveVertical: return {0, moveDistance, 0};
        case GUIAnimType::MoveToWorldPos: return transform().InverseTransformPoint(moveTo);
        case GUIAnimType::MoveToLocalPos: return moveTo - GUITransform::LocalPosition(transform());
        case GUIAnimType::RotateX: return {rotAngle, 0, 0};
        case GUIAnimType::RotateY: return {0, rotAngle, 0};
        case GUIAnimType::RotateZ: return {0, 0, rotAngle};
        default: return {};
    }
}

void GUIAnimation::Apply(float v, float t, float T, Vector3 motion, Vector3 rotation) {
    auto& tr = transform();
    if (IsMove(animType)) {
        GUITransform::SetLocalPosition(tr, oPosition + motion * v);
    } else if (IsRotate(animType)) {
        // Stored before it is applied, since the next play reads its x and y rest angles from
        // euler_.
        euler_ = oEulerAngles + rotation * v;
        GUITransform::ApplyEulerAngles(tr, euler_, oScale);
    } else if (animType == GUIAnimType::Zoom) {
        // At value 0 the size is zoomScale times the rest scale. With zoomScale 2, a value of 0.5
        // gives three times the rest scale.
        tr.SetLocalScale(oScale * (zoomScale * (v + 1)));
    } else if (animType == GUIAnimType::Blink) {
        // Reads time, not the curve: with T 2 and showingPercent 0.3 the object shows for the
        // first 0.6 s of the cycle. A reversed blink swaps shown and hidden.
        blinkScale = t < T * showingPercent ? 1 : 0;
        float s = isReverseAnim ? float(1 - blinkScale) : float(blinkScale);
        tr.SetLocalScale(oScale * s);
    } else if (animType == GUIAnimType::ScrollInt) {
        // Rounds to the nearest whole number: from 10 to 20 at value 0.26 gives 12.6, shown as 13.
        if (auto* text = textBox.Get())
            text->SetText(std::to_string(static_cast<int>(std::lround(fromInt + v * float(toInt - fromInt)))));
    } else if (animType == GUIAnimType::ScrollFloat) {
        if (auto* text = textBox.Get()) text->SetText(fmt::format("{}", fromFloat + v * (toFloat - fromFloat)));
    }
}

// Writes the exact target instead of a curve value, so the count ends on toInt or toFloat even if
// the curve doesn't end at 1.
void GUIAnimation::WriteScrollEnd() {
    auto* text = textBox.Get();
    if (!text) return;
    if (animType == GUIAnimType::ScrollInt) text->SetText(std::to_string(isReverseAnim ? fromInt : toInt));
    if (animType == GUIAnimType::ScrollFloat) text->SetText(fmt::format("{}", isReverseAnim ? fromFloat : toFloat));
}

void GUIAnimation::ApplyCycleEnd(float v, Vector3 motion, Vector3 rotation) {
    if (IsPlacement(animType)) {
        // The zeros are unused here, as only Blink reads t and T.
        Apply(v, 0, 0, motion, rotation);
    } else if (animType == GUIAnimType::Blink) {
        transform().SetLocalScale(isReverseAnim ? Vector3{} : oScale);
    } else {
        WriteScrollEnd();
    }
}

// With isResetPos the object returns to the pose recorded at the start; otherwise the pose it
// ended in becomes the rest pose. Blink gets its scale back in either case, so it can't stay
// hidden after a reversed run.
void GUIAnimation::EndRun() {
    auto& tr = transform();
    if (IsPlacement(animType)) {
        if (isResetPos) {
            GUITransform::SetLocalPosition(tr, oPosition);
            euler_ = oEulerAngles;
            GUITransform::ApplyEulerAngles(tr, euler_, oScale);
            tr.SetLocalScale(oScale);
        } else {
            oPosition = GUITransform::LocalPosition(tr);
            oEulerAngles = {euler_.x, euler_.y, tr.localRotation()};
            oScale = tr.localScale();
        }
    } else if (animType == GUIAnimType::Blink) {
        tr.SetLocalScale(oScale);
    } else {
        WriteScrollEnd();
    }
}

engine::Routine GUIAnimation::RunRoutine() {
    const float T = CurveSpan(animCurve);
    float t = 0;
    double cycleStart = engine::Time::time();
    while (playCount >= 1) {
        if (t < T) {
            Apply(animCurve.Evaluate(isReverseAnim ? T - t : t), t, T, move, rot);
            // Taken from the game clock and not summed from ticks, so a slow frame skips ahead and
            // doesn't lengthen the cycle.
            t = static_cast<float>(engine::Time::time() - cycleStart);
            co_await engine::WaitForSeconds(kTick);
        } else {
            ApplyCycleEnd(animCurve.Evaluate(isReverseAnim ? 0 : T), move, rot);
            if (playType != GUIAnimPlayType::Loop) --playCount;
            t = 0;
            cycleStart = engine::Time::time();
            AnimationEndEvent.Invoke();
            if (playCount >= 1) AnimationBeginEvent.Invoke();
            // A zero-length looping cycle would otherwise spin within one frame.
            if (T <= 0 && playCount >= 1) co_await engine::WaitForSeconds(kTick);
        }
    }
    EndRun();
    running_ = {};
}

// Applies one value and returns while a cycle is running. When a cycle ends, the loop goes on in
// the same call, so the next cycle's first value or EndRun follows without a lost frame.
void GUIAnimation::PerFrameStep() {
    const float T = auCurveTime;
    while (auPlayCount >= 1) {
        if (auRunTime < T) {
            Apply(animCurve.Evaluate(isReverseAnim ? T - auRunTime : auRunTime), auRunTime, T, auMove, auRot);
            auRunTime = static_cast<float>(engine::Time::time() - auStartTime);
            return;
        }
        ApplyCycleEnd(animCurve.Evaluate(isReverseAnim ? 0 : T), auMove, auRot);
        if (playType != GUIAnimPlayType::Loop) --auPlayCount;
        auRunTime = 0;
        auStartTime = engine::Time::time();
        AnimationEndEvent.Invoke();
        if (auPlayCount >= 1) AnimationBeginEvent.Invoke();
        if (T <= 0) return;  // zero-length cycles: one per frame
    }
    EndRun();
    updateAnim = false;
}

void GUIAnimation::LateUpdate() {
    if (!useRoutine && updateAnim) PerFrameStep();
}

// Ends a running play early and does nothing when none is running. The end event fires before the
// final pose is set, unlike at a normal cycle end, where the pose comes first. Remaining cycles
// are dropped.
void GUIAnimation::ForceEndAnim() {
    if (useRoutine) {
        if (!running_.IsRunning() || !Playable()) return;
        StopCoroutine(running_);
        running_ = {};
        AnimationEndEvent.Invoke();
        playCount = 0;
    } else {
        if (!updateAnim || !Playable()) return;
        AnimationEndEvent.Invoke();
        updateAnim = false;
        auPlayCount = 0;
    }
    float T = CycleLength();
    // Blink and the number counts need no step here because EndRun writes their end state itself.
    if (IsPlacement(animType)) {
        Vector3 motion = useRoutine ? move : auMove;
        Vector3 rotation = useRoutine ? rot : auRot;
        Apply(animCurve.Evaluate(isReverseAnim ? 0 : T), 0, 0, motion, rotation);
    }
    EndRun();
}
