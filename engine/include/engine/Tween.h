#pragma once
// Tweens: values moved over time with an ease, loops, delay, game or real time, sequences,
// and kill or complete by target. A tween lives in the tween manager; hold a TweenHandle
// across frames, never a Tween pointer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Transform;
class Component;
class GameObject;

enum class Ease {
    Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce
};
float EvaluateEase(Ease ease, float t);

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;

class TweenHandle {
public:
    TweenHandle() = default;
    Tween* Get() const;
    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    void Kill(bool complete = false);
    void Complete();
    uint64_t Id() const { return id_; }

private:
    friend class Tween;
    explicit TweenHandle(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease e);
    Tween& SetEase(std::function<float(float)> curve);  // custom curve over [0, 1]
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops forever
    Tween& SetUpdate(bool independentOfTimeScale);                    // true: real time
    Tween& SetTarget(const void* target);
    // The tween dies with its owner: destroyed, or (for a component) disabled.
    Tween& SetLink(const Component* owner);
    Tween& SetLink(const GameObject* owner);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(std::string id);

    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);

    // Kill with complete runs the completion first; kill alone does not.
    void Kill(bool complete = false);
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    void Restart();
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return completed_; }
    bool IsKilled() const { return killed_; }
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return elapsed_; }
    const void* Target() const { return target_; }
    const std::string& IdText() const { return idText_; }
    TweenHandle Handle() const { return TweenHandle(id_); }

protected:
    Tween() = default;
    explicit Tween(float duration) : duration_(duration) {}
    // Position within one loop, eased, and the loop index (for incremental loops).
    virtual void Apply(float easedT, int loopIndex) = 0;
    virtual void Capture() {}  // read start values when the tween first starts
    virtual bool IsSequence() const { return false; }

    float duration_ = 0;

private:
    friend class Sequence;
    friend class TweenManager;
    friend struct TweenCall;
    bool LinkAlive() const;
    bool Idle() const;  // no call into it or its nested tweens is under way
    void Advance(float dt);
    void Goto(float t, bool fromUpdate);
    float EasedT(float t) const;

    uint64_t id_ = 0;
    Sequence* parent_ = nullptr;
    Ease ease_ = Ease::OutQuad;
    std::function<float(float)> curve_;
    float delay_ = 0;
    float delayElapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool realTime_ = false;
    bool autoKill_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    float elapsed_ = 0;
    int lastLoop_ = 0;
    const void* target_ = nullptr;
    Ref<Object> link_;
    uint32_t linkEpoch_ = 0;
    bool hasLink_ = false;
    bool linkIsComponent_ = false;
    int calls_ = 0;  // calls into this tween under way
    std::string idText_;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

class Sequence final : public Tween {
public:
    Sequence& Append(Tween& t);
    Sequence& Join(Tween& t);  // starts with the last appended or joined tween
    Sequence& Insert(float atTime, Tween& t);
    Sequence& Prepend(Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& InsertCallback(float atTime, std::function<void()> f);

    ~Sequence() override;

protected:
    void Apply(float easedT, int loopIndex) override;
    bool IsSequence() const override { return true; }

private:
    friend class TweenManager;
    friend class Tween;
    struct Item {
        float start = 0;
        Tween* tween = nullptr;           // or a callback
        std::function<void()> callback;
    };
    void Add(float at, Tween& t);
    std::vector<Item> items_;
    float lastJoinStart_ = 0;
    float position_ = -1;  // last applied time inside the sequence
};

class TweenManager {
public:
    static TweenManager& Instance();

    // Generic value tweens; the caller links them (SetLink) when the getter or setter
    // reaches an object that can be destroyed.
    Tween& To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    Tween& To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
    Tween& To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    // Value tweens with a per-step callback.
    Tween& Float(float from, float to, float duration, std::function<void(float)> onStep);
    Tween& Int(int from, int to, float duration, std::function<void(int)> onStep);
    // Alpha of anything that has one, by getter and setter; target names it for kill-by-target.
    Tween& Fade(const void* target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                float to, float duration);
    Tween& DelayedCall(float delay, std::function<void()> f);
    Sequence& NewSequence();

    // Transforms: target is the transform, linked to its game object.
    Tween& Move(Transform& t, Vector3 to, float duration);
    Tween& LocalMove(Transform& t, Vector3 to, float duration);
    Tween& Scale(Transform& t, Vector3 to, float duration);
    Tween& Scale(Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }
    Tween& Rotate(Transform& t, float toDegrees, float duration, bool beyond360 = false);
    Tween& LocalRotate(Transform& t, float toDegrees, float duration, bool beyond360 = false);
    Tween& PunchScale(Transform& t, Vector3 punch, float duration);

    int Kill(const void* target, bool complete = false);
    int Complete(const void* target);
    int KillAll(bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    bool IsTweening(const void* target) const;
    int ActiveCount() const;

    // Frame loop hook.
    void Update(float dt, float unscaledDt);
    // Kills and frees now every tween linked to one of `dying` (sorted), with what its
    // callbacks hold; one whose call is under way goes when that call returns.
    void Release(const std::vector<const Object*>& dying);
    Tween* Find(uint64_t id) const;
    void Clear();

private:
    template <class T>
    T& Register(std::unique_ptr<T> t);
    void Sweep();

    std::vector<std::unique_ptr<Tween>> tweens_;  // nullptr where one was freed mid-walk
    int busy_ = 0;  // > 0 while a loop walks the list
    uint64_t nextId_ = 1;
};

// Shorthand: tweens().Move(...)
inline TweenManager& tweens() { return TweenManager::Instance(); }

}  // namespace engine
