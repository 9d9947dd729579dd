/*
 * Advances short-lived particles and draws each as a copy of one small shape mesh. Update hands
 * the frame's time step to Simulate, which moves the living, drops the expired and then adds new
 * ones from bursts and a steady rate, all through Spawn. A stopped system still counts as playing
 * until its last particle is gone. Emit with a DrawList only reads the particles and writes their
 * vertices.
 */
#include "engine/draw/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/draw/DrawSystem.h"

namespace engine::draw {

ParticleSystem::ParticleSystem() : random_(Random::Global().NextUInt()) { particleShape.segments = 12; }

void ParticleSystem::Start() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Play() {
    // A running system ignores the call. One that is stopped but still dying out starts its cycle
    // again and keeps its live particles.
    if (playing_ && !stopped_) return;
    playing_ = true;
    stopped_ = false;
    cycleTime_ = 0;
    emitAccumulator_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    stopped_ = true;
    if (clear) Clear();
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // Checked for each particle, so a burst that meets the limit is cut short and the surplus is
    // not made up later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // Particles are looks only: with drawing off the emitter keeps its clock but makes none.
    if (!DrawSystem::Instance().drawEnabled) return;
    Particle p;
    Vector2 dir;
    Vector2 offset;
    if (shape == EmitterShape::Circle) {
        dir = random_.OnUnitCircle();
        // The square root spreads particles evenly over the disc instead of crowding the centre: a
        // draw of 0.25 lands at half the radius.
        offset = dir * (radius * std::sqrt(random_.Value()));
    } else {
        float half = coneAngle * 0.5f;
        // 90 degrees is straight up, so a cone angle of 30 gives directions from 75 to 105.
        float a = (90 + random_.Range(-half, half)) * kDeg2Rad;
        dir = {std::cos(a), std::sin(a)};
        float across = random_.Range(-radius, radius);
        offset = {across, 0};
    }
    float speed = random_.Range(speedMin, speedMax);
    // The floor keeps the division by lifetime in Emit away from zero.
    p.lifetime = std::max(1e-3f, random_.Range(lifetimeMin, lifetimeMax));
    if (simulationSpace == SimulationSpace::World) {
        Transform& t = transform();
        Vector2 up = t.up(), right = t.right();
        auto rot = [&](Vector2 v) { return right * v.x + up * v.y; };
        if (shape == EmitterShape::Circle) {
            // No turning here, since the random directions already go all the way round.
            p.position = Vector2(t.position()) + offset;
            p.velocity = dir * speed;
        } else {
            p.position = Vector2(t.position()) + rot(offset);
            p.velocity = rot(dir) * speed;
        }
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // An idle emitter with nothing alive has nothing to advance.
    if (!playing_ && particles_.empty()) return;
    // New particles are added after this loop, so they keep age 0 and their spawn position until
    // the next step.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (playing_ && !stopped_) {
        cycleTime_ += dt;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) Emit(bursts[nextBurst_++].count);
        emitAccumulator_ += rateOverTime * dt;
        int n = static_cast<int>(emitAccumulator_);
        // The fraction is carried over: a rate of 10 with steps of 0.25 emits 2, keeps 0.5, then
        // emits 3.
        emitAccumulator_ -= static_cast<float>(n);
        Emit(n);
        if (cycleTime_ >= duration) {
            if (looping) {
                // Subtracting instead of zeroing keeps the overshoot, so the cycle does not drift.
                cycleTime_ -= duration;
                nextBurst_ = 0;
                std::stable_sort(bursts.begin(), bursts.end(),
                                 [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
            } else {
                stopped_ = true;
            }
        }
    }
    if (stopped_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Emit(DrawList& list) {
    if (particles_.empty()) return;
    auto mesh = ShapeCache::Get(particleShape);
    if (mesh->vertices.empty()) return;
    const Transform::Matrix& m = transform().WorldMatrix();
    bool local = simulationSpace == SimulationSpace::Local;
    Command& c = AddCommand(list);
    c.vertices.reserve(particles_.size() * mesh->vertices.size());
    for (auto& p : particles_) {
        float t = p.age / p.lifetime;
        float size = mathf::LerpUnclamped(startSize, endSize, t);
        Color col = Color::Lerp(startColor, endColor, t);
        // Local particles pass through today's matrix and so follow the transform; world ones were
        // placed when spawned. The size is not scaled by the transform in either case.
        Vector2 centre = local ? Vector2{m.a * p.position.x + m.c * p.position.y + m.tx,
                                         m.b * p.position.x + m.d * p.position.y + m.ty}
                               : p.position;
        for (auto& v : mesh->vertices) {
            Color vc{v.color.r * col.r, v.color.g * col.g, v.color.b * col.b, v.color.a * col.a};
            c.vertices.push_back({centre + v.pos * size, vc, v.uv});
        }
    }
}

}  // namespace engine::draw
