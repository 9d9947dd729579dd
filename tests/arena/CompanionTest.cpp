// Companion fish: joining a fish raises its bonus skill one level, the formation by place,
// following, and the killer taking the victim's companions up to the cap.
#include "FishFixture.h"
#include "ModePools.h"
#include "arena/companions/MinifishBehavior.h"

using engine::Vector2;

namespace {
class CompanionTest : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        DeclareCompanionPools(Configs().FishAssetsConfig);
    }
    // Takes a companion from the pool named after its id, such as "minirobot_Asset". It belongs to
    // no fish until Init is called; a missing object comes back as null.
    static MinifishBehavior* Companion(const std::string& id) {
        engine::GameObject* go = engine::PoolManager::Instance().Get(id + "_Asset");
        return go ? go->GetComponent<MinifishBehavior>() : nullptr;
    }
    // Dereferences the lookup straight away, so the id must be in the catalogue.
    static const MiniFishData& Record(const std::string& id) {
        return *Configs().FishDataConfig.GetMiniFishById(id);
    }
    static int Count(const std::vector<SkillEnum>& skills, SkillEnum s) {
        return static_cast<int>(std::count(skills.begin(), skills.end(), s));
    }
};
}  // namespace

TEST_F(CompanionTest, JoiningRaisesTheCompanionSkillOneLevelUpToItsLast) {
    const auto& levels = Record("minirobot").ListBonusSkills;
    ASSERT_EQ(levels.size(), 3u);
    struct Case {
        std::vector<SkillEnum> before;
        std::vector<SkillEnum> after;
    };
    // Each pair is the skill list before and after one companion joins. A level replaces the one
    // below it, so the list grows only when the kind is new; the last case shows that an unrelated
    // skill stays in front.
    const Case cases[] = {
        {{}, {levels[0]}},                                   // first of its kind: level 1
        {{levels[0]}, {levels[1]}},                          // second: level 2 only
        {{levels[1]}, {levels[2]}},                          // third: level 3
        {{levels[2]}, {levels[2]}},                          // already at the last level: kept
        {{SkillEnum::ImmortalForever}, {SkillEnum::ImmortalForever, levels[0]}},
    };
    for (const Case& c : cases) {
        BotController* fish = MakeBot("100", {0, 0});
        // Overwrites the skills the fish was made with, so that the comparison sees only those of
        // the case.
        fish->Data.FishData.Skills = c.before;
        MinifishBehavior* mini = Companion("minirobot");
        ASSERT_TRUE(mini);
        mini->Init(fish, "minirobot");
        EXPECT_EQ(fish->Data.FishData.Skills, c.after);
        EXPECT_EQ(mini->Parent(), fish) << "the companion follows in every case";
        EXPECT_EQ(fish->ListMiniFish.size(), 1u);
        // The companion goes back to its pool before its fish is destroyed, and a frame passes
        // before the next case makes another fish with id 100.
        fish->RecycleMiniFish(mini);
        engine::Destroy(fish->gameObject());
        Frame();
    }
}

TEST_F(CompanionTest, FormationRowsOfThreeFollowMoreLazily) {
    BotController* fish = MakeBot("100", {0, 0});
    struct Slot {
        float angle, smooth;
    };
    // The angle repeats every three places, and each full row adds 0.3 to the smoothing time.
    // Place 4 is the middle of the second row: 0.7 + 0.3 = 1.0. Place 6 starts the third row: 0.5
    // + 0.6 = 1.1.
    const Slot slots[] = {{-60, 0.5f}, {0, 0.7f}, {60, 0.5f}, {-60, 0.8f}, {0, 1.0f}, {60, 0.8f}, {-60, 1.1f}};
    for (int i = 0; i < 7; ++i) {
        MinifishBehavior* mini = Companion(i % 2 ? "miniflash" : "minisnow");
        ASSERT_TRUE(mini);
        // Keeps the id a companion already carries and falls back to the id of its pool when it
        // has none.
        mini->Init(fish, mini->MiniFishID().empty() ? (i % 2 ? "miniflash" : "minisnow") : mini->MiniFishID());
        EXPECT_EQ(mini->index, i);
        EXPECT_FLOAT_EQ(mini->offsetAngle, slots[i].angle) << i;
        EXPECT_NEAR(mini->smoothTime, slots[i].smooth, 1e-5f) << i;
    }
}

TEST_F(CompanionTest, CompanionsSwimBehindTheirFish) {
    BotController* fish = MakeBot("100", {0, 0});
    fish->Data.ListMiniFishId = std::vector<std::string>{"minirobot", "miniflash", "unknown"};
    fish->InitMiniFish();
    ASSERT_EQ(fish->ListMiniFish.size(), 2u) << "an id without a pool is skipped";
    for (const auto& ref : fish->ListMiniFish) {
        ASSERT_TRUE(ref);
        EXPECT_TRUE(ref->gameObject()->activeSelf());
        EXPECT_LE(Vector2::Distance(ref->transform().position(), Vector2{0, 0}), 2.01f);
    }
    fish->CurDirection = {1, 0};
    for (int i = 0; i < 120; ++i) {
        fish->TeleportFishToPos({0, 0});  // the fish holds still; its companions settle
        Frame();
    }
    for (const auto& ref : fish->ListMiniFish) {
        // The offset from the fish, measured along its heading. With heading (1, 0) a companion at
        // (-1.5, 1) gives -1.5, which is behind, at a distance of about 1.8. The limit of 1 allows
        // a small lead.
        Vector2 rel = Vector2(ref->transform().position()) - Vector2(fish->transform().position());
        EXPECT_LT(Vector2::Dot(rel, fish->CurDirection.Normalized()), 1.0f) << "behind its fish";
        EXPECT_LT(rel.Magnitude(), 4.5f) << "close to its fish";
    }
}

TEST_F(CompanionTest, TheKillerTakesTheVictimsCompanionsUpToTheCap) {
    const int limit = FishBehavior::LimitMiniFish();
    ASSERT_EQ(limit, 12);
    struct Case {
        int killerHas, victimHas, killerAfter, recycled;
    };
    // The cap is 12. A killer with 10 has room for 2 of the victim's 3, so 1 is recycled; a full
    // killer takes none and both go back.
    for (const Case& c : {Case{0, 3, 3, 0}, Case{10, 3, 12, 1}, Case{12, 2, 12, 2}, Case{4, 0, 4, 0}}) {
        BotController* killer = MakeBot("100", {0, 0});
        BotController* victim = MakeBot("101", {5, 0});
        // The killer's own companions are of another kind, so the skill check below sees only what
        // the victim's brought.
        for (int i = 0; i < c.killerHas; ++i) Companion("minirobot")->Init(killer, "minirobot");
        // Keeps its own pointers because the victim's list is empty after the kill.
        std::vector<MinifishBehavior*> victims;
        for (int i = 0; i < c.victimHas; ++i) {
            victims.push_back(Companion("mininija"));
            victims.back()->Init(victim, "mininija");
        }
        killer->UpdateKill(victim);
        EXPECT_EQ(static_cast<int>(killer->ListMiniFish.size()), c.killerAfter);
        EXPECT_TRUE(victim->ListMiniFish.empty());
        int recycled = 0;
        for (MinifishBehavior* m : victims) {
            bool followsKiller = m->Parent() == killer;
            // There are just two outcomes: a companion follows the killer and is active, or it is
            // recycled and inactive.
            EXPECT_EQ(m->gameObject()->activeSelf(), followsKiller);
            if (!followsKiller) ++recycled;
        }
        EXPECT_EQ(recycled, c.recycled) << c.killerHas << "+" << c.victimHas;
        if (c.victimHas > 0 && c.killerAfter > c.killerHas) {
            const auto& levels = Record("mininija").ListBonusSkills;
            // Several companions of one kind raise a single skill, so the three levels together
            // must count 1, however many were taken.
            EXPECT_EQ(Count(killer->Data.FishData.Skills, levels[0]) + Count(killer->Data.FishData.Skills, levels[1]) +
                          Count(killer->Data.FishData.Skills, levels[2]),
                      1)
                << "the skill of the kind, at one level";
        }
        // Both fish return their companions as well, so the next case starts from empty lists.
        killer->ReturnToPool();
        victim->ReturnToPool();
        Frame();
    }
}

// No kill is involved here: the return alone must switch the companion off, clear its parent and
// empty the list, or the fish would leave its pool again with old followers.
TEST_F(CompanionTest, AFishBackInItsPoolTakesItsCompanionsAlong) {
    BotController* fish = MakeBot("100", {0, 0});
    MinifishBehavior* mini = Companion("minisnow");
    mini->Init(fish, "minisnow");
    fish->ReturnToPool();
    EXPECT_FALSE(mini->gameObject()->activeSelf());
    EXPECT_FALSE(mini->Parent());
    EXPECT_TRUE(fish->ListMiniFish.empty());
}
