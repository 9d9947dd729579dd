// The player card of the match result as drawn offscreen after a real win: the fish and its
// blade stay on the card, and the kill count carries a drawn icon, not a plain disc.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/UISystem.h"
#include "framework/services/LocalizationSettings.h"
#include "game/MatchFixture.h"
#include "meta/progression/GUI_ContentProgression.h"
#include "meta/results/EndGameV2.h"

namespace {

// Plays one short win to its result screen, lets the animations settle, then judges the player
// card in two ways. Layout rectangles show whether the fish and blade stay within the card, and
// pixels read back from the renderer show what was drawn in the kill icon. The icon's rectangle
// also picks the pixels to sample, so layout has to be up to date before either check.
class ResultCardTest : public OffscreenResultTest {
};

// A missing object is recorded as a failure, yet the test goes on with an empty rectangle instead
// of a null dereference.
engine::Rect ScreenRectOf(engine::GameObject* root, const char* name) {
    engine::GameObject* go = engine::ui::TemplateRefs::FindByName(root, name);
    EXPECT_NE(go, nullptr) << name;
    return go ? engine::ui::RectTransform::Of(go)->GetScreenRect() : engine::Rect{};
}

// Shared edges count as inside: on a card from 100 to 300, a part at 250 with width 50 passes and
// one with width 51 fails.
bool Inside(const engine::Rect& in, const engine::Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
           in.y + in.height <= out.y + out.height;
}

}  // namespace

TEST_F(ResultCardTest, TheFishAndBladeStayOnTheCardAndTheKillsShowADrawnIcon) {
    ASSERT_TRUE(BootGame());
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    Player()->heads = 6;
    Player()->kills = 6;
    gm->SetTimeWin(0.5f);
    ASSERT_TRUE(UntilCleared(gm));
    auto* screen = GUIManagerBase::instance()->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    ASSERT_NE(screen, nullptr);
    GUI_ContentProgression* panel = screen->ContentProgression.Get();
    ASSERT_NE(panel, nullptr);
    // The head flight and the opening animation end separately, so both flags are needed before
    // positions hold still.
    ASSERT_TRUE(FramesUntil([panel, screen] { return panel->isHeadAnimDone && screen->isFinishAnimEndgame; }, 900));
    Frames(30);
    engine::ui::UISystem::Instance().UpdateLayout();
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    // Saved ahead of the checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(engine::Platform::SaveScreenshot(dir / "result_player_card_en.png"));

    engine::GameObject* root = panel->gameObject();
    const engine::Rect card = ScreenRectOf(root, "PlayerCard");
    engine::GameObject* clone = engine::ui::TemplateRefs::FindByName(root, "FishClone");
    ASSERT_NE(clone, nullptr);
    for (const char* part : {"Blade", "Body"}) {
        const engine::Rect r = ScreenRectOf(clone, part);
        EXPECT_TRUE(Inside(r, card)) << part << " [" << r.x << ", " << r.x + r.width << "] runs past the card ["
                                     << card.x << ", " << card.x + card.width << "]";
    }

    // The icon's middle shows both the light of its drawing and dark marks on it: a plain
    // disc is light all over.
    const engine::Rect icon = ScreenRectOf(root, "KillIcon");
    // Stops here on an empty or tiny rectangle, which would leave too few pixels to count.
    ASSERT_GT(icon.width, 8);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::Platform::renderer().ReadPixels(px, w, h));
    int light = 0, dark = 0;
    for (int y = static_cast<int>(icon.y + icon.height / 4); y < static_cast<int>(icon.y + icon.height * 3 / 4); ++y)
        for (int x = static_cast<int>(icon.x + icon.width / 4); x < static_cast<int>(icon.x + icon.width * 3 / 4);
             ++x) {
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            // Four bytes per pixel, row after row: with w = 100, pixel (3, 2) starts at byte 812.
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            const int sum = px[i] + px[i + 1] + px[i + 2];
            // The sum runs from 0 to 765; values from 250 to 600 count as neither light nor dark.
            if (sum > 600) ++light;
            if (sum < 250) ++dark;
        }
    EXPECT_GT(light, 20) << "the icon is drawn";
    EXPECT_GT(dark, 6) << "the icon is more than a plain disc";
}
