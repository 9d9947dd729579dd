/*
 * Animates values over time through tweens that TweenManager owns and steps once per Update. A
 * tween passes from Advance, which handles the delay, to Goto, which turns absolute time into a
 * loop and an eased fraction, and then to Apply, which writes the value. A Sequence is itself a
 * tween whose Apply drives its nested tweens by calling their Goto. Callbacks may kill or start
 * tweens at nearly any point, so killing just sets flags, and memory is freed later by Sweep or
 * Release. The busy count and each tween's call count decide when that may happen.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

// ---- eases ----

namespace {
// Four parabolas of equal curvature, each shifted to its own low point, that meet at height 1. At
// t = 2/2.75 the second piece gives 0.25 + 0.75 = 1.
float BounceOut(float t) {
    const float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
}  // namespace

float EvaluateEase(Ease e, float t) {
    const float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1, c4 = (2 * kPi) / 3, c5 = (2 * kPi) / 4.5f;
    // The ends are pinned because some formulas miss them: InExpo at 0 would give 2^-10 rather
    // than 0. In between, the back and elastic eases leave the range 0 to 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        // The in form is the out form turned about the centre, and InOutBounce squeezes one of
        // each into half the time.
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    return t;
}

// ---- value tweens ----

namespace {
// t is not clamped: overshooting eases and incremental loops both pass factors beyond 1.
float LerpU(float a, float b, float t) { return a + (b - a) * t; }
Vector3 LerpU(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Color LerpU(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Reads its start through the getter at first use, unless FixStart has set one; with neither, the
// start stays value-initialised.
template <class V>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<V()> get, std::function<void(V)> set, V end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void FixStart(V start) {
        start_ = start;
        fixedStart_ = true;
    }

protected:
    void Capture() override {
        if (!fixedStart_ && get_) start_ = get_();
    }
    // From 0 to 10, a t of 0.5 in loop 2 gives the factor 2.5 and so 25. For the other loop types
    // Goto passes loop 0.
    void Apply(float t, int loop) override {
        // Incremental loops move on by the whole change each loop.
        set_(LerpU(start_, end_, t + static_cast<float>(loop)));
    }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V start_{};
    V end_{};
    bool fixedStart_ = false;
};

class RotateTween final : public Tween {
public:
    RotateTween(Transform* t, float end, float duration, bool local, bool beyond360)
        : Tween(duration), t_(t), end_(end), local_(local), beyond_(beyond360) {}

protected:
    void Capture() override {
        start_ = local_ ? t_->localRotation() : t_->rotation();
        target_ = end_;
        if (!beyond_) {
            // Takes the shorter way round. From 350 to 10 the difference is -340, which becomes
            // 20, so the target is 370 and the angle climbs through 360.
            float diff = std::fmod(end_ - start_, 360.0f);
            if (diff > 180) diff -= 360;
            if (diff < -180) diff += 360;
            target_ = start_ + diff;
        }
    }
    void Apply(float t, int loop) override {
        float v = LerpU(start_, target_, t + static_cast<float>(loop));
        if (local_) t_->SetLocalRotation(v); else t_->SetRotation(v);
    }

private:
    Transform* t_;
    float end_, start_ = 0, target_ = 0;
    bool local_, beyond_;
};

class PunchTween final : public Tween {
public:
    PunchTween(Transform* t, Vector3 punch, float duration) : Tween(duration), t_(t), punch_(punch) {}

protected:
    void Capture() override { base_ = t_->localScale(); }
    void Apply(float t, int) override {
        // Two full sine swings whose height shrinks to zero, so the scale starts and ends at the
        // captured base. At t = 0.125 the factor is 0.875.
        float k = std::sin(t * kPi * 4) * (1 - t);
        t_->SetLocalScale(base_ + punch_ * k);
    }

private:
    Transform* t_;
    Vector3 punch_, base_{};
};

// Has no length of its own, so the first Goto after the delay finishes it and fires its completion
// callback.
class CallbackTween final : public Tween {
public:
    explicit CallbackTween(float delay) : Tween(0) { SetDelay(delay); }

protected:
    void Apply(float, int) override {}
};
}  // namespace

// ---- Tween ----

// Marks a call into a tween as under way, so the tween is not freed while its code runs.
struct TweenCall {
    Tween& t;
    // A count rather than a flag, because calls nest: Advance calls Goto, which may call Kill on
    // the same tween.
    explicit TweenCall(Tween& tw) : t(tw) { ++t.calls_; }
    ~TweenCall() { --t.calls_; }
    TweenCall(const TweenCall&) = delete;
    TweenCall& operator=(const TweenCall&) = delete;
};

// A sequence is idle only when its nested tweens are too, at every depth, since Release frees them
// together.
bool Tween::Idle() const {
    if (calls_ > 0) return false;
    if (auto* seq = dynamic_cast<const Sequence*>(this))
        for (auto& it : seq->items_)
            if (it.tween && !it.tween->Idle()) return false;
    return true;
}

// Choosing a named ease drops any custom curve, which would otherwise win in EasedT.
Tween& Tween::SetEase(Ease e) { ease_ = e; curve_ = nullptr; return *this; }
Tween& Tween::SetEase(std::function<float(float)> curve) { curve_ = std::move(curve); return *this; }
Tween& Tween::SetDelay(float s) { delay_ = std::max(0.0f, s); return *this; }
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero becomes a single play, and any negative count becomes -1, meaning endless.
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUpdate(bool independent) { realTime_ = independent; return *this; }
Tween& Tween::SetTarget(const void* target) { target_ = target; return *this; }
Tween& Tween::SetLink(const Component* owner) {
    link_ = owner;
    hasLink_ = owner != nullptr;
    linkIsComponent_ = true;
    // The component's run epoch is remembered, so the link also ends when that epoch changes, not
    // just when the component is destroyed.
    linkEpoch_ = owner ? owner->RunEpoch() : 0;
    return *this;
}
Tween& Tween::SetLink(const GameObject* owner) {
    link_ = owner;
    hasLink_ = owner != nullptr;
    linkIsComponent_ = false;
    return *this;
}
Tween& Tween::SetAutoKill(bool a) { autoKill_ = a; return *this; }
Tween& Tween::SetId(std::string id) { idText_ = std::move(id); return *this; }
Tween& Tween::OnStart(std::function<void()> f) { onStart_ = std::move(f); return *this; }
Tween& Tween::OnUpdate(std::function<void()> f) { onUpdate_ = std::move(f); return *this; }
Tween& Tween::OnStepComplete(std::function<void()> f) { onStepComplete_ = std::move(f); return *this; }
Tween& Tween::OnComplete(std::function<void()> f) { onComplete_ = std::move(f); return *this; }
Tween& Tween::OnKill(std::function<void()> f) { onKill_ = std::move(f); return *this; }

// hasLink_ tells a tween that was never linked, which may always run, from one whose linked object
// has gone.
bool Tween::LinkAlive() const {
    if (!hasLink_) return true;
    Object* o = link_.Get();
    if (!o || o->IsDestroyMarked()) return false;
    if (linkIsComponent_) return static_cast<Component*>(o)->RunEpoch() == linkEpoch_;
    return true;
}

// The delay is not included; Sequence::Add and Prepend add it themselves. An endless tween reports
// infinity.
float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return INFINITY;
    return duration_ * static_cast<float>(loops_);
}

float Tween::EasedT(float t) const { return curve_ ? curve_(t) : EvaluateEase(ease_, t); }

void Tween::Advance(float dt) {
    TweenCall call(*this);
    if (killed_ || !playing_ || completed_) return;
    if (!LinkAlive()) {
        Kill(false);
        return;
    }
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Time left over from the delay goes into the tween. With delay 1, 0.9 elapsed and a step
        // of 0.3, it starts 0.2 in.
        dt = delayElapsed_ - delay_;
    }
    Goto(elapsed_ + dt, true);
}

// Moves to an absolute time, forwards or back. Callbacks run in the order start, update, step,
// complete, and as each may kill the tween, killed_ is checked again after them.
void Tween::Goto(float t, bool fromUpdate) {
    TweenCall call(*this);
    if (killed_) return;
    if (!LinkAlive()) return;
    // The start value is captured at the first Goto rather than on creation, so changes made to
    // the target during the delay are taken into account.
    if (!started_) {
        started_ = true;
        Capture();
        if (onStart_) onStart_();
        if (killed_) return;
    }
    bool finished = false;
    int completedLoops = 0;
    float pos = 1;
    int loopIdx = 0;
    // Without a length there is no fraction to compute: a finite tween jumps to the end of its
    // last loop, while an endless one keeps applying position 1 and never finishes.
    if (duration_ <= 0) {
        finished = loops_ >= 0;
        completedLoops = finished ? loops_ : 0;
        loopIdx = finished ? loops_ - 1 : 0;
        pos = 1;
    } else {
        if (loops_ >= 0 && t >= duration_ * static_cast<float>(loops_)) {
            t = duration_ * static_cast<float>(loops_);
            finished = true;
        }
        t = std::max(0.0f, t);
        completedLoops = static_cast<int>(std::floor(t / duration_));
        if (finished) {
            // At the exact end the division would point to the start of a loop that does not
            // exist. Duration 2 with 3 loops at t = 6 must give loop 2 at position 1, not loop 3
            // at 0.
            completedLoops = loops_;
            loopIdx = loops_ - 1;
            pos = 1;
        } else {
            loopIdx = completedLoops;
            // With duration 2, t = 5 lies in loop 2 at position 0.5.
            pos = (t - static_cast<float>(loopIdx) * duration_) / duration_;
        }
    }
    elapsed_ = t;
    // Odd yoyo loops mirror the position before easing, so the way back retraces the same curve.
    // Two loops therefore end at the start value.
    bool backwards = loopType_ == LoopType::Yoyo && (loopIdx % 2 == 1);
    float p = backwards ? 1 - pos : pos;
    int incr = loopType_ == LoopType::Incremental ? loopIdx : 0;
    Apply(EasedT(p), incr);
    if (killed_) return;
    if (onUpdate_) onUpdate_();
    // A long step can cross several loops; the callback runs once for each of them.
    while (!killed_ && lastLoop_ < completedLoops) {
        ++lastLoop_;
        if (onStepComplete_) onStepComplete_();
    }
    if (finished && !completed_ && !killed_) {
        completed_ = true;
        if (onComplete_) onComplete_();
        // Nested tweens stay alive after completing, because their sequence may rewind and play
        // them again.
        if (autoKill_ && !parent_ && !killed_) Kill(false);
    }
    (void)fromUpdate;
}

// The captured start value is kept and OnStart does not run again. A started tween goes back to
// its first value at once, then waits out its delay once more.
void Tween::Restart() {
    TweenCall call(*this);
    if (killed_) return;
    elapsed_ = 0;
    delayElapsed_ = 0;
    lastLoop_ = 0;
    completed_ = false;
    playing_ = true;
    if (started_) Goto(0, false);
}

void Tween::Complete() {
    TweenCall call(*this);
    if (killed_ || completed_) return;
    if (parent_) return;  // nested tweens follow their sequence
    if (loops_ < 0) {
        if (!started_) {
            started_ = true;
            Capture();
            if (onStart_) onStart_();
        }
        // An endless tween has no last loop, so a yoyo settles at eased position 0 and the others
        // at 1.
        if (LinkAlive()) Apply(EasedT(loopType_ == LoopType::Yoyo ? 0.0f : 1.0f), 0);
        completed_ = true;
        if (onComplete_) onComplete_();
        if (autoKill_ && !killed_) Kill(false);
        return;
    }
    // Counts the delay as served, so the jump to the end does not leave it pending.
    delayElapsed_ = delay_;
    Goto(duration_ * static_cast<float>(loops_), false);
}

void Tween::Kill(bool complete) {
    TweenCall call(*this);
    if (killed_) return;
    if (parent_) return;
    if (complete) Complete();
    // Complete may already have killed the tween through auto-kill or a callback; going on would
    // run OnKill twice.
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    // Nested tweens refuse Kill, so their flags are set directly at every depth. Their own OnKill
    // callbacks are not called.
    std::function<void(Tween*)> killNested = [&](Tween* t) {
        if (auto* seq = dynamic_cast<Sequence*>(t))
            for (auto& it : seq->items_)
                if (it.tween) {
                    it.tween->killed_ = true;
                    it.tween->playing_ = false;
                    killNested(it.tween);
                }
    };
    killNested(this);
    if (onKill_) onKill_();
}

// Looks the tween up by id every time, so a handle to a killed or freed tween yields null rather
// than a stale pointer. Id 0 means no tween.
Tween* TweenHandle::Get() const { return id_ ? TweenManager::Instance().Find(id_) : nullptr; }
void TweenHandle::Kill(bool complete) {
    if (Tween* t = Get()) t->Kill(complete);
}
void TweenHandle::Complete() {
    if (Tween* t = Get()) t->Complete();
}

// ---- Sequence ----

Sequence::~Sequence() = default;

// Ignores the sequence itself and tweens that already have a parent, so a tween belongs to one
// sequence at most.
void Sequence::Add(float at, Tween& t) {
    if (&t == this || t.parent_) return;
    t.parent_ = this;
    // An endless child would make the sequence infinitely long, so it plays once.
    if (t.loops_ < 0) t.loops_ = 1;
    // Delay and loops are read now, so set them before adding. At 1, with delay 0.5, duration 2
    // and 2 loops, the end is 5.5.
    float end = at + t.delay_ + t.Duration(true);
    duration_ = std::max(duration_, end);
    Item item;
    item.start = at;
    item.tween = &t;
    // upper_bound places an item after those with the same start, so ties run in the order they
    // were added.
    auto pos = std::upper_bound(items_.begin(), items_.end(), at,
                                [](float v, const Item& i) { return v < i.start; });
    items_.insert(pos, std::move(item));
}

// Remembers the start for Join. Appending 2s and 1s, then joining 3s, gives starts 0, 2 and 2 and
// a total of 5.
Sequence& Sequence::Append(Tween& t) {
    float at = duration_;
    lastJoinStart_ = at;
    Add(at, t);
    return *this;
}
Sequence& Sequence::Join(Tween& t) {
    Add(lastJoinStart_, t);
    return *this;
}
Sequence& Sequence::Insert(float atTime, Tween& t) {
    Add(std::max(0.0f, atTime), t);
    return *this;
}
Sequence& Sequence::Prepend(Tween& t) {
    float shift = t.delay_ + t.Duration(true);
    // Add will cut an endless tween to one play, so the shift uses one duration; infinity would
    // push every other item out of reach.
    if (t.loops_ < 0) shift = t.delay_ + t.duration_;
    for (auto& i : items_) i.start += shift;
    duration_ += shift;
    lastJoinStart_ = 0;
    Add(0, t);
    return *this;
}
Sequence& Sequence::AppendInterval(float s) {
    // Only the length grows. The next Append starts after the gap, while Join still lines up with
    // the last appended tween.
    duration_ += std::max(0.0f, s);
    return *this;
}
Sequence& Sequence::PrependInterval(float s) {
    s = std::max(0.0f, s);
    for (auto& i : items_) i.start += s;
    duration_ += s;
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> f) { return InsertCallback(duration_, std::move(f)); }
// An item without a tween is what Apply takes for a callback; it has no length but can extend the
// sequence up to its own time.
Sequence& Sequence::InsertCallback(float atTime, std::function<void()> f) {
    Item item;
    item.start = std::max(0.0f, atTime);
    item.callback = std::move(f);
    duration_ = std::max(duration_, item.start);
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.start,
                                [](float v, const Item& i) { return v < i.start; });
    items_.insert(pos, std::move(item));
    return *this;
}

void Sequence::Apply(float easedT, int loopIndex) {
    float s = easedT * duration_;
    if (s + 1e-6f < position_) {
        // Going back (a new loop or a yoyo): rewind what lies beyond, latest first.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            // Walking from the last item back means that, where several tweens drive one property,
            // the earliest writes last and its value stands.
            Tween* t = it->tween;
            if (!t || !t->started_ || !t->LinkAlive()) continue;
            // Negative for a tween that begins after s; clamping to 0 below puts it back at its
            // start value. Those that ended before s are left as they are.
            float local = s - it->start - t->delay_;
            if (local < t->Duration(true)) {
                t->completed_ = false;
                t->lastLoop_ = 0;
                t->Goto(std::max(0.0f, local), false);
            }
        }
        // Any other rewind replays from before zero, so callbacks at time 0 count as crossed
        // again. A yoyo only moves back here and fires no sequence callbacks on the way.
        if (loopType_ != LoopType::Yoyo) position_ = -1;
        else {
            position_ = s;
            return;
        }
    }
    for (size_t i = 0; i < items_.size() && !IsKilled(); ++i) {
        Item& it = items_[i];
        if (!it.tween) {
            // The range excludes the old position and includes the new one. A callback at 1 fires
            // on the step from 0.9 to 1.1 and not on the next.
            bool crossed = (position_ < it.start && it.start <= s) || (position_ < 0 && it.start <= 0 && s >= 0);
            if (crossed && it.callback) {
                // Runs a copy because the callback may add items to this sequence, which can move
                // the list and destroy the function being run.
                auto cb = it.callback;
                cb();
            }
            continue;
        }
        Tween* t = it.tween;
        float local = s - it.start - t->delay_;
        if (local < 0) continue;
        float total = t->Duration(true);
        // A finished child is not applied again, so it does not overwrite what a later tween does
        // to the same property.
        if (t->completed_ && local >= total) continue;
        if (!t->LinkAlive()) continue;
        // Clamping lands the child exactly on its end, even when the step overshoots it.
        t->Goto(std::min(local, total), false);
    }
    position_ = s;
    (void)loopIndex;
}

// ---- manager ----

namespace {
// Counts walks over the tween list, and Sweep does nothing while one is open. Release lets a
// walker end its own claim just before sweeping; the destructor covers other exits.
struct Busy {
    int& n;
    bool held = true;
    explicit Busy(int& c) : n(c) { ++n; }
    void Release() {
        if (held) --n;
        held = false;
    }
    ~Busy() { Release(); }
};
}  // namespace

namespace {
// Maps ids to tweens without owning them, so whatever frees a tween must erase its entry as well.
std::unordered_map<uint64_t, Tween*>& Index() {
    static std::unordered_map<uint64_t, Tween*> m;
    return m;
}
}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager m;
    return m;
}

template <class T>
T& TweenManager::Register(std::unique_ptr<T> t) {
    // The reference outlives growth of the list, since only the owning pointers move, not the
    // tweens.
    T& ref = *t;
    ref.id_ = nextId_++;
    Index()[ref.id_] = &ref;
    tweens_.push_back(std::move(t));
    return ref;
}

// Killed tweens that still wait to be swept are reported as absent.
Tween* TweenManager::Find(uint64_t id) const {
    auto it = Index().find(id);
    if (it == Index().end() || it->second->killed_) return nullptr;
    return it->second;
}

Tween& TweenManager::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return Register(std::make_unique<ValueTween<float>>(std::move(get), std::move(set), to, duration));
}
Tween& TweenManager::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration) {
    return Register(std::make_unique<ValueTween<Vector3>>(std::move(get), std::move(set), to, duration));
}
Tween& TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    return Register(std::make_unique<ValueTween<Color>>(std::move(get), std::move(set), to, duration));
}

Tween& TweenManager::Float(float from, float to, float duration, std::function<void(float)> onStep) {
    auto t = std::make_unique<ValueTween<float>>(nullptr, std::move(onStep), to, duration);
    t->FixStart(from);
    return Register(std::move(t));
}

// Animates a float and rounds it at each step, halves away from zero, so 2.5 is delivered as 3.
Tween& TweenManager::Int(int from, int to, float duration, std::function<void(int)> onStep) {
    auto t = std::make_unique<ValueTween<float>>(
        nullptr, [cb = std::move(onStep)](float v) { cb(static_cast<int>(std::lround(v))); },
        static_cast<float>(to), duration);
    t->FixStart(static_cast<float>(from));
    return Register(std::move(t));
}

// The target is just a key for Kill, Complete and IsTweening. No link is set, so a caller who
// needs the tween to end with an object must add SetLink.
Tween& TweenManager::Fade(const void* target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                          float to, float duration) {
    return To(std::move(getAlpha), std::move(setAlpha), to, duration).SetTarget(target);
}

// The function is the completion callback: a plain Kill before the delay ends drops it, Kill with
// complete runs it at once, and a later OnComplete replaces it.
Tween& TweenManager::DelayedCall(float delay, std::function<void()> f) {
    auto& t = Register(std::make_unique<CallbackTween>(delay));
    t.SetEase(Ease::Linear);
    t.OnComplete(std::move(f));
    return t;
}

Sequence& TweenManager::NewSequence() {
    auto s = std::unique_ptr<Sequence>(new Sequence());
    // Linear keeps sequence time even; another ease would warp the whole timeline, nested tweens
    // included.
    s->SetEase(Ease::Linear);
    return Register(std::move(s));
}

Tween& TweenManager::Move(Transform& t, Vector3 to, float duration) {
    // The lambdas hold a bare pointer. The link protects it, because Goto checks LinkAlive before
    // it calls the getter or setter.
    Transform* p = &t;
    return To([p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, to, duration)
        .SetTarget(p)
        .SetLink(t.gameObject());
}
Tween& TweenManager::LocalMove(Transform& t, Vector3 to, float duration) {
    Transform* p = &t;
    return To([p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, to, duration)
        .SetTarget(p)
        .SetLink(t.gameObject());
}
Tween& TweenManager::Scale(Transform& t, Vector3 to, float duration) {
    Transform* p = &t;
    return To([p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, to, duration)
        .SetTarget(p)
        .SetLink(t.gameObject());
}
Tween& TweenManager::Rotate(Transform& t, float to, float duration, bool beyond360) {
    return Register(std::make_unique<RotateTween>(&t, to, duration, false, beyond360)).SetTarget(&t).SetLink(t.gameObject());
}
Tween& TweenManager::LocalRotate(Transform& t, float to, float duration, bool beyond360) {
    return Register(std::make_unique<RotateTween>(&t, to, duration, true, beyond360)).SetTarget(&t).SetLink(t.gameObject());
}
Tween& TweenManager::PunchScale(Transform& t, Vector3 punch, float duration) {
    return Register(std::make_unique<PunchTween>(&t, punch, duration))
        .SetEase(Ease::Linear)
        .SetTarget(&t)
        .SetLink(t.gameObject());
}

int TweenManager::Kill(const void* target, bool complete) {
    Busy b(busy_);
    int n = 0;
    // The count is fixed before the walk, so tweens started by callbacks are not killed too.
    // Access goes by index because such additions can move the list's storage.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        // A slot may be null when Release has freed its tween during a walk.
        if (t && !t->killed_ && !t->parent_ && t->target_ == target) {
            t->Kill(complete);
            ++n;
        }
    }
    b.Release();
    Sweep();
    return n;
}

int TweenManager::Complete(const void* target) {
    Busy b(busy_);
    int n = 0;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t && !t->killed_ && !t->parent_ && t->target_ == target) {
            t->Complete();
            // Tweens that had already completed but are kept alive are counted too, although
            // Complete does nothing to them.
            ++n;
        }
    }
    b.Release();
    Sweep();
    return n;
}

int TweenManager::KillAll(bool complete) {
    Busy b(busy_);
    int n = 0;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t && !t->killed_ && !t->parent_) {
            t->Kill(complete);
            ++n;
        }
    }
    b.Release();
    Sweep();
    return n;
}

int TweenManager::KillById(const std::string& id, bool complete) {
    Busy b(busy_);
    int n = 0;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t && !t->killed_ && !t->parent_ && t->idText_ == id) {
            t->Kill(complete);
            ++n;
        }
    }
    b.Release();
    Sweep();
    return n;
}

bool TweenManager::IsTweening(const void* target) const {
    for (auto& t : tweens_)
        if (t && !t->killed_ && !t->parent_ && t->target_ == target && t->playing_) return true;
    return false;
}

// A sequence counts as one, whatever it contains; paused tweens are included.
int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto& t : tweens_)
        if (t && !t->killed_ && !t->parent_) ++n;
    return n;
}

void TweenManager::Update(float dt, float unscaledDt) {
    Busy b(busy_);
    // Tweens created during this walk take their first step in the next Update.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        // Nested tweens are skipped since their sequence moves them; stepping them here as well
        // would advance them twice.
        if (t && !t->parent_ && !t->killed_) t->Advance(t->realTime_ ? unscaledDt : dt);
    }
    b.Release();
    Sweep();
}

void TweenManager::Sweep() {
    if (busy_ > 0) return;
    auto& idx = Index();
    std::vector<std::unique_ptr<Tween>> doomed;  // freed after the walk: their captures may start tweens
    auto keep = tweens_.begin();
    for (auto it = tweens_.begin(); it != tweens_.end(); ++it) {
        if (!*it) continue;
        // A killed tween whose code is still on the call stack stays in the list until a later
        // sweep.
        if ((*it)->killed_ && (*it)->calls_ == 0) {
            idx.erase((*it)->id_);
            doomed.push_back(std::move(*it));
            continue;
        }
        // Closes gaps and holes while keeping the order. The check avoids moving a pointer onto
        // itself.
        if (keep != it) *keep = std::move(*it);
        ++keep;
    }
    tweens_.erase(keep, tweens_.end());
}

// Ends tweens linked to objects about to go away and frees them promptly, as their captures may
// refer to those objects. dying must be sorted, because it is searched by bisection.
void TweenManager::Release(const std::vector<const Object*>& dying) {
    if (dying.empty() || tweens_.empty()) return;
    std::vector<Tween*> gone;
    {
        Busy b(busy_);
        // OnKill callbacks may add tweens: walk by index over a growing list.
        for (size_t i = 0; i < tweens_.size(); ++i) {
            Tween* t = tweens_[i].get();
            // Tweens killed earlier are not skipped, so those still waiting for a sweep are freed
            // here as well.
            if (!t || t->parent_ || !t->hasLink_) continue;
            const Object* o = t->link_.Get();
            if (!o || !std::binary_search(dying.begin(), dying.end(), o)) continue;
            t->Kill(false);
            gone.push_back(t);
        }
    }
    if (gone.empty()) return;
    if (busy_ == 0) {
        Sweep();
        return;
    }
    // A walk over the list is under way: free the idle ones in place, leaving holes.
    std::vector<const Tween*> unit;
    // Gathers a sequence with everything nested in it, so no freed child is left behind in a
    // living sequence's items.
    std::function<void(const Tween*)> collect = [&](const Tween* t) {
        unit.push_back(t);
        if (auto* seq = dynamic_cast<const Sequence*>(t))
            for (auto& it : seq->items_)
                if (it.tween) collect(it.tween);
    };
    // A tween that is still running code, itself or in a nested one, is left for a later Sweep.
    for (Tween* t : gone)
        if (t->killed_ && t->Idle()) collect(t);
    if (unit.empty()) return;
    std::sort(unit.begin(), unit.end());
    auto& idx = Index();
    std::vector<std::unique_ptr<Tween>> doomed;
    // Emptying slots without erasing them keeps the indexes of the outer walk valid; Sweep removes
    // the holes afterwards.
    for (auto& p : tweens_) {
        if (!p || !std::binary_search(unit.begin(), unit.end(), p.get())) continue;
        idx.erase(p->id_);
        doomed.push_back(std::move(p));
    }
}

void TweenManager::Clear() {
    // Drops all tweens without going through Kill. The index goes first, so no lookup can reach a
    // tween that is being freed.
    Index().clear();
    tweens_.clear();
}

}  // namespace engine
