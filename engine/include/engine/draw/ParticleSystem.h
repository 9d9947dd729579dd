#pragma once
// A simple emitter: rate and bursts, lifetime and speed ranges, gravity, colour and size
// from start to end, circle or cone emission, world or local simulation.
#include <vector>

#include "engine/Random.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Shape.h"

namespace engine::draw {

enum class EmitterShape { Circle, Cone };
enum class SimulationSpace { World, Local };

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float rotation = 0;
};

class ParticleSystem : public Drawable {
    // The clock every frame reads, before the settings (for the cache's sake).
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool stopped_ = false;
    float cycleTime_ = 0;
    float emitAccumulator_ = 0;
    size_t nextBurst_ = 0;

public:
    ParticleSystem();

    // Emission
    float duration = 1;            // one cycle, seconds
    bool looping = true;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    float rateOverTime = 10;       // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    EmitterShape shape = EmitterShape::Circle;
    float radius = 0;              // emission radius (local units)
    float coneAngle = 25;          // full cone angle, degrees, around the transform's up
    // Particles
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 1, speedMax = 1;
    Vector2 gravity{0, 0};         // units per second squared
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startSize = 0.2f, endSize = 0.2f;
    SimulationSpace simulationSpace = SimulationSpace::World;
    Shape particleShape = Shape::Circle(1, Color::White());

    void Play();
    // Stops emitting; with clear the living particles go too.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    void Simulate(float dt);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !stopped_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    void Seed(uint64_t seed) { random_.Seed(seed); }

    void Emit(DrawList& list) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Spawn();
    Random random_;
};

}  // namespace engine::draw
