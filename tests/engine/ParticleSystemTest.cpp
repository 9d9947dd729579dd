/*
 * Runs particle systems for set numbers of frames and checks their counts, motion and drawn
 * position. Make() gives each one its own object and the same seed, and tests set minimum and
 * maximum alike where a value must be exact. Those that call Emit switch playOnAwake off before
 * the first frame, so that only the emitted particles exist.
 */
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/ParticleSystem.h"

using namespace engine;
using namespace engine::draw;

class ParticleSystemTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Use(PlatformMode::Null);
    }
    ParticleSystem* Make() {
        auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->Seed(7);
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstParticlesDieByTheirLifetime) {
    auto* ps = Make();
    ps->rateOverTime = 0;
    ps->looping = false;
    ps->bursts = {{0, 12}};
    ps->lifetimeMin = ps->lifetimeMax = 0.5f;
    Frame();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 12);
    // At 60 frames a second the 0.5 s lifetime is 30 frames: after 29 in all the burst is whole,
    // after 32 it is gone.
    Frames(28);
    EXPECT_EQ(ps->particleCount(), 12);
    Frames(3);
    EXPECT_EQ(ps->particleCount(), 0);
    Frames(40);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, RateSpawnsOverTimeUpToTheCap) {
    auto* ps = Make();
    ps->rateOverTime = 30;
    ps->lifetimeMin = ps->lifetimeMax = 10;
    Frames(60);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    ps->maxParticles = 40;
    Frames(120);
    // Two more seconds at 30 a second would give about 90, and none expire within 10 s, so only
    // the cap holds the count at 40.
    EXPECT_EQ(ps->particleCount(), 40);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, GravityAndConeSteerTheParticles) {
    auto* ps = Make();
    ps->playOnAwake = false;
    ps->shape = EmitterShape::Cone;
    ps->coneAngle = 0;
    ps->speedMin = ps->speedMax = 2;
    ps->lifetimeMin = ps->lifetimeMax = 5;
    ps->transform().SetPosition({10, 0});
    ps->Emit(1);
    ASSERT_EQ(ps->particleCount(), 1);
    Frames(30);
    auto p = ps->particles()[0];
    EXPECT_NEAR(p.position.x, 10, 1e-4f);
    EXPECT_NEAR(p.position.y, 1, 0.05f);  // straight up at 2 units a second
    ps->gravity = {0, -10};
    Frames(30);
    // Half a second at -10 takes the upward speed from 2 to about -3.
    EXPECT_LT(ps->particles()[0].velocity.y, 0);
}

TEST_F(ParticleSystemTest, LocalSimulationFollowsTheEmitter) {
    auto* ps = Make();
    ps->playOnAwake = false;
    ps->simulationSpace = SimulationSpace::Local;
    ps->speedMin = ps->speedMax = 0;
    ps->lifetimeMin = ps->lifetimeMax = 5;
    ps->Emit(1);
    ps->transform().SetPosition({3, 4});
    Frame();
    auto& cmd = DrawSystem::Instance().world().commands().at(0);
    // The mean of the vertices stands for the particle's centre. It was emitted at the origin with
    // no speed, so (3, 4) can only come from the emitter's later move.
    Vector2 c{};
    for (auto& v : cmd.vertices) c += v.pos;
    c = c / static_cast<float>(cmd.vertices.size());
    EXPECT_NEAR(c.x, 3, 0.05f);
    EXPECT_NEAR(c.y, 4, 0.05f);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto* a = Make();
    auto* b = Make();
    for (auto* ps : {a, b}) {
        ps->playOnAwake = false;
        ps->speedMin = 0.5f;
        ps->speedMax = 3;
        ps->Emit(20);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
}
