// One real match seen in each language: its start, its last seconds, the revive offer after
// the player's death and the result screen, each checked for what it must show and saved.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>

#include "arena/fish/FishBehavior.h"
#include "arena/visuals/FishName.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizationSettings.h"
#include "game/flow/GameService.h"
#include "game/hud/UIEndlessBeginController.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIPlayerRanking.h"
#include "game/hud/UIRanking.h"
#include "game/match/GamePlayManager.h"
#include "meta/progression/GUI_ContentProgression.h"
#include "meta/results/EndGameV2.h"
#include "meta/tutorials/EndlessTutorial.h"
#include "support/BootFixture.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

namespace {

constexpr const char* kName = "Skewer";

class MatchScreens : public BootedGameTest, public ::testing::WithParamInterface<const char*> {
protected:
    MatchScreens() : BootedGameTest("matchscreens") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(InitOffscreenPlatform());
    }
    void TearDown() override {
        BootedGameTest::TearDown();
        engine::Platform::Shutdown();
        LocalizationSettings::SelectLocale("en");
    }
    // A returning player's game booted on a fixed seed, in the language the test runs in.
    bool BootInTheTestsLanguage() {
        ReturningPlayer();
        engine::Random::Global().Seed(7);
        return BootUntilStarted(5000) && LocalizationSettings::SelectLocale(GetParam());
    }
    // The names of the players met so far, the player's own and the bots' (a bot's name may be
    // Chinese in any language); the board still lists a fish after its death. A boss's name is
    // the game's own text and stays subject to the checks.
    std::set<std::string> names{kName};
    const std::set<std::string>& Names(GamePlayManager* gm) {
        if (gm)
            for (MatchFish* f : gm->RegisteredFish())
                if (!f->IsBoss()) names.insert(f->FishName());
        return names;
    }
    // Names on the board that run past their box into the points beside them.
    static std::string OverflowingRankingNames() {
        std::string found;
        if (auto* ranking = engine::GameObject::FindObjectOfType<UIRanking>())
            for (auto& row : ranking->listRanking) {
                engine::ui::Text* t = row ? row->UI_Name.Get() : nullptr;
                if (!t || !t->isActiveAndEnabled() || t->text.empty()) continue;
                const engine::Vector2 box = engine::ui::RectTransform::Of(t->gameObject())->size();
                if (t->Measure(t->ResolvedSize(box), 0).x > box.x + 1) found += t->text + "\n";
            }
        return found;
    }
    static int RankingRows() {
        auto* ranking = engine::GameObject::FindObjectOfType<UIRanking>();
        int rows = 0;
        if (ranking)
            for (auto& row : ranking->listRanking)
                if (row && row->gameObject()->activeInHierarchy()) ++rows;
        return rows;
    }
    // Runs frames undrawn until the predicate holds.
    bool SkipUntil(engine::Ref<GamePlayManager> gm, const std::function<bool()>& done, int limit) {
        auto& draw = engine::draw::DrawSystem::Instance();
        draw.drawEnabled = false;
        const bool ok = FramesUntil(
            [&] {
                Names(gm.Get());
                return done();
            },
            limit);
        draw.drawEnabled = true;
        Frames(2);
        return ok;
    }
};

}  // namespace

TEST_P(MatchScreens, TheStartTheLastSecondsTheReviveAndTheResult) {
    ASSERT_TRUE(BootInTheTestsLanguage());
    GameService::Instance()->PlayGame(kName, "sharky", "woodsword", "atlantic");
    ASSERT_TRUE(FramesUntil(
        [] {
            GamePlayManager* gm = GamePlayManager::Live();
            return gm && gm->CurState() == GameState::Playing;
        },
        2000));
    engine::Ref<GamePlayManager> gm(GamePlayManager::Live());
    auto* player = dynamic_cast<FishBehavior*>(gm->Player());
    ASSERT_NE(player, nullptr);
    // The player lives through the clock until the test ends its match.
    player->AddSkillEvent(SkillEnum::ImmortalForever, true);

    // The start: the player and the bots at sea, their names over them, the top five.
    Frames(180);
    EXPECT_GE(gm->RegisteredFish().size(), 7u) << "the player and six bots";
    EXPECT_TRUE(ShowsText(kName)) << "the player's name over its fish";
    EXPECT_EQ(RankingRows(), 5);
    auto* hud = engine::GameObject::FindObjectOfType<UIGamePlay>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->KillText->gameObject()->activeInHierarchy());
    EXPECT_TRUE(ShootScreen("match_early", Names(gm.Get())));

    // The last seconds: the clock runs out, the board still lists five.
    ASSERT_TRUE(SkipUntil(gm, [gm] { return !gm || gm->TimeGamePlay() < 12; }, 60 * 200));
    ASSERT_TRUE(gm);
    EXPECT_GT(gm->TimeGamePlay(), 0);
    EXPECT_EQ(RankingRows(), 5);
    EXPECT_EQ(OverflowingRankingNames(), "");
    // By now the idle player has swum to the map's edge, where the view stops at the map's
    // anchors: its fish is still on the screen, its name over it.
    {
        auto* cam = engine::draw::Camera::main();
        ASSERT_NE(cam, nullptr);
        const engine::Vector3 at = player->transform().position();
        const engine::Vector3 onScreen = cam->WorldToScreenPoint(at);
        const engine::Vector2 screen = engine::ui::Canvas::ScreenSize();
        EXPECT_GE(onScreen.x, 0.02f * screen.x) << "the fish at " << at.x << ", " << at.y;
        EXPECT_LE(onScreen.x, 0.98f * screen.x) << "the fish at " << at.x << ", " << at.y;
        EXPECT_GE(onScreen.y, 0.02f * screen.y) << "the fish at " << at.x << ", " << at.y;
        EXPECT_LE(onScreen.y, 0.98f * screen.y) << "the fish at " << at.x << ", " << at.y;
        FishName* tag = nullptr;
        for (FishName* n : engine::GameObject::FindObjectsOfType<FishName>())
            if (n->FishRenderer.Get() && n->FishRenderer.Get()->transform().IsChildOf(&player->transform())) tag = n;
        ASSERT_NE(tag, nullptr);
        const engine::Vector3 name = tag->transform().position();
        EXPECT_NEAR(name.x, at.x, 1.0f) << "the name stays over its fish";
        EXPECT_GT(name.y, at.y);
        EXPECT_LT(name.y, at.y + 4);
    }
    EXPECT_TRUE(ShootScreen("match_late", Names(gm.Get())));

    // The player's death: the revive offer counts down over the sea.
    gm->Lose(true);
    GUIManagerBase* gui = GUIManagerBase::instance();
    ASSERT_TRUE(FramesUntil([gui] { return gui->IsShowed(GUIName::GUI_ReviveHandler); }, 600));
    Frames(40);
    EXPECT_TRUE(ShowsText("5") || ShowsText("4")) << "the countdown";
    EXPECT_TRUE(ShootScreen("match_revive", Names(gm.Get())));

    // The result: the player's card and the ladder's, with Retry and Home.
    ASSERT_TRUE(FramesUntil([gui] { return gui->IsShowed(GUIName::GUI_EndGameV2Handler); }, 1200));
    auto* result = gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    ASSERT_NE(result, nullptr);
    GUI_ContentProgression* panel = result->ContentProgression.Get();
    ASSERT_TRUE(FramesUntil([panel, result] { return panel->isHeadAnimDone && result->isFinishAnimEndgame; }, 900));
    Frames(30);
    EXPECT_TRUE(result->retryTxt->gameObject()->activeInHierarchy());
    EXPECT_NE(result->retryTxt->text, "");
    EXPECT_TRUE(ShootScreen("match_result", names));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, MatchScreens, ::testing::Values("en", "cn"));

namespace {
// The screen box of a UI element.
engine::Rect BoxOf(const engine::GameObject* go) { return engine::ui::RectTransform::Of(go)->GetScreenRect(); }
bool Inside(const engine::Rect& in, const engine::Rect& out) {
    return in.x >= out.x - 1 && in.y >= out.y - 1 && in.x + in.width <= out.x + out.width + 1 &&
           in.y + in.height <= out.y + out.height + 1;
}
bool Apart(const engine::Rect& a, const engine::Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}
// How wide a text draws, in its element's units.
float DrawnWidth(const engine::ui::Text& t) {
    const engine::Vector2 box = engine::ui::RectTransform::Of(t.gameObject())->size();
    return t.Measure(t.ResolvedSize(box), 0).x;
}
}  // namespace

// The endless map's level card as a run starts: "LEVEL" from the language table and the
// level the player is about to play in two digits, whole on its card, nothing over it.
class EndlessLevelCard : public MatchScreens {};

TEST_P(EndlessLevelCard, ShowsTheLevelAboutToBePlayed) {
    ASSERT_TRUE(BootInTheTestsLanguage());
    EndlessTutorial::SetGamePlayCount(5);  // past the run's hints
    // A run in progress at its last level (the run's cap is ten levels): the card reads 10.
    UserData* user = UserDataService::Instance()->UserData();
    user->levelEndless = 9;
    user->isFinishEndless = false;
    user->isPlayingEndless = true;
    GameService::Instance()->PlayGame(kName, "sharky", "woodsword", "endless");
    auto* hud = static_cast<UIGamePlay*>(nullptr);
    ASSERT_TRUE(FramesUntil(
        [&hud] {
            hud = engine::GameObject::FindObjectOfType<UIGamePlay>();
            return hud && hud->EndlessBeginGo && hud->EndlessBeginGo->activeInHierarchy();
        },
        2400));
    Frames(30);  // the card's pop settles
    engine::GameObject* card = hud->EndlessBeginGo.Get();
    ASSERT_TRUE(card->activeInHierarchy());
    engine::ui::UISystem::Instance().UpdateLayout();
    auto* badge = card->GetComponent<UIEndlessBeginController>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->shownValue(), 10);
    engine::ui::Text* label = card->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
    engine::ui::Text* tens = badge->Imgx10.Get();
    engine::ui::Text* ones = badge->Imgx0.Get();
    ASSERT_TRUE(label && tens && ones);
    EXPECT_EQ(screen_texts::TableKey(*label), "ID_GUI_GAME_LEVEL");
    EXPECT_NE(label->text, "");
    EXPECT_TRUE(ShowsText(label->text)) << "the card's caption reads";
    EXPECT_EQ(tens->text, "1");
    EXPECT_EQ(ones->text, "0");
    EXPECT_GT(tens->color.a, 0.99f);
    EXPECT_GT(ones->color.a, 0.99f);
    EXPECT_TRUE(ShowsText("1") && ShowsText("0"));
    // Whole on its card, the caption within its box, the digits beside it, the card on screen.
    const engine::Rect cardBox = BoxOf(card);
    const engine::Vector2 screen = engine::ui::Canvas::ScreenSize();
    EXPECT_TRUE(Inside(cardBox, {0, 0, screen.x, screen.y}));
    for (engine::ui::Text* t : {label, tens, ones}) EXPECT_TRUE(Inside(BoxOf(t->gameObject()), cardBox)) << t->gameObject()->name();
    EXPECT_LE(DrawnWidth(*label), engine::ui::RectTransform::Of(label->gameObject())->size().x + 1) << label->text;
    EXPECT_TRUE(Apart(BoxOf(label->gameObject()), BoxOf(tens->gameObject())));
    EXPECT_TRUE(Apart(BoxOf(tens->gameObject()), BoxOf(ones->gameObject())));
    if (hud->BossAppear && hud->BossAppear->activeInHierarchy()) {
        EXPECT_TRUE(Apart(BoxOf(hud->BossAppear.Get()), cardBox)) << "the boss banner covers the card";
    }
    EXPECT_EQ(CoveringOrder(), std::numeric_limits<int>::min()) << "a screen covers the match";
    // The card sits under the player's fish and its shield, not over them.
    GamePlayManager* gm = GamePlayManager::Live();
    ASSERT_NE(gm, nullptr);
    auto* cam = engine::draw::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 fish = cam->WorldToScreenPoint(gm->Player()->gameObject()->transform().position());
    const float pixelsPerUnit = screen.y / (2 * cam->orthographicSize);
    EXPECT_GT(cardBox.y, fish.y + 1.8f * pixelsPerUnit) << "the card covers the player's fish";
    EXPECT_TRUE(ShootScreen("endless_level_card", Names(gm)));
}

INSTANTIATE_TEST_SUITE_P(FiveLanguages, EndlessLevelCard, ::testing::Values("en", "cn", "ja", "ko", "vi"));
