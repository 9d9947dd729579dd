/*
 * Gives drawing tests a platform of a chosen mode and size, and helpers to read back the frame and
 * compare colours. A test calls Use first, draws, then takes the pixels with Grab and checks them
 * with At and Near.
 */
#pragma once
// Engine test with a platform back end; everything is torn down after each test.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"

class PlatformTest : public EngineTest {
protected:
    // The base class cleans up while the platform still exists; the platform goes last.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Platform::Shutdown();
    }
    static void Use(engine::PlatformMode mode, int w = 1280, int h = 720) {
        engine::PlatformConfig c;
        c.mode = mode;
        c.width = w;
        c.height = h;
        // A failed assertion returns from Use only; the calling test carries on.
        ASSERT_TRUE(engine::Platform::Init(c));
    }
    static std::filesystem::path OutputDir() {
        auto d = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "test-output";
        std::filesystem::create_directories(d);
        return d;
    }
    struct Pixels {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        // Rows are stored one after another, four bytes per pixel: with w = 640, pixel (2, 1)
        // starts at (640 + 2) * 4 = 2568. Coordinates are not checked and must lie inside the
        // image.
        engine::Color At(int x, int y) const {
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            return engine::Color::FromRGBA(px[i], px[i + 1], px[i + 2], px[i + 3]);
        }
    };
    static Pixels Grab() {
        Pixels f;
        EXPECT_TRUE(engine::Platform::renderer().ReadPixels(f.px, f.w, f.h));
        return f;
    }
};

// Alpha is not compared. The default tolerance is about 7 steps of 255 per channel.
inline bool Near(engine::Color a, engine::Color b, float tol = 0.03f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
