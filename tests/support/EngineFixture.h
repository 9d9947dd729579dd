#pragma once
// A fresh engine on a virtual clock for each test; everything is torn down after it.
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"

// The saved settings closed to memory, emptied and committed: a fresh player's store.
inline void EmptySettings() {
    auto& s = engine::Settings::Instance();
    if (s.IsOpen()) s.Close();
    s.DeleteAll();
    s.Flush();
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineConfig c;
        c.virtualClock = true;
        engine::Engine::Instance().Init(c);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        engine::Engine::Instance().Shutdown();
    }
    static void Frames(int n) { engine::Engine::Instance().RunFrames(n); }
    static void Frame() { engine::Engine::Instance().Frame(); }
    // Frames until the predicate holds; false after `limit` frames.
    template <class P>
    static bool FramesUntil(P pred, int limit = 10000) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
};
