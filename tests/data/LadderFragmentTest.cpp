// Ownership of ids the catalogue lacks, and the bonus fragment addition.
#include <gtest/gtest.h>

#include "DataFixture.h"

// For a blade or trail, an entry in the record is not enough; the catalogue must know the id too.
// A fish counts as owned by its entry alone, so nofish passes.
TEST_F(DataTest, BladesAndTrailsTheCatalogueLacksAreNotOwned) {
    auto* svc = Service();
    auto& u = *svc->userData;
    u.listBladeUnlocked.push_back("noblade");
    u.listTrailUnlocked.push_back("notrail");
    u.listFishUnlocked.push_back("nofish");
    EXPECT_FALSE(svc->IsBladeUnlocked("noblade"));
    EXPECT_FALSE(svc->IsTrailUnlocked("notrail"));
    EXPECT_TRUE(svc->IsFishUnlocked("nofish"));
    u.listBladeUnlocked.push_back("ironsword");
    EXPECT_TRUE(svc->IsBladeUnlocked("ironsword"));
}

// The sum stops at the target: 3 + 2 = 5 is below 6, then 5 + 9 = 14 is held at 6 and marks the
// step as full. LastFragmentProgression stays at 1 throughout.
TEST_F(DataTest, BonusFragmentsRefreshTheLadderAndAreSaved) {
    auto* svc = Service();
    auto& u = *svc->userData;
    fakes.ProvideLadder();
    u.CurrentFragmentProgression = 3;
    u.LastFragmentProgression = 1;
    u.TargetFragmentProgression = 6;
    svc->Save(true);
    svc->AddBonusFragmentToProgress(2, MapEvent::Default);
    EXPECT_FALSE(svc->isEnoughFragment);
    svc->AddBonusFragmentToProgress(9, MapEvent::Default);
    EXPECT_TRUE(svc->isEnoughFragment);
    EXPECT_EQ(u.CurrentFragmentProgression, 6);
    EXPECT_EQ(u.LastFragmentProgression, 1);
    EXPECT_EQ(fakes.calls, (CallLog{"ladder.refresh", "ladder.refresh"}));
    UserData stored;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(Stored(), stored));
    EXPECT_EQ(stored.CurrentFragmentProgression, 6);
}

// The explicit save comes before the addition, so the 4 found in the store was written by
// AddFragmentToProgress itself.
TEST_F(DataTest, MatchFragmentsReachTheSavedRecord) {
    auto* svc = Service();
    auto& u = *svc->userData;
    u.TargetFragmentProgression = 10;
    svc->Save(true);
    svc->AddFragmentToProgress(4);
    UserData stored;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(Stored(), stored));
    EXPECT_EQ(stored.CurrentFragmentProgression, 4);
}
