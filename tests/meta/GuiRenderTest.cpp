// Draws the loading screen with the message popup over it offscreen, in each language,
// and saves the frames as PNG files under the build folder.
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "meta/GuiBoot.h"
#include "meta/popups/Loading.h"
#include "meta/popups/MessagePopup.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Pixels are stored row by row with four bytes each, w * h * 4 bytes in all, which is the layout
// Differing relies on.
struct Shot {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
};

Shot Grab() {
    Shot f;
    // A function that returns a value cannot use ASSERT, so a failed read is recorded and the shot
    // is returned as it is.
    EXPECT_TRUE(Platform::renderer().ReadPixels(f.px, f.w, f.h));
    return f;
}

// Pixels inside the box (top-left origin) whose colour differs clearly between frames.
int Differing(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
    // Empty or unequal frames count as 0 differences. Callers ask for more than some number, so
    // such frames fail the test instead of being read out of bounds.
    if (a.w != b.w || a.h != b.h || a.px.empty()) return 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // In a frame 1280 wide, pixel (360, 290) starts at (290 * 1280 + 360) * 4 = 1486240.
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(a.w) + static_cast<size_t>(x)) * 4;
            int d = 0;
            // Takes the largest gap among the first three channels and ignores the fourth. (200,
            // 100, 50) against (170, 150, 50) gives gaps of 30, 50 and 0, so d is 50 and the pixel
            // counts; a gap of exactly 40 would not.
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a.px[i + c]) - int(b.px[i + c])));
            if (d > 40) ++n;
        }
    return n;
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: "言語" is six
// bytes and gives 2.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Characters no font has: what missing glyphs look like.
std::string Tofu(size_t count) {
    std::string s;
    // Each round adds one three-byte character from the private use area, so CodePoints(Tofu(n))
    // is n again.
    for (size_t i = 0; i < count; ++i) s += "\xEE\x80\x80";  // U+E000
    return s;
}

class GuiRenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlatformConfig c;
        c.mode = PlatformMode::Offscreen;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(Platform::Init(c));
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        GUIScreens::ClearRegistrations();
    }
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        Platform::Shutdown();
    }
};
}  // namespace

TEST_F(GuiRenderTest, LoadingScreenWithMessagePopupInEveryLanguage) {
    RegisterMetaScreens();
    GUIManagerBase* mgr = GUIScreens::Build();
    Loading::Data loading;
    // The progress is constant, so each language is compared at the same loading state.
    loading.GetProgress = [] { return 0.65f; };
    mgr->ShowGUI(GUIName::GUI_LoadingHandler, {loading});
    MessagePopup::Data message;
    message.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
    message.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
    message.OnCloseAction = [] {};
    mgr->ShowGUI(GUIName::GUI_MessagePopupHandler, {message});

    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    // The popup's message body and title ribbon at 1280x720.
    const int bx0 = 360, by0 = 290, bx1 = 920, by1 = 450;
    // This box encloses the one above and serves the comparison between languages, where the title
    // counts as well as the body.
    const int px0 = 290, py0 = 130, px1 = 990, py1 = 600;

    std::map<std::string, Shot> frames;
    for (std::string lang : {"CN", "EN", "JA", "KO", "VI"}) {
        std::string id = lang;
        // Locale ids are lower case while Text::language holds the upper-case form. The cast to
        // unsigned char is there because tolower is undefined for negative char values.
        for (char& ch : id) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        ASSERT_TRUE(LocalizationSettings::SelectLocale(id)) << lang;
        Frames(30);
        auto* popup = mgr->GetGUI<MessagePopup>(GUIName::GUI_MessagePopupHandler);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Message->language, lang);
        EXPECT_NE(popup->Message->text, "ID_GUI_COMMON_NOAD_MESSAGE");
        auto file = dir / ("gui_loading_message_" + lang + ".png");
        ASSERT_TRUE(Platform::SaveScreenshot(file)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
        frames[lang] = Grab();

        // The same box with glyphs no font has: real glyphs must look different.
        std::string shown = popup->Message->text;
        // The replacement has as many characters as the real message, so the frames should differ
        // by the shape of the glyphs and not by the length of the text.
        popup->Message->SetText(Tofu(CodePoints(shown)));
        Frames(1);
        Shot tofu = Grab();
        EXPECT_GT(Differing(frames[lang], tofu, bx0, by0, bx1, by1), 300) << lang << " text looks like missing glyphs";
        // Puts the real message back, so the next language does not begin with the placeholder
        // glyphs.
        popup->Message->SetText(shown);
    }
    const std::vector<std::string> langs = {"CN", "EN", "JA", "KO", "VI"};
    // j starts after i, so each pair is compared once: five languages make ten pairs.
    for (size_t i = 0; i < langs.size(); ++i)
        for (size_t j = i + 1; j < langs.size(); ++j)
            EXPECT_GT(Differing(frames[langs[i]], frames[langs[j]], px0, py0, px1, py1), 300)
                << langs[i] << " and " << langs[j] << " look the same";
}

TEST_F(GuiRenderTest, BootOpensTheLoadingScreen) {
    GuiBoot();
    GUIManagerBase* mgr = GUIManagerBase::instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_NE(GameObject::Find("GUIRoot"), nullptr);
    Frames(240);
    EXPECT_TRUE(mgr->IsShowed(GUIName::GUI_LoadingHandler));
    auto* loading = mgr->GetGUI<Loading>(GUIName::GUI_LoadingHandler);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->percentText->text, "100%");
    EXPECT_TRUE(Platform::SaveScreenshot(std::filesystem::path(SKEWERSEA_BINARY_DIR) / "test-output" / "gui_boot.png"));
}

TEST_F(GuiRenderTest, AScreenWithoutItsOwnViewShowsTheDefaultPanel) {
    // RegisterMetaScreens is left out on purpose: SetUp cleared the registrations, so the shop has
    // no view of its own here.
    GUIManagerBase* mgr = GUIScreens::Build();
    mgr->ShowGUI(GUIName::GUI_ShopHandler);
    Frames(20);
    ASSERT_TRUE(mgr->IsShowed(GUIName::GUI_ShopHandler));
    auto file = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "test-output" / "gui_default_view.png";
    ASSERT_TRUE(Platform::SaveScreenshot(file));
    Shot shown = Grab();
    mgr->HideGUI(GUIName::GUI_ShopHandler);
    Frames(2);
    Shot hidden = Grab();
    // The box is 600 by 400, or 240000 pixels, so over a fifth of it must change when the panel is
    // hidden.
    EXPECT_GT(Differing(shown, hidden, 340, 160, 940, 560), 50000);
}
