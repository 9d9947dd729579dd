// The software renderer's shortcuts: large meshes that stay put are copied from textures,
// and textures shown smaller than they are are scaled through a scratch texture. The copies
// must look like the triangles they replace, follow the clip, and stay within their bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DrawFixture.h"

using namespace engine;
using namespace engine::draw;

namespace {
constexpr int kW = 640, kH = 360;
const Color kBackground{0.1f, 0.2f, 0.4f, 1};

// A fan of `parts` triangles around `c`, each rim vertex of its own colour.
void Fan(Command& cmd, Vector2 c, float r, int parts, float alpha) {
    for (int i = 0; i < parts; ++i) {
        auto rim = [&](int k) {
            float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(parts);
            return Vector2{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        };
        auto col = [&](int k) {
            float t = static_cast<float>(k % parts) / static_cast<float>(parts);
            return Color{t, 1 - t, 0.5f, alpha};
        };
        cmd.vertices.push_back({c, Color{1, 1, 1, alpha}, {}});
        cmd.vertices.push_back({rim(i), col(i), {}});
        cmd.vertices.push_back({rim(i + 1), col(i + 1), {}});
    }
}

// A band over the left half of the fan, so some pixels are blended twice.
void Band(Command& cmd, Vector2 c, float r, float alpha) {
    Color a{1, 0.8f, 0, alpha}, b{0, 0.3f, 1, alpha};
    Vector2 p0{c.x - r, c.y - r / 4}, p1{c.x, c.y - r / 4}, p2{c.x, c.y + r / 4}, p3{c.x - r, c.y + r / 4};
    cmd.vertices.insert(cmd.vertices.end(), {{p0, a, {}}, {p1, b, {}}, {p2, b, {}}, {p0, a, {}}, {p2, b, {}}, {p3, a, {}}});
}

class DrawMeshCacheTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Use(PlatformMode::Offscreen, kW, kH);
    }
    // One frame of the list's commands, in list order, on the screen.
    Pixels Draw(const DrawList& list) {
        auto& r = Platform::renderer();
        platform::View view;
        view.pixelWidth = kW;
        view.pixelHeight = kH;
        r.BeginFrame(kBackground);
        r.Draw(list.Sorted(), view, 0, std::nullopt);
        r.EndFrame();
        return Grab();
    }
    // Pixels not of the background colour.
    static int Covered(const Pixels& p) {
        int n = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) n += Near(p.At(x, y), kBackground, 0.01f) ? 0 : 1;
        return n;
    }
    // The largest difference of one colour channel, in 1/255 steps.
    static int MaxDifference(const Pixels& a, const Pixels& b) {
        int worst = 0;
        for (size_t i = 0; i < a.px.size(); ++i) worst = std::max(worst, std::abs(a.px[i] - b.px[i]));
        return worst;
    }
};
}  // namespace

TEST_F(DrawMeshCacheTest, KeptMeshesLookLikeTheirTriangles) {
    struct Case {
        const char* name;
        std::function<void(DrawList&)> build;
        // 1/255 steps: none for opaque meshes; translucent ones are blended by the copy,
        // which rounds a little differently from the triangle filler.
        int tolerance;
    };
    const Vector2 c{300, 170};
    const std::vector<Case> cases = {
        {"opaque gradient", [&](DrawList& l) { Fan(l.Add(Space::Screen, 0, 0), c, 150, 24, 1); }, 0},
        {"translucent gradient", [&](DrawList& l) { Fan(l.Add(Space::Screen, 0, 0), c, 150, 24, 0.6f); }, 2},
        {"translucent, overlapping",
         [&](DrawList& l) {
             Command& cmd = l.Add(Space::Screen, 0, 0);
             Fan(cmd, c, 150, 24, 0.7f);
             Band(cmd, c, 150, 0.5f);
         },
         3},
        {"partly outside the screen", [&](DrawList& l) { Fan(l.Add(Space::Screen, 0, 0), {20, 20}, 200, 24, 0.8f); }, 2},
        {"clipped",
         [&](DrawList& l) {
             Command& cmd = l.Add(Space::Screen, 0, 0);
             cmd.clip = engine::Rect{200, 100, 150.5f, 90};
             Fan(cmd, c, 150, 24, 0.7f);
         },
         2},
        {"over and under other shapes",
         [&](DrawList& l) {
             DrawList::Rect(l.Add(Space::Screen, 0, 0), {100, 100, 80, 80}, Color{1, 0, 0, 1});
             Fan(l.Add(Space::Screen, 0, 1), c, 150, 24, 0.6f);
             DrawList::Rect(l.Add(Space::Screen, 0, 2), {280, 150, 40, 40}, Color{0, 1, 0, 0.5f});
         },
         2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawList list;
        k.build(list);
        Pixels direct = Draw(list);  // first sight: drawn as triangles
        ASSERT_EQ(Platform::renderer().Caches().meshes, 0u);
        Pixels kept = Draw(list);    // seen again: drawn into a texture and copied
        EXPECT_EQ(Platform::renderer().Caches().meshes, 1u);
        Pixels copied = Draw(list);  // from the texture alone
        EXPECT_LE(MaxDifference(direct, kept), k.tolerance);
        EXPECT_LE(MaxDifference(direct, copied), k.tolerance);
        // Something was drawn at all.
        EXPECT_GT(Covered(direct), kW * kH / 20);
        // Kept textures of one case are dropped before the next.
        for (int i = 0; i < 400; ++i) Draw(DrawList{});
        EXPECT_EQ(Platform::renderer().Caches().meshes, 0u);
    }
}

TEST_F(DrawMeshCacheTest, ClippedCopyLeavesTheRestAlone) {
    DrawList list;
    Command& cmd = list.Add(Space::Screen, 0, 0);
    cmd.clip = engine::Rect{200, 100, 100, 80};
    Fan(cmd, {300, 170}, 150, 24, 1);
    for (int i = 0; i < 3; ++i) Draw(list);
    Pixels p = Grab();
    EXPECT_EQ(Platform::renderer().Caches().meshes, 1u);
    EXPECT_FALSE(Near(p.At(250, 140), kBackground));
    for (auto [x, y] : {std::pair{199, 140}, {300, 140}, {250, 99}, {250, 180}, {150, 170}, {400, 170}})
        EXPECT_TRUE(Near(p.At(x, y), kBackground)) << x << "," << y;
}

TEST_F(DrawMeshCacheTest, MovingMeshesAreDrawnAndNotKept) {
    for (int i = 0; i < 20; ++i) {
        DrawList list;
        Fan(list.Add(Space::Screen, 0, 0), {200.0f + 5 * static_cast<float>(i), 170}, 100, 24, 1);
        Pixels p = Draw(list);
        EXPECT_FALSE(Near(p.At(200 + 5 * i, 170), kBackground));
    }
    EXPECT_EQ(Platform::renderer().Caches().meshes, 0u);
}

TEST_F(DrawMeshCacheTest, KeptTexturesStayWithinTheirMemory) {
    // Ten different full-screen meshes every frame, more than the cache may hold: some are
    // kept, the rest drawn as triangles, and the frame looks the same either way.
    Use(PlatformMode::Offscreen, 1280, 720);
    DrawList list;
    for (int i = 0; i < 10; ++i) Fan(list.Add(Space::Screen, 0, i), {640, 360}, 800 + static_cast<float>(i), 12, 1);
    Pixels direct = Draw(list);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(MaxDifference(direct, Draw(list)), 0);
    const platform::CacheStats s = Platform::renderer().Caches();
    EXPECT_GT(s.meshes, 0u);
    EXPECT_LT(s.meshes, 10u);
    EXPECT_LE(s.meshBytes, size_t{24} << 20);
}

// A texture shown smaller than it is goes through a scratch texture: it must keep its
// orientation, blend its translucent texels, and follow the clip; a mirrored one too.
TEST_F(DrawMeshCacheTest, ShrunkTexturesKeepTheirQuartersAndBlend) {
    // 64 x 64: red top-left, green top-right, blue bottom-left, half-transparent white bottom-right.
    std::vector<uint8_t> px(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4];
            const bool right = x >= 32, bottom = y >= 32;
            const uint8_t c[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
            std::copy(c[(bottom ? 2 : 0) + (right ? 1 : 0)], c[(bottom ? 2 : 0) + (right ? 1 : 0)] + 4, p);
        }
    const TextureId tex = Platform::renderer().CreateTexture(64, 64, px.data());
    ASSERT_NE(tex, 0u);
    struct Case {
        const char* name;
        bool mirrored;
        std::optional<engine::Rect> clip;
    };
    for (const Case& k : {Case{"plain", false, {}}, Case{"mirrored", true, {}}, Case{"clipped", false, engine::Rect{100, 100, 20, 40}}}) {
        SCOPED_TRACE(k.name);
        DrawList list;
        Command& cmd = list.Add(Space::Screen, 0, 0);
        cmd.texture = tex;
        cmd.clip = k.clip;
        const float u0 = k.mirrored ? 1.0f : 0.0f, u1 = 1 - u0;
        DrawList::Quad(cmd, {100, 100}, {140, 100}, {140, 140}, {100, 140}, Color::White(), {u0, 0}, {u1, 0}, {u1, 1},
                       {u0, 1});
        Pixels p = Draw(list);
        const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
        const Color mixed = Color::Lerp(kBackground, Color::White(), 128.0f / 255);
        const Color tl = k.mirrored ? green : red, tr = k.mirrored ? red : green;
        const Color bl = k.mirrored ? mixed : blue, br = k.mirrored ? blue : mixed;
        EXPECT_TRUE(Near(p.At(110, 110), tl));
        EXPECT_TRUE(Near(p.At(110, 130), bl));
        if (k.clip) {
            EXPECT_TRUE(Near(p.At(130, 110), kBackground));
            EXPECT_TRUE(Near(p.At(130, 130), kBackground));
        } else {
            EXPECT_TRUE(Near(p.At(130, 110), tr));
            EXPECT_TRUE(Near(p.At(130, 130), br));
        }
        EXPECT_TRUE(Near(p.At(99, 120), kBackground));
        EXPECT_TRUE(Near(p.At(141, 120), kBackground));
    }
    Platform::renderer().DestroyTexture(tex);
}

// A render texture cleared every frame: whatever moved away must be gone from it, also
// when only the pixels drawn since the last clear are cleared again.
TEST_F(DrawMeshCacheTest, RenderTextureForgetsWhatMovedAway) {
    auto& r = Platform::renderer();
    const TextureId rt = r.CreateRenderTarget(64, 64);
    ASSERT_NE(rt, 0u);
    platform::View screen;
    screen.pixelWidth = kW;
    screen.pixelHeight = kH;
    const Color clear{0, 0, 0, 1}, red{1, 0, 0, 1};
    Pixels p;
    for (int frame = 0; frame < 6; ++frame) {
        // Pixels of the texture: a square in its left half on even frames, its right half on odd ones.
        DrawList inside;
        const float x = frame % 2 == 0 ? 4.0f : 36.0f;
        Fan(inside.Add(Space::Screen, 0, 0), {x + 12, 32}, 12, 8, 1);
        DrawList::Rect(inside.Add(Space::Screen, 0, 1), {x, 4, 24, 8}, red);
        platform::View view;
        view.pixelWidth = view.pixelHeight = 64;
        r.BeginFrame(kBackground);
        r.Draw(inside.Sorted(), view, rt, clear);
        DrawList shown;
        Command& cmd = shown.Add(Space::Screen, 0, 0);
        cmd.texture = rt;
        DrawList::Quad(cmd, {100, 100}, {164, 100}, {164, 164}, {100, 164}, Color::White());
        r.Draw(shown.Sorted(), screen, 0, std::nullopt);
        r.EndFrame();
        p = Grab();
        const int drawn = frame % 2 == 0 ? 110 : 150, gone = frame % 2 == 0 ? 150 : 110;
        EXPECT_TRUE(Near(p.At(drawn, 108), red)) << frame;
        EXPECT_TRUE(Near(p.At(gone, 108), clear)) << frame;
        EXPECT_TRUE(Near(p.At(gone, 132), clear)) << frame;
    }
    r.DestroyTexture(rt);
}
