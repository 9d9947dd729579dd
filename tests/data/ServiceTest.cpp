// The data service: balances, unlocks, autosave and pause save, level and streak, fragments.
#include <climits>

#include "DataFixture.h"
#include "data/config/FirebaseConfig.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "framework/services/AudioController.h"

namespace {
// Counts unlock announcements. Listen hands out this object's address, so the counter must stay in
// place while events are being sent.
struct EventCounter {
    int fish = 0, blade = 0, trail = 0;
    void OnFish(const QMClient::QMMessage::UnlockFish&) { ++fish; }
    void OnBlade(const QMClient::QMMessage::UnlockBlase&) { ++blade; }
    void OnTrail(const QMClient::QMMessage::UnlockTrail&) { ++trail; }
    void Listen() {
        QmEventMgr::AddListener<QMClient::QMMessage::UnlockFish>(
            this, engine::Delegate<void(const QMClient::QMMessage::UnlockFish&)>::Bind(this, &EventCounter::OnFish));
        QmEventMgr::AddListener<QMClient::QMMessage::UnlockBlase>(
            this, engine::Delegate<void(const QMClient::QMMessage::UnlockBlase&)>::Bind(this, &EventCounter::OnBlade));
        QmEventMgr::AddListener<QMClient::QMMessage::UnlockTrail>(
            this, engine::Delegate<void(const QMClient::QMMessage::UnlockTrail&)>::Bind(this, &EventCounter::OnTrail));
    }
};

// The unlock lists may hold an id several times. For items that need more than one unlock, the
// number of copies is the progress towards owning them.
long Copies(const std::vector<std::string>& l, const std::string& id) { return std::count(l.begin(), l.end(), id); }
}  // namespace

// Every row runs twice, once on coins and once on diamonds, as both balances follow the same
// rules.
TEST_F(DataTest, BalancesFloorAtZeroSaturateAndNeitherSaveNorSoundForNothing) {
    auto* svc = Service();
    CreateManagers<AudioController>();  // the coin sound plays through it
    auto& device = engine::Platform::audio();
    // The last column before the sound holds the change as asked for, not as applied: 30 - 50
    // leaves a balance of 0 but records -50, and INT_MAX - 5 + 100 stops at INT_MAX but records
    // 100. In the final row, negating INT_MIN doesn't fit an int, so balance and change both stop
    // at INT_MAX.
    struct Case {
        int start;
        bool plus;
        int n;
        int balance;
        int last;
        int sound;
    } cases[] = {
        {30, false, 50, 0, -50, 1},
        {30, true, 0, 30, 0, 0},
        {30, true, 20, 50, 20, 1},
        {INT_MAX - 5, true, 100, INT_MAX, 100, 1},
        {0, false, INT_MIN, INT_MAX, INT_MAX, 0},
    };
    for (const auto& c : cases) {
        for (int diamond = 0; diamond < 2; ++diamond) {
            // Sounds of earlier rows may still be playing, as no frame runs in this loop, so the
            // check below uses the difference.
            int playing = device.PlayingCount();
            // References into the record, so the checks after the call read the new values.
            auto& bal = diamond ? svc->userData->DiamondBalance : svc->userData->CoinBalance;
            auto& last = diamond ? svc->userData->LastDiamondAdd : svc->userData->LastCoinAdd;
            bal = c.start;
            if (diamond) c.plus ? svc->PlusDiamondBalance(c.n) : svc->MinusDiamondBalance(c.n);
            else c.plus ? svc->PlusCoinBalance(c.n) : svc->MinusCoinBalance(c.n);
            EXPECT_EQ(bal, c.balance) << c.start << (c.plus ? " + " : " - ") << c.n;
            EXPECT_EQ(last, c.last);
            EXPECT_EQ(device.PlayingCount() - playing, c.sound);
        }
    }
    // Energy has the same two limits: INT_MAX - 1 + 10 stays at INT_MAX, and 5 - 10 ends at 0.
    svc->userData->CurrentEnergy = INT_MAX - 1;
    svc->PlusEnergy(10);
    EXPECT_EQ(svc->userData->CurrentEnergy, INT_MAX);
    svc->userData->CurrentEnergy = 5;
    svc->MinusEnergy(10);
    EXPECT_EQ(svc->userData->CurrentEnergy, 0);
    // None of the calls above marks the record dirty or writes it. A caller that wants the new
    // balance stored has to see to that itself.
    EXPECT_FALSE(svc->IsDirty());
    EXPECT_FALSE(engine::Settings::Instance().HasKey("USER_DATA_PREF"));
}

TEST_F(DataTest, VideoFishNeedsEveryVideoAndOnlyTheFullUnlockAnnounces) {
    Config()->InitQmGameConfig();  // a Rare video fish needs 3 videos
    auto* svc = Service();
    const std::string id = "puffer";
    // The three calls below count on this number, so the test stops here if the config differs.
    ASSERT_EQ(Config()->FishDataConfig.GetFishShopById(id)->ShopData->ValueRequireUnlock, 3);
    EventCounter ev;
    ev.Listen();
    // With the last flag set, a call adds one step only. Two of three steps leave the fish locked.
    svc->UnlockFish(id, false, true);
    svc->UnlockFish(id, false, true);
    EXPECT_FALSE(svc->IsFishUnlocked(id));
    EXPECT_EQ(ev.fish, 0);
    svc->UnlockFish(id, false, true);
    // The third step makes it owned, yet no event is sent: on this path the announcement isn't the
    // service's job.
    EXPECT_TRUE(svc->IsFishUnlocked(id));
    EXPECT_EQ(ev.fish, 0);
    EXPECT_TRUE(engine::Settings::Instance().HasKey("USER_DATA_PREF"));  // unlocks save at once

    const std::string fresh = "angler";  // progression fish: one copy owns it
    // Raised to 3 so that the full unlock has to fill the list: one call appends three copies at
    // once, and IsFishUnlocked counts copies.
    Config()->FishDataConfig.GetFishShopById("clown")->ShopData->ValueRequireUnlock = 3;
    svc->UnlockFish("clown", true, false);
    EXPECT_EQ(Copies(svc->userData->listFishUnlocked, "clown"), 3);
    EXPECT_EQ(ev.fish, 1);
    svc->UnlockFish("clown", true, false);  // owned already: nothing appended, still announced
    EXPECT_EQ(Copies(svc->userData->listFishUnlocked, "clown"), 3);
    EXPECT_EQ(ev.fish, 2);
    // With both flags false the unlock is announced as well, which makes this the third event.
    svc->UnlockFish(fresh, false, false);
    EXPECT_EQ(ev.fish, 3);
    EXPECT_TRUE(svc->RequestUpdateShop);
}

// Trails append a copy on each call but announce just once. The blade half shows that the number
// of copies needed is judged when asked, not when unlocking.
TEST_F(DataTest, TrailTwiceAnnouncesOnceAndSwitchOffMakesOneCopyEnough) {
    auto* svc = Service();
    EventCounter ev;
    ev.Listen();
    svc->UnlockTrail("spark", false);
    svc->UnlockTrail("spark", false);
    EXPECT_EQ(ev.trail, 1);
    EXPECT_EQ(Copies(svc->userData->listTrailUnlocked, "spark"), 2);

    // One copy out of three: locked while the switch is on.
    Config()->FishDataConfig.GetBladeShopById("cutlass")->ShopData->ValueRequireUnlock = 3;
    svc->UnlockBlade("cutlass", false, true);
    EXPECT_FALSE(svc->IsBladeUnlocked("cutlass"));
    // Nothing is unlocked between the two checks. The same single copy is enough once the switch
    // is off, although ValueRequireUnlock is still 3.
    fakes.flow.remote.AB_MultibleVideoUnlockAD = false;
    fakes.ProvideFlow();
    EXPECT_TRUE(svc->IsBladeUnlocked("cutlass"));
    EXPECT_EQ(ev.blade, 0);
}

TEST_F(DataTest, OwnershipChangesAppendOnceAndPackPurchaseIsLoggedWhenRepeated) {
    auto* svc = Service();
    // Unlike trails, a map is stored once however often it is unlocked.
    svc->UnlockMap("xmas");
    svc->UnlockMap("xmas");
    EXPECT_EQ(Copies(svc->userData->listMapUnlocked, "xmas"), 1);
    EXPECT_TRUE(svc->isChristmasMapUnlock());
    svc->PopUpShowed(12);
    svc->PopUpShowed(12);
    EXPECT_EQ(svc->userData->listPopupShowed.size(), 1u);
    svc->AddPackagePurchared("com.kelvane.noads");
    // Opened after the first purchase, so the message can only come from the repeated one.
    engine::log::Capture cap;
    svc->AddPackagePurchared("com.kelvane.noads");
    // The text says that a gift pack was bought again. It must match the service's message byte
    // for byte, so keep this source file's encoding.
    EXPECT_TRUE(cap.Contains("重复购买礼包 com.kelvane.noads"));
    EXPECT_EQ(svc->userData->listIAPPurchared.size(), 1u);
    EXPECT_TRUE(svc->isPackPurchared);
    // An empty selection falls back to the default map.
    svc->userData->MapIdSelected.clear();
    EXPECT_EQ(svc->GetMapIdSelected(), "atlantic");
}

TEST_F(DataTest, AutosaveStoresWithinFiveSecondsOutsideAMatchOnly) {
    auto* svc = Service();
    fakes.match.match = true;
    fakes.ProvideMatch();
    svc->userData->CoinBalance = 77;
    // Needed because the coin balance was written straight into the record, which doesn't mark it
    // as changed.
    svc->SetDirty();
    // Eleven seconds at 60 frames a second, long enough for two five-second periods to pass
    // without a write during the match.
    Frames(60 * 11);
    EXPECT_FALSE(engine::Settings::Instance().HasKey("USER_DATA_PREF"));
    fakes.match.match = false;
    // The change made during the match is still pending, so it is stored without another SetDirty.
    // The limit is five seconds plus two spare frames.
    EXPECT_TRUE(FramesUntil([] { return engine::Settings::Instance().HasKey("USER_DATA_PREF"); }, 60 * 5 + 2));
    EXPECT_NE(Stored().find(R"("CoinBalance":77)"), std::string::npos);
}

TEST_F(DataTest, PauseWritesAtOnceEvenInAMatch) {
    auto* svc = Service();
    fakes.match.match = true;
    fakes.ProvideMatch();
    svc->userData->CoinBalance = 12;  // not dirty: only a forced save writes it
    Frame();
    // The write happens inside this call: the stored text is read on the next line with no frame
    // in between.
    engine::Engine::Instance().SetPaused(true);
    EXPECT_NE(Stored().find(R"("CoinBalance":12)"), std::string::npos);
    engine::Engine::Instance().SetPaused(false);
}

TEST_F(DataTest, LevelAndStreakFollowWinsAndLosses) {
    auto* svc = Service();
    auto& u = *svc->userData;
    u.Level = 3;
    // A first loss is only counted. The second lowers the level from 3 to 2 and starts the loss
    // count again.
    svc->AddLevel(1, false);
    EXPECT_EQ(u.Level, 3);
    EXPECT_EQ(u.LoseMatch, 1);
    svc->AddLevel(1, false);
    EXPECT_EQ(u.Level, 2);
    EXPECT_EQ(u.LoseMatch, 0);
    EXPECT_TRUE(engine::Settings::Instance().HasKey("USER_DATA_PREF"));  // AddLevel writes at once
    // Two wins in a row start a streak, which sets both flags checked below.
    svc->AddLevel(1, true);
    svc->AddLevel(1, true);
    EXPECT_TRUE(u.isNeedSpawnMartBot);
    EXPECT_TRUE(u.isStartComboWin);
    // One loss ends the streak: the end flag goes up, the bot flag is cleared and the win count
    // returns to 0.
    svc->AddLevel(1, false);
    EXPECT_TRUE(u.isEndCombowin);
    EXPECT_FALSE(u.isNeedSpawnMartBot);
    EXPECT_EQ(u.WinMatch, 0);
    // The speed is the minimum plus one step per level: 0.5 + 4 * 0.1 = 0.9. Level 40 would give
    // 4.5 and is held at the maximum of 1.0.
    u.Level = 4;
    Config()->GamePlayConfig.MinScaleSpeed = 0.5f;
    Config()->GamePlayConfig.StepScaleSpeed = 0.1f;
    Config()->GamePlayConfig.MaxScaleSpeed = 1.0f;
    EXPECT_FLOAT_EQ(svc->GetScaleSpeed(), 0.9f);
    u.Level = 40;
    EXPECT_FLOAT_EQ(svc->GetScaleSpeed(), 1.0f);
}

TEST_F(DataTest, FragmentsClampToTheTargetAndEventLaddersNeedAnEntry) {
    auto* svc = Service();
    auto& u = *svc->userData;
    fakes.ProvideLadder();
    u.CurrentFragmentProgression = 8;
    u.TargetFragmentProgression = 10;
    // 8 + 5 would be 13 and stops at the target of 10. LastFragmentProgression keeps the 8 from
    // before the call.
    svc->AddFragmentToProgress(5);
    EXPECT_EQ(u.CurrentFragmentProgression, 10);
    EXPECT_EQ(u.LastFragmentProgression, 8);
    EXPECT_TRUE(svc->isEnoughFragment);
    EXPECT_EQ(fakes.calls, CallLog{"ladder.refresh"});
    // The lower limit: 10 - 50 ends at 0.
    svc->AddFragmentToProgress(-50);
    EXPECT_EQ(u.CurrentFragmentProgression, 0);

    engine::log::Capture cap;
    // No entry exists for this event yet, so the call logs and adds nothing.
    svc->AddFragmentToProgress(3, MapEvent::Christmax);
    EXPECT_TRUE(cap.Contains("Can't add fragment to event without init it first: Christmax"));
    // An event without an entry counts as complete, so a true answer here doesn't mean that a
    // target was reached.
    EXPECT_TRUE(svc->IsCompleteProgress(MapEvent::Christmax));
    ProgressionUserInfo info;
    info.TargetFragmentProgression = 6;
    u.ListCurrentProgressionData.SetData(MapEvent::Christmax, info);
    svc->AddFragmentToProgress(4, MapEvent::Christmax);
    // 4 + 4 would be 8 and stops at 6. The plain add recorded 0 as the previous value, and the
    // bonus leaves that alone, where a second plain add would have made it 4.
    svc->AddBonusFragmentToProgress(4, MapEvent::Christmax);
    auto got = u.ListCurrentProgressionData.GetData(MapEvent::Christmax);
    EXPECT_EQ(got.CurrentFragmentProgression, 6);
    EXPECT_EQ(got.LastFragmentProgression, 0);
    EXPECT_TRUE(svc->IsCompleteProgress(MapEvent::Christmax));
}

TEST_F(DataTest, EndlessRunClearsAtTheCapAndBestPointIsStamped) {
    auto* svc = Service();
    auto& u = *svc->userData;
    // Taken from the config, so the test holds when the cap is tuned. Reaching the cap is enough
    // to clear the run; it needn't be passed.
    u.levelEndless = Config()->GamePlayConfig.EndlessCapLevel;
    u.pointEndless = 40;
    u.listEndlessMiniFish = {"minirobot"};
    svc->CheckEndlessData();
    EXPECT_EQ(u.levelEndless, 0);
    EXPECT_FALSE(u.isFireEventEndless);
    EXPECT_TRUE(u.listEndlessMiniFish.empty());
    fakes.ProvideLeaderboard();
    // Fixed before the best point is taken, since the stamp is compared exactly.
    DataClock::SetUtcNowForTests(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    u.pointEndless = 123.7f;
    svc->CheckEndlessHighestPoint();
    EXPECT_EQ(fakes.calls, CallLog{"leaderboard.upload"});
    auto p = svc->GetMyUserPoint();
    // The fraction is cut off, not rounded: 123.7 gives 123.
    EXPECT_EQ(p.Point, 123);
    // A tick is 100 ns, so dividing by ten million turns ticks into whole seconds.
    EXPECT_EQ(p.Timestamp, DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks() / 10'000'000);
    EXPECT_EQ(p.FishId, u.FishIdSelected);
}
