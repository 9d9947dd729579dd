// The fish looks: parts from pools and from the art records, heading and mirroring, shields,
// blades and their heads, crowns, name tags, bones, trails; a gallery of every fish is
// drawn offscreen and saved.
#include <filesystem>
#include <string>

#include "arena/bots/BotController.h"
#include "arena/visuals/Blade.h"
#include "arena/visuals/CheckActiveGlowBlade.h"
#include "arena/visuals/FishAnimator.h"
#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "arena/visuals/FishBone.h"
#include "arena/visuals/FishCrown.h"
#include "arena/visuals/FishName.h"
#include "arena/visuals/FishRenderer.h"
#include "arena/visuals/FishTrail.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SortingLayers.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/platform/Platform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The renderer is tested here without the match: fish are bare objects with a FishRenderer, and a
// test declares the pools it wants. Leaving a pool out is how the fallbacks are reached.
class FishLookTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* services = GameObject::Create("GameServices");
        engine::DontDestroyOnLoad(services);
        services->AddComponent<GameConfigManager>();
        FishArt::DeclarePools(4, 2, 2);
    }
    void TearDown() override {
        // The pool manager outlives a test, so its pools are dropped before the engine objects are
        // taken down.
        engine::PoolManager::Instance().RemoveAll();
        EngineTest::TearDown();
    }
    static const FishAssetsConfig& Art() { return GameConfigManager::Instance()->FishAssetsConfig; }
    // The pools of one fish, one blade and one trail, made from their art records.
    static void DeclareFor(const FishAsset& fish, const BladeAsset& blade, const std::string& trail = "bubbles",
                           bool boss = false) {
        auto& pm = engine::PoolManager::Instance();
        // The builders capture by value. Although fish is a reference, the capture copies the
        // whole record, so a builder can still run after this call has returned.
        std::string body = fish.Body, head = fish.Head;
        pm.InitPool({fish.Id + "Body", [=] { return FishArt::BuildPart(boss ? "BossBody" : "Body", fish.Id + "Body", body, 0); }, 1, true, "single"});
        pm.InitPool({fish.Id + "Head", [=] { return FishArt::BuildPart("Head", fish.Id + "Head", head, 0); }, 2, true, "single"});
        // Pool names follow the blade id and level, such as woodsword_2. The renderer looks parts
        // up by these names, so a change here would send it to its fallbacks.
        for (int lv = 1; lv <= 3; ++lv) {
            std::string art = *blade.GetSpriteByLevel(lv), name = blade.Id + "_" + std::to_string(lv);
            pm.InitPool({name, [=] { return FishArt::BuildPart("Blade", name, art, lv); }, 1, true, "single"});
        }
        // A trail id that is not in the catalogue gets no pool.
        if (const TrailAsset* t = Art().FindTrailAssetById(trail)) {
            std::string art = t->Trail, name = t->Id + "Trail";
            pm.InitPool({name, [=] { return FishArt::BuildPart("Trail", name, art, 0); }, 1, true, "single"});
        }
    }
    static FishRenderer* MakeFish(const std::string& fishId, const std::string& bladeId, int level, bool boss = false,
                                  Vector3 at = {}, const std::string& country = "VN") {
        auto* go = GameObject::Create("fish " + fishId);
        go->transform().SetPosition(at);
        auto* r = FishRenderer::Create(go, true);
        // The trail is fixed to bubbles, the default of DeclareFor. A test that needs another
        // trail calls Init itself.
        r->Init(nullptr, "Player " + fishId, fishId, bladeId, level, boss, country, "bubbles");
        return r;
    }
};

}  // namespace

TEST_F(FishLookTest, TheRendererBuildsEveryPartFromItsPool) {
    DeclareFor(Art().FishAssets[0], Art().BladeAssets[0]);
    FishRenderer* r = MakeFish(Art().FishAssets[0].Id, Art().BladeAssets[0].Id, 2);
    ASSERT_TRUE(r->fishBody);
    ASSERT_TRUE(r->GetBlade());
    ASSERT_TRUE(r->trail);
    ASSERT_TRUE(r->UserName);
    EXPECT_EQ(r->GetBlade()->bladeLevel, 2);
    // Five heads fit on a level 2 blade, which agrees with the sixth further kill bringing level
    // 3.
    EXPECT_EQ(r->GetBlade()->bladeMaxHead, 5);
    EXPECT_EQ(r->fishBody->curState, FishState::Move);
    EXPECT_TRUE(r->fishBody->gameObject()->CompareTag("FishBody"));
    // The blade hangs on the body's blade anchor, the trail on its trail anchor.
    EXPECT_EQ(r->GetBlade()->transform().parent(), r->fishBody->GetBladeParent());
    EXPECT_EQ(r->trail->transform().parent(), r->fishBody->GetTrailParent());
    // The name is made from the art id, so this line expects the first fish in the catalogue to be
    // sharky. At 13 characters it is short enough not to be cut.
    EXPECT_EQ(r->UserName->NameText->text, "Player sharky");
    // Returning hands every part back and empties the renderer.
    r->ReturnToPool();
    EXPECT_FALSE(r->fishBody);
    EXPECT_FALSE(r->GetBlade());
    EXPECT_FALSE(r->UserName);
    // Comparing available with total in all pools catches a part that was taken and not handed
    // back, whichever pool it came from.
    auto pools = engine::PoolManager::Instance().List();
    for (const auto& p : pools) EXPECT_EQ(p.available, p.total) << p.name;
}

TEST_F(FishLookTest, ABladeTouchingAnotherFishsBodyReachesTheRenderersCallback) {
    DeclareFor(Art().FishAssets[0], Art().BladeAssets[0]);
    std::vector<engine::Collider2D*> hits;
    auto make = [&](Vector3 at, float heading) {
        auto* go = GameObject::Create("fish");
        go->transform().SetPosition(at);
        // Each fish has its own rigid body, which its blade and body colliders attach to. That
        // lets physics treat the two fish as separate bodies and report contacts between them.
        go->AddComponent<engine::Rigidbody2D>();
        auto* r = FishRenderer::Create(go, false);
        // Set before Init creates the blade, so the callback is in place for the first contact.
        // Both fish write to the same list.
        r->OnBladeCollider2D = [&hits](engine::Collider2D* other) { hits.push_back(other); };
        r->Init(nullptr, "f", Art().FishAssets[0].Id, Art().BladeAssets[0].Id, 1, false, "", "bubbles");
        r->SetAngle(heading);
        // A step of 360 is more than the longest turn of 180, so one call brings the fish all the
        // way to its heading.
        r->TurnToward(360);
        return r;
    };
    FishRenderer* a = make({0, 0, 0}, 270);  // heading right, blade reaching to x of about 3.5
    // At 90 this fish faces left, towards the first one. Its body at x = 4.5 lies close to the
    // reach of the other's blade.
    FishRenderer* b = make({4.5f, 0, 0}, 90);
    Frames(3);
    bool bodyHit = false;
    // The list can hold contacts of either fish, so the test looks for the second fish's body in
    // particular.
    for (auto* c : hits) bodyHit |= c->gameObject() == b->fishBody->gameObject();
    EXPECT_TRUE(bodyHit) << "the blade is a trigger of the moving fish, the body a collider of the other";
    EXPECT_TRUE(a->GetBlade()->Poly2D->attachedRigidbody());
}

TEST_F(FishLookTest, ABodyChangeKeepsTheFishsOwnTrailBladeAndCrown) {
    // Both trails get a pool, so a renderer that picked the wrong one would find it and the name
    // check below would show it.
    DeclareFor(Art().FishAssets[0], Art().BladeAssets[0], "spark");
    DeclareFor(Art().FishAssets[2], Art().BladeAssets[0], "bubbles");
    auto* go = GameObject::Create("fish");
    auto* r = FishRenderer::Create(go, false);
    r->Init(nullptr, "f", Art().FishAssets[0].Id, Art().BladeAssets[0].Id, 1, false, "", "spark");
    r->CreateCrown(1);
    // The pointer is kept to prove that the blade is moved to the new body and not made afresh.
    Blade* blade = r->GetBlade();
    r->ChangeBody(Art().FishAssets[2].Id);
    ASSERT_TRUE(r->fishBody);
    EXPECT_EQ(r->fishBody->gameObject()->name(), Art().FishAssets[2].Id + "Body");
    ASSERT_TRUE(r->trail);
    EXPECT_EQ(r->trail->gameObject()->name(), "sparkTrail") << "its own trail, not the local player's";
    EXPECT_EQ(r->GetBlade(), blade);
    // Blade and crown hang on anchors of the body. When the body is replaced they must move to the
    // new anchors, or they would go back to the pool with the old body.
    EXPECT_EQ(blade->transform().parent(), r->fishBody->GetBladeParent());
    EXPECT_EQ(r->crown->transform().parent(), r->fishBody->GetCrownParent());
}

TEST_F(FishLookTest, TheHornPlaysOnlyForAnActiveFishAndSnowBallBladesNeverCut) {
    DeclareFor(Art().FishAssets[0], Art().BladeAssets[0]);
    FishRenderer* r = MakeFish(Art().FishAssets[0].Id, Art().BladeAssets[0].Id, 1);
    auto* horn = r->fishBody->EffectBlade.Get();
    ASSERT_TRUE(horn);
    EXPECT_FALSE(horn->gameObject()->activeSelf());
    // With the fish switched off, even a blade made with the horn flag set must leave the effect
    // alone. Switching it on again and making the next blade shows that the flag does work.
    r->gameObject()->SetActive(false);
    r->CreateBlade(Art().BladeAssets[0].Id, 2, true);
    EXPECT_FALSE(horn->gameObject()->activeSelf()) << "an inactive fish plays no horn";
    r->gameObject()->SetActive(true);
    r->CreateBlade(Art().BladeAssets[0].Id, 3, true);
    EXPECT_TRUE(horn->gameObject()->activeSelf());
    EXPECT_TRUE(r->GetBlade()->Poly2D->enabled());

    // On the snowball map blades carry heads invisibly and their colliders are off.
    auto* uds = GameObject::Create("Data")->AddComponent<UserDataService>();
    uds->CreateNewUserData();
    // The renderer reads the selected map through the service's instance, so the test makes sure
    // that instance is the one it is about to change.
    ASSERT_EQ(UserDataService::Instance(), uds);
    // Disabled so that the service's own frame updates stay out of the test; its data can still be
    // read.
    uds->SetEnabled(false);
    uds->userData->MapIdSelected = "xmas";
    r->CreateBlade(Art().BladeAssets[0].Id, 1, false);
    EXPECT_FALSE(r->GetBlade()->Poly2D->enabled());
    EXPECT_FLOAT_EQ(r->GetBlade()->scaleHead, 0);
    // The head is still added to the list, at scale 0, so the count of heads works as usual while
    // nothing of them shows.
    r->AddHead(Art().FishAssets[0].Id);
    EXPECT_FLOAT_EQ(r->GetBlade()->headList[0]->transform().localScale().x, 0);
}

TEST_F(FishLookTest, ARelicBladeGlowsWhileItsSkillIsReady) {
    auto* uds = GameObject::Create("Data")->AddComponent<UserDataService>();
    uds->CreateNewUserData();
    ASSERT_EQ(UserDataService::Instance(), uds);
    uds->SetEnabled(false);
    const BladeAsset* demon = Art().FindBladeAssetById("demon");
    ASSERT_TRUE(demon);
    // A plain blade has no glow component, so nothing needs checking on it.
    EXPECT_FALSE(FishArt::BuildBlade("woodsword_1", Art().BladeAssets[0].Lv1, 1)->GetComponent<CheckActiveGlowBlade>());
    auto* botGo = GameObject::Create("bot");
    auto* bot = botGo->AddComponent<BotController>();
    GameObject* bladeGo = FishArt::BuildBlade("demon_2", demon->Lv2, 2);
    // The blade is put under the bot because the glow depends on that bot's relicSkills flags.
    bladeGo->transform().SetParent(&botGo->transform(), false);
    bladeGo->SetActive(true);
    auto* glow = bladeGo->GetComponent<CheckActiveGlowBlade>();
    ASSERT_TRUE(glow);
    Frame();
    // Switched off by hand first, so that the next check has to turn it on for the test to pass.
    glow->glowBlade->SetActive(false);
    glow->Check();
    EXPECT_TRUE(glow->glowBlade->activeSelf()) << "outside the relic map the glow is always on";
    uds->userData->MapIdSelected = "relic";
    struct Case {
        bool active, coolDown, glowOn, burst;
    };
    // A skill on cool-down leaves the blade dark, a ready one makes it glow, and an active one
    // glows and also fires the burst. The active case comes last because the particle count below
    // needs the burst it starts.
    for (Case c : {Case{false, true, false, false}, Case{false, false, true, false}, Case{true, false, true, true}}) {
        bot->relicSkills.isActiveSkillBlade = c.active;
        bot->relicSkills.isCoolDownSkillBlade = c.coolDown;
        glow->Check();
        EXPECT_EQ(glow->glowBlade->activeSelf(), c.glowOn);
        EXPECT_EQ(glow->isShowPartical, c.burst);
    }
    Frame();
    EXPECT_GT(glow->particle->particleCount(), 0) << "the activation burst";
}

TEST_F(FishLookTest, HeadingTurnsTheShorterWayAndMirrorsWhenHeadingLeft) {
    DeclareFor(Art().FishAssets[0], Art().BladeAssets[0]);
    FishRenderer* r = MakeFish(Art().FishAssets[0].Id, Art().BladeAssets[0].Id, 1);
    struct Case {
        float heading;
        bool mirrored;
    };
    // The fish mirrors for headings strictly between 0 and 180: 45 and 90 do, while both ends, 0
    // and 180, do not, nor do 200 and 270.
    for (Case c : {Case{90, true}, Case{0, false}, Case{180, false}, Case{200, false}, Case{45, true}, Case{270, false}}) {
        SCOPED_TRACE(c.heading);
        r->SetAngle(c.heading);
        // A step of 720 is larger than any turn, so the angle arrives in one call.
        r->TurnToward(720);
        EXPECT_NEAR(r->RootAngle().z, std::fmod(c.heading, 360.0f), 1e-3f);
        EXPECT_EQ(r->IsMirrored(), c.mirrored);
        // Mirroring is a negative y scale on the drawn part, which keeps a fish heading left from
        // swimming upside down. The root angle is not changed by it.
        EXPECT_EQ(r->Renderer->transform().localScale().y < 0, c.mirrored);
    }
    // From 10 to 350 the shorter way is down through 0, at most the step per call.
    r->SetAngle(10);
    r->TurnToward(720);
    r->SetAngle(350);
    // The difference of 340 is taken as -20, and a step of 5 brings 10 down to 5.
    r->TurnToward(5);
    EXPECT_NEAR(r->RootAngle().z, 5, 1e-3f);
    // From 5 the shorter way to 350 is -15. The step of 100 is larger than that, so the turn stops
    // at 350 and does not overshoot.
    r->TurnToward(100);
    EXPECT_NEAR(r->RootAngle().z, 350, 1e-3f);
}

TEST_F(FishLookTest, ShieldsAndMarker) {
    DeclareFor(Art().FishAssets[0], Art().BladeAssets[0]);
    DeclareFor(Art().BossAssets[0], Art().BladeAssets[0], "bubbles", true);
    FishRenderer* fish = MakeFish(Art().FishAssets[0].Id, Art().BladeAssets[0].Id, 1);
    FishRenderer* boss = MakeFish(Art().BossAssets[0].Id, Art().BladeAssets[0].Id, 1, true);
    EXPECT_FLOAT_EQ(fish->ShieldGo->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(boss->ShieldGo->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(fish->ShieldInvincibleGo->transform().localScale().x, 2);
    fish->SetShield(true, false);
    EXPECT_TRUE(fish->ShieldGo->activeSelf());
    EXPECT_FALSE(fish->ShieldInvincibleGo->activeSelf());
    // The two shields exclude each other: asking for the invincible one hides the plain one.
    fish->SetShield(true, true);
    EXPECT_FALSE(fish->ShieldGo->activeSelf());
    EXPECT_TRUE(fish->ShieldInvincibleGo->activeSelf());
    // The first argument decides: with it false, neither shield shows, whatever the second one
    // says.
    fish->SetShield(false, true);
    EXPECT_FALSE(fish->ShieldInvincibleGo->activeSelf());
    // Marker colours and sizes; the camera rectangle's edge counts as inside.
    EXPECT_FLOAT_EQ(boss->SignTran->transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(fish->SignTran->transform().localScale().x, 0.5f);
    EXPECT_EQ(boss->SignNormalGo->GetComponent<engine::draw::SpriteRenderer>()->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(FishRenderer::InsideCameraBound({10, 5}, {0, 0}, {10, 5}));
    EXPECT_FALSE(FishRenderer::InsideCameraBound({10.01f, 5}, {0, 0}, {10, 5}));
    // The target sign takes the place of the normal one, so the two markers do not show together.
    fish->SetTarget(true);
    EXPECT_TRUE(fish->TargetGo->activeSelf());
    EXPECT_TRUE(fish->SignTargetGo->activeSelf());
    EXPECT_FALSE(fish->SignNormalGo->activeSelf());
}

TEST_F(FishLookTest, BladesHoldTheirHeadsAndFallBackWhenThePoolIsEmpty) {
    const FishAsset& fish = Art().FishAssets[0];
    DeclareFor(fish, Art().BladeAssets[0]);
    FishRenderer* r = MakeFish(fish.Id, Art().BladeAssets[0].Id, 2);
    Blade* blade = r->GetBlade();
    ASSERT_TRUE(blade);
    // Six heads go onto a blade that holds five, so the last one has to push out the first.
    for (int i = 0; i < 6; ++i) r->AddHead(fish.Id);
    EXPECT_EQ(blade->headList.size(), 5u);
    EXPECT_EQ(blade->GetListHead().size(), 5u);
    // Heads sit 0.6 apart from 0.7, the sixth sent the oldest back.
    EXPECT_NEAR(blade->headList[0]->transform().localPosition().x, 0.7f, 1e-4f);
    // The fifth head has index 4 and sits at 0.7 + 2.4 = 3.1. The list is spaced anew after the
    // oldest has left, so the new first head is back at 0.7.
    EXPECT_NEAR(blade->headList[4]->transform().localPosition().x, 0.7f + 0.6f * 4, 1e-4f);
    auto heads = engine::PoolManager::Instance().Objects(fish.Id + "Head");
    int parked = 0;
    for (auto* h : heads) parked += h->activeSelf() ? 0 : 1;
    // Five heads are on the blade and the rest of the pool must be parked, including the one that
    // was pushed out. One left active would break this sum.
    EXPECT_EQ(parked, static_cast<int>(heads.size()) - 5);
    // A blade with no pool falls back to its art; a missing art to a random catalogue blade.
    engine::log::Capture cap;
    // This name has neither a pool nor an art record, so both fallbacks run. The level asked for
    // is kept although the blade is a random one.
    r->CreateBlade("nosuchblade", 3, false);
    ASSERT_TRUE(r->GetBlade());
    EXPECT_EQ(r->GetBlade()->bladeLevel, 3);
    EXPECT_TRUE(cap.Contains("CreateBlade not found !: nosuchblade_3"));
    // An unknown level has no fallback. The blade made just before is gone too, so the fish ends
    // up with none.
    r->CreateBlade(Art().BladeAssets[0].Id, 7, false);
    EXPECT_FALSE(r->GetBlade()) << "only levels 1 to 3 exist";
}

TEST_F(FishLookTest, AMissingBodyPoolBuildsFromTheArtAndTheBodyStatesAnimate) {
    // The capture has to exist before the fish is made, since the message comes during Init. No
    // pools were declared for this fish, which forces the body to be built from its art.
    engine::log::Capture cap;
    FishRenderer* r = MakeFish("puffer", "woodsword", 1);
    EXPECT_TRUE(cap.Contains("CreateBody:: Didn't found this body, puffer "));
    ASSERT_TRUE(r->fishBody);
    FishAnimator* anim = r->fishBody->animator.Get();
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->CurrentState(), "Swim");
    r->SetFishState(FishState::Rush);
    EXPECT_EQ(anim->CurrentState(), "SwimFast");
    EXPECT_TRUE(r->fishBody->EffectWaveFast->activeSelf());
    r->PlayBite();
    EXPECT_EQ(anim->CurrentState(), "Bite");
    // 30 frames are half a second, enough for the bite to end. It returns to SwimFast because the
    // fish was still rushing when it bit, not to the plain swim.
    Frames(30);
    EXPECT_EQ(anim->CurrentState(), "SwimFast") << "a bite falls back to the state before it";
    r->SetFishState(FishState::Dead);
    EXPECT_EQ(anim->CurrentState(), "Dead");
    EXPECT_TRUE(r->fishBody->EffectSlash->activeSelf());
    // Dead is final for the animator: a bite played afterwards is ignored, so a late hit cannot
    // wake a dead fish.
    r->PlayBite();
    EXPECT_EQ(anim->CurrentState(), "Dead");
}

TEST_F(FishLookTest, TheTrailLineHidesHalfASecondAfterTheRush) {
    DeclareFor(Art().FishAssets[0], Art().BladeAssets[0]);
    FishRenderer* r = MakeFish(Art().FishAssets[0].Id, Art().BladeAssets[0].Id, 1);
    auto* line = r->fishBody->TrailRd.Get();
    ASSERT_TRUE(line);
    r->SetFishState(FishState::Rush);
    EXPECT_TRUE(line->enabled());
    r->SetFishState(FishState::Move);
    // 20 frames are about 0.33 s, inside the half second for which the line stays on.
    Frames(20);
    EXPECT_TRUE(line->enabled());
    r->SetFishState(FishState::Rush);  // a new rush before the end keeps it
    r->SetFishState(FishState::Move);
    // 25 frames after the second rush are about 0.42 s, so the line is still on. Had the first
    // wait gone on counting, 45 frames or 0.75 s would have passed and it would be hidden.
    Frames(25);
    EXPECT_TRUE(line->enabled());
    // Now 35 frames, about 0.58 s, have passed since the second rush ended.
    Frames(10);
    EXPECT_FALSE(line->enabled());
    // Disabled while rushing: hidden at once.
    r->SetFishState(FishState::Rush);
    r->fishBody->gameObject()->SetActive(false);
    // A switched-off body gets no frames in which to wait out the half second, so the line has to
    // go at once or it would still be on when the body is next used.
    r->fishBody->SetState(FishState::Move);
    EXPECT_FALSE(line->enabled());
}

TEST_F(FishLookTest, CrownsDepthsNamesAndBones) {
    DeclareFor(Art().FishAssets[0], Art().BladeAssets[0]);
    FishRenderer* r = MakeFish(Art().FishAssets[0].Id, Art().BladeAssets[0].Id, 1);
    // Ranks 1 to 3 have a look, stored at rank - 1, so rank 2 lights looks[1]. A rank beyond them
    // makes no crown, but on a fish that already has one it turns all the looks off.
    r->CreateCrown(4);
    EXPECT_FALSE(r->crown) << "rank 4 without a crown changes nothing";
    r->CreateCrown(2);
    ASSERT_TRUE(r->crown);
    const auto& looks = r->crown->crownList;
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_FALSE(looks[0]->activeSelf());
    EXPECT_TRUE(looks[1]->activeSelf());
    EXPECT_FALSE(looks[2]->activeSelf());
    r->CreateCrown(5);
    ASSERT_TRUE(r->crown) << "a crowned fish keeps an empty crown";
    for (auto& l : r->crown->crownList) EXPECT_FALSE(l->activeSelf());

    // Sorting depths shift once, keeping their relative order.
    auto* go = GameObject::Create("body");
    auto* anim = GameObject::Create("Anim", &go->transform());
    int orders[] = {3, 5, 4};
    std::vector<engine::draw::SpriteRenderer*> sprites;
    for (int o : orders) {
        auto* s = GameObject::Create("s", &anim->transform())->AddComponent<engine::draw::SpriteRenderer>();
        s->sortingOrder = o;
        sprites.push_back(s);
    }
    auto* body = go->AddComponent<FishBody>();
    // The sprites hang under the animator's object, so the animator is set before SetDepth goes
    // looking for them.
    body->animator = anim->AddComponent<FishAnimator>();
    // The lowest order, 3, moves to 9 and the others move by the same 6: 5 becomes 11 and 4
    // becomes 10.
    body->SetDepth(9);
    EXPECT_EQ(sprites[0]->sortingOrder, 9);
    EXPECT_EQ(sprites[1]->sortingOrder, 11);
    EXPECT_EQ(sprites[2]->sortingOrder, 10);
    // A second call leaves the orders as they are; if it shifted again, the first sprite would be
    // at 20.
    body->SetDepth(20);
    EXPECT_EQ(sprites[0]->sortingOrder, 9);

    // Name cuts on whole characters.
    struct Cut {
        std::string in, out;
    };
    // 14 characters pass whole, and 15 are cut to 13 and three dots. The last case mixes five
    // four-byte characters with ten letters: 5 + 8 = 13 are kept, and counting bytes would have
    // cut it much earlier.
    for (const Cut& c : {Cut{"", ""}, Cut{"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"}, Cut{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLM..."},
                         Cut{"海底的剑鱼王者和他的朋友们一起", "海底的剑鱼王者和他的朋友们..."},
                         Cut{"\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F"
                             "abcdefghij",
                             "\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F"
                             "abcdefgh..."}})
        EXPECT_EQ(FishName::GetMaxNameStr(c.in, 15), c.out) << c.in;
    r->SetFishNameColor(engine::Color::Black());
    EXPECT_EQ(r->UserName->NameText->color, engine::Color::Black());

    // Bones go back to their pool 2 s after each activation.
    auto& pm = engine::PoolManager::Instance();
    // 100 frames are about 1.67 s and 125 about 2.08 s, on either side of the bone's 2 s. The
    // second round shows that the time starts again when a bone is taken from the pool later.
    for (int round = 0; round < 2; ++round) {
        GameObject* bone = pm.Get(FishArt::BonePool);
        ASSERT_TRUE(bone);
        Frames(100);
        EXPECT_TRUE(bone->activeSelf());
        Frames(25);
        EXPECT_FALSE(bone->activeSelf()) << "round " << round;
    }
}

TEST_F(FishLookTest, EveryFishIsDrawnAndSaved) {
    engine::PlatformConfig pc;
    pc.mode = engine::PlatformMode::Offscreen;
    pc.width = 1280;
    pc.height = 720;
    // The tests above check state without a picture. This one needs a real drawing surface, so the
    // platform starts before the camera and the sprites are made.
    ASSERT_TRUE(engine::Platform::Init(pc));
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<engine::draw::Camera>();
    // Half the visible height, so the view is 24 units high and, at 1280 by 720, about 42.7 wide.
    // The positions below are chosen to lie inside it.
    cam->orthographicSize = 12;
    cam->backgroundColor = engine::Color::FromHex("#1B6FA8");
    camGo->transform().SetPosition({0, 0, -10});

    const auto& art = Art();
    // Blade and trail are picked by the same remainders as in the drawing loop below. If the two
    // differed, fish would ask for pools that were not declared.
    for (size_t k = 0; k < art.FishAssets.size(); ++k)
        DeclareFor(art.FishAssets[k], art.BladeAssets[k % art.BladeAssets.size()], art.TrailAssets[k % art.TrailAssets.size()].Id);
    int i = 0;
    std::vector<FishRenderer*> fish;
    for (const auto& f : art.FishAssets) {
        const BladeAsset& b = art.BladeAssets[static_cast<size_t>(i) % art.BladeAssets.size()];
        const TrailAsset& t = art.TrailAssets[static_cast<size_t>(i) % art.TrailAssets.size()];
        int level = 1 + i % 3;
        // Five fish to a row, 8 units apart from x = -15.5 to 16.5, and 7 units down for each new
        // row. The sixth fish, i = 5, stands at (-15.5, -0.5).
        float x = -15.5f + static_cast<float>(i % 5) * 8.0f, y = 6.5f - static_cast<float>(i / 5) * 7.0f;
        auto* go = GameObject::Create("fish " + f.Id);
        go->transform().SetPosition({x, y, 0});
        auto* r = FishRenderer::Create(go, false);
        r->Init(nullptr, f.Id, f.Id, b.Id, level, false, i % 2 ? "US" : "JP", t.Id);
        // Levels 1, 2 and 3 get 3, 5 and 7 heads, taken from the catalogue in turn.
        for (int h = 0; h < 2 * level + 1; ++h) r->AddHead(art.FishAssets[static_cast<size_t>(h) % art.FishAssets.size()].Id);
        r->SetAngle(i % 2 ? 90.0f : 270.0f);  // left and right
        r->TurnToward(360);
        if (i < 3) r->CreateCrown(i + 1);
        if (i == 4) r->SetFishState(FishState::Rush);
        fish.push_back(r);
        ++i;
    }
    // Uses the sixth blade, so the catalogue must hold at least six.
    DeclareFor(art.BossAssets[0], art.BladeAssets[5], "spark", true);
    auto* bossGo = GameObject::Create("boss");
    bossGo->transform().SetPosition({-8, -8, 0});
    bossGo->transform().SetLocalScale({1.5f, 1.5f, 1});
    auto* boss = FishRenderer::Create(bossGo, false);
    boss->Init(nullptr, "KING CRAB", art.BossAssets[0].Id, art.BladeAssets[5].Id, 3, true, "", "spark");
    boss->SetAngle(315);
    boss->TurnToward(360);
    boss->SetShield(true, false);
    auto& pm = engine::PoolManager::Instance();
    for (int k = 0; k < 2; ++k) {
        GameObject* bone = pm.Get(k ? FishArt::BossBonePool : FishArt::BonePool);
        ASSERT_TRUE(bone);
        bone->transform().SetPosition({8.0f + 7.0f * static_cast<float>(k), -8.5f, 0});
    }
    // A third of a second lets trails and effects build up before the picture is taken.
    Frames(20);
    EXPECT_EQ(boss->rootAngles.z, 315);
    auto& draw = engine::draw::DrawSystem::Instance();
    int fishCommands = 0;
    // Counts what was really drawn: commands without vertices are left out, as are those on other
    // sorting layers.
    for (const auto& cmd : draw.world().commands())
        if (!cmd.vertices.empty() && cmd.sortingLayer == engine::draw::SortingLayers::Value("Fish")) ++fishCommands;
    EXPECT_GT(fishCommands, 200);
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto png = dir / "fish_looks.png";
    ASSERT_TRUE(engine::Platform::SaveScreenshot(png));
    // The size check tells a real picture from an empty or cut-off file; what the picture shows is
    // left to the eye.
    EXPECT_GT(std::filesystem::file_size(png), 5000u);
    // The pooled parts are released while the platform still runs, since they may hold what it
    // drew with. TearDown clears the pools once more, which then finds nothing left.
    engine::PoolManager::Instance().RemoveAll();
    engine::Platform::Shutdown();
}
