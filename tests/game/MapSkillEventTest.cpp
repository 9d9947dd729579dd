// The skill-event map's display: the template binds, the bars' countdown, the announcement.
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/MapSkillEventManager.h"
#include "game/match/UIMapSkillEvent.h"
#include "support/EngineFixture.h"

namespace {
// Drives the event display frame by frame and reads which objects are active and how full the bars
// are. Each display test creates the UI, calls Init, which leaves the time panel hidden, and then
// shows an event. The last test needs no display and checks only which skill each event kind
// gives.
class MapSkillEventDisplay : public EngineTest {};
}  // namespace

TEST_F(MapSkillEventDisplay, WarningBarStaysFullForASecondThenEmpties) {
    UIMapSkillEvent* ui = UIMapSkillEvent::Create(nullptr);
    ASSERT_TRUE(ui);
    ui->Init();
    EXPECT_FALSE(ui->TimeCount->activeSelf());
    ui->ShowEventSkill(MapSkillEventEnum::SnowFall, 2);
    EXPECT_TRUE(ui->TimeCount->activeSelf());
    EXPECT_EQ(ui->EventNameText->text, "冰雪降临");
    engine::ui::Slider* bar = ui->StartEventSlider.Get();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    Frames(54);  // 0.9 s
    EXPECT_FLOAT_EQ(bar->value(), 1);
    // 114 frames in all. The bar empties over the last of the two seconds, so at 1.9 s about 0.1
    // is left.
    Frames(60);  // 1.9 s
    EXPECT_LT(bar->value(), 0.15f);
    Frames(10);
    EXPECT_FLOAT_EQ(bar->value(), 0);

    ui->ShowEventTimeCount(MapSkillEventEnum::SnowFall, 13);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the warning bar gave way to the duration bar";
    EXPECT_TRUE(ui->TimeEventSlider->gameObject()->activeSelf());
    // Both bars sit under TimeCount, so hiding the count closes the whole panel.
    ui->HideEventTimeCount();
    EXPECT_FALSE(ui->TimeCount->activeSelf());
}

TEST_F(MapSkillEventDisplay, AnnouncementShowsTheKindsEffectForThreeSeconds) {
    UIMapSkillEvent* ui = UIMapSkillEvent::Create(nullptr);
    ASSERT_TRUE(ui);
    ui->Init();
    ui->ShowEventSkill(MapSkillEventEnum::DeadlyShadow, 2);
    engine::GameObject* shown = nullptr;
    // The effects are searched by state, not by index, so their order in the list does not matter.
    for (auto& e : ui->SkillEffects)
        if (e->activeSelf()) shown = e.Get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name(), "DeadlyShadow");
    // 185 frames are 3.08 s, just past the three seconds.
    Frames(185);
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(MapSkillEventDisplay, EventKindsGiveTheirRushSkills) {
    struct Case {
        MapSkillEventEnum kind;
        std::optional<SkillEnum> skill;
    };
    // Kinds that give no skill answer nullopt, so callers must check before using the result.
    const Case cases[] = {{MapSkillEventEnum::DeadlyShadow, SkillEnum::RushSpawnDart},
                          {MapSkillEventEnum::SnowFall, SkillEnum::RushSpawnChillyWave},
                          {MapSkillEventEnum::LongTusk, SkillEnum::RushIncreaseBladeSize},
                          {MapSkillEventEnum::UnlimitedRush, SkillEnum::NoStaminaComsume},
                          {MapSkillEventEnum::TheWanted, std::nullopt},
                          {MapSkillEventEnum::FishHunting, std::nullopt},
                          {MapSkillEventEnum::BossKiller, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(MapSkillEventManager::EventSkill(c.kind), c.skill) << MapSkillEventName(c.kind);
}
