#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/draw/DrawSystem.h"

using namespace engine;
using namespace engine::draw;

namespace {
// Ink of a text drawn white on black in a 320x80 box, as a bit mask.
struct Ink {
    std::vector<bool> mask;
    int count = 0;
};
}  // namespace

class DrawTextTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Use(PlatformMode::Offscreen, 400, 200);
    }
    Ink Render(const std::string& text, const std::string& language, const char* png) {
        auto& ds = DrawSystem::Instance();
        int id = ds.AddScreenLayer([&](DrawList& l) {
            TextRun run;
            run.utf8 = text;
            run.size = 48;
            run.language = language;
            run.box = {40, 60, 320, 80};
            l.Add(Space::Screen, 0, 0).text = run;
        });
        Frame();
        ds.RemoveScreenLayer(id);
        EXPECT_TRUE(Platform::SaveScreenshot(OutputDir() / png));
        auto f = Grab();
        Ink ink;
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) {
                bool on = f.At(x, y).r > 0.5f;
                bool inside = x >= 40 && x < 360 && y >= 60 && y < 140;
                if (on && !inside) ADD_FAILURE() << "ink outside the box at " << x << "," << y;
                ink.mask.push_back(on);
                ink.count += on;
            }
        return ink;
    }
};

TEST_F(DrawTextTest, CjkTextHasRealGlyphsNotBoxes) {
    // Two private-use characters: no font has them, so they come out as the missing-glyph box.
    Ink tofu2 = Render("\xF3\xB0\x80\x80\xF3\xB0\x80\x81", "CN", "text_tofu.png");
    Ink tofu3 = Render("\xF3\xB0\x80\x80\xF3\xB0\x80\x81\xF3\xB0\x80\x82", "JA", "text_tofu3.png");
    struct Case {
        const char* text;
        const char* language;
        const char* png;
        const Ink* tofu;
    };
    std::vector<Case> cases = {{"中文", "CN", "text_cn.png", &tofu2},
                               {"日本語", "JA", "text_ja.png", &tofu3},
                               {"한국어", "KO", "text_ko.png", &tofu3}};
    std::vector<Ink> inks;
    for (auto& c : cases) {
        Ink ink = Render(c.text, c.language, c.png);
        EXPECT_GT(ink.count, 300) << c.text;
        EXPECT_NE(ink.mask, c.tofu->mask) << c.text << " drew missing-glyph boxes";
        inks.push_back(std::move(ink));
    }
    EXPECT_NE(inks[0].mask, inks[1].mask);
    EXPECT_NE(inks[1].mask, inks[2].mask);
    EXPECT_NE(inks[0].mask, inks[2].mask);
}

TEST_F(DrawTextTest, LatinAndVietnameseDraw) {
    Ink en = Render("Hello", "EN", "text_en.png");
    Ink vi = Render("Tiếng Việt", "VI", "text_vi.png");
    EXPECT_GT(en.count, 200);
    EXPECT_GT(vi.count, 200);
    EXPECT_NE(en.mask, vi.mask);
}

TEST_F(DrawTextTest, MeasuresWithTheRealFonts) {
    const TextMeasurer& m = DrawSystem::Instance().textMeasurer();
    TextRun run;
    run.size = 32;
    run.utf8 = "中文";
    run.language = "CN";
    Vector2 cjk = m.Measure(run);
    EXPECT_NEAR(cjk.x, 64, 6);  // full-width glyphs
    EXPECT_GE(cjk.y, 32);
    run.utf8 = "iiii";
    run.language = "EN";
    Vector2 narrow = m.Measure(run);
    run.utf8 = "WWWW";
    Vector2 wide = m.Measure(run);
    EXPECT_LT(narrow.x * 2, wide.x);
    // Wrapping inside a box makes more lines.
    run.utf8 = "one two three four five six seven";
    Vector2 line = m.Measure(run);
    run.wrap = true;
    run.box = {0, 0, 150, 0};
    Vector2 wrapped = m.Measure(run);
    EXPECT_LE(wrapped.x, 150);
    EXPECT_GT(wrapped.y, line.y * 2);
}

// A score that changes every frame makes a new text texture every frame: the cache keeps
// its bounds (256 textures, 8 MB), small texts reach the first, large ones the second,
// and this frame's text is still drawn.
TEST_F(DrawTextTest, TextTexturesStayWithinTheirBounds) {
    struct Case {
        const char* name;
        float size;
        bool wrap;
    };
    for (const Case& c : {Case{"small", 20, false}, Case{"large", 110, true}}) {
        SCOPED_TRACE(c.name);
        auto& ds = DrawSystem::Instance();
        int frame = 0;
        int id = ds.AddScreenLayer([&](DrawList& l) {
            TextRun run;
            run.utf8 = "Score " + std::to_string(100000 + frame) + " and more words to wrap";
            run.size = c.size;
            run.box = {0, 0, 400, 200};
            run.wrap = c.wrap;
            l.Add(Space::Screen, 0, 0).text = run;
        });
        size_t most = 0, mostBytes = 0;
        for (; frame < 600; ++frame) {
            Frame();
            most = std::max(most, Platform::renderer().Caches().texts);
            mostBytes = std::max(mostBytes, Platform::renderer().Caches().textBytes);
        }
        ds.RemoveScreenLayer(id);
        EXPECT_GT(most, 8u);  // kept across frames at all
        EXPECT_LE(most, 256u);
        EXPECT_LE(mostBytes, size_t{8} << 20);
        EXPECT_TRUE(most == 256u || mostBytes > (size_t{7} << 20)) << most << " textures, " << mostBytes << " bytes";
        auto f = Grab();
        int ink = 0;
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) ink += f.At(x, y).r > 0.5f;
        EXPECT_GT(ink, 100);
    }
}

// A text whose size is tweened passes through a new pixel size every frame: one font per
// face serves them all.
TEST_F(DrawTextTest, FontsOfPassingSizesAreClosed) {
    auto& ds = DrawSystem::Instance();
    float size = 8;
    int id = ds.AddScreenLayer([&](DrawList& l) {
        for (const char* language : {"EN", "JA"}) {
            TextRun run;
            run.utf8 = "Go!";
            run.size = size;
            run.language = language;
            run.box = {0, 0, 400, 200};
            l.Add(Space::Screen, 0, 0).text = run;
        }
    });
    size_t most = 0;
    for (; size < 160; size += 1) {
        Frame();
        most = std::max(most, Platform::renderer().Caches().fonts);
    }
    // One font for each face drawn (Latin, and Japanese or its Latin fallback), whatever
    // sizes the texts pass through.
    EXPECT_GE(most, 1u);
    EXPECT_LE(most, 2u);
    ds.RemoveScreenLayer(id);
    auto f = Grab();
    int ink = 0;
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) ink += f.At(x, y).r > 0.5f;
    EXPECT_GT(ink, 500);
}

// A face's font set from size to size draws each size as a font opened at it would: the
// same pixels at 40 px first, and at 40 px after 20 and 90 px (outlined too).
TEST_F(DrawTextTest, AFontSetToAnotherSizeDrawsAsIfOpenedAtIt) {
    auto draw = [](const std::vector<float>& sizes) {
        auto& ds = DrawSystem::Instance();
        std::vector<uint8_t> last;
        for (float size : sizes) {
            int id = ds.AddScreenLayer([&](DrawList& l) {
                TextRun run;
                run.utf8 = "Wavy 1250, fin";
                run.size = size;
                run.outline = Color{0, 0, 0.5f, 1};
                run.box = {10, 10, 380, 180};
                l.Add(Space::Screen, 0, 0).text = run;
            });
            Frame();
            ds.RemoveScreenLayer(id);
            std::vector<uint8_t> px;
            int w = 0, h = 0;
            EXPECT_TRUE(Platform::renderer().ReadPixels(px, w, h));
            last = px;
        }
        return last;
    };
    const std::vector<uint8_t> first = draw({40});
    Platform::Shutdown();
    Use(PlatformMode::Offscreen, 400, 200);
    const std::vector<uint8_t> after = draw({20, 90, 40});
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == after);
    int ink = 0;
    for (size_t i = 0; i < first.size(); i += 4) ink += first[i] > 128;
    EXPECT_GT(ink, 200);
}
