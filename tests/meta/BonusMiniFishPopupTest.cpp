// The bonus companion popup: the skill level by copies owned, the first companion's word,
// the title, and the close that runs the caller's action once.
#include <string>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "meta/GuiBoot.h"
#include "meta/popups/BonusMiniFishPopup.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using namespace engine;

namespace {
constexpr int kBonus = GUIName::GUI_BonusMiniFishHandler;

// SetUp clears the screen registrations before filling them again, because they are static and
// would otherwise carry over from an earlier test, and it builds the manager last. The locale is
// fixed to English since the popup's texts are compared word for word.
class BonusMiniFishPopupTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::Init(PlatformMode::Null);
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        LocalizationSettings::SelectLocale("en");
        GUIScreens::ClearRegistrations();
        RegisterMetaScreens();
        CreateManagers<GameConfigManager>();
        uds = GameObject::Create("Data")->AddComponent<UserDataService>();
        uds->CreateNewUserData();
        // Instance() must return this very component, or the companion list edited through uds
        // would not be the one that callers of Instance() read.
        ASSERT_EQ(UserDataService::Instance(), uds);
        mgr = GUIScreens::Build();
    }
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        Platform::Shutdown();
    }
    BonusMiniFishPopup* Popup() { return mgr->GetGUI<BonusMiniFishPopup>(kBonus); }
    GUIManagerBase* mgr = nullptr;
    UserDataService* uds = nullptr;
};
}  // namespace

TEST_F(BonusMiniFishPopupTest, TheSkillTextFollowsTheCopiesOwned) {
    struct Case {
        int owned, levels;
        std::string key;
    };
    // The key ends in the copies owned minus one, held between 0 and levels - 1: 2 copies give _1,
    // 4 copies of a 3-level skill stop at _2, and 0 copies still give _0.
    for (const Case& c : {Case{1, 3, "ID_MINIFISH_minirobot_0"}, Case{2, 3, "ID_MINIFISH_minirobot_1"},
                          Case{4, 3, "ID_MINIFISH_minirobot_2"}, Case{0, 3, "ID_MINIFISH_minirobot_0"}})
        EXPECT_EQ(BonusMiniFishPopup::SkillKey("minirobot", c.owned, c.levels), c.key) << c.owned;
}

TEST_F(BonusMiniFishPopupTest, ShowsTheCompanionAndClosesWithTheCallersAction) {
    auto& list = uds->userData->listEndlessMiniFish;
    // Copies are repeated ids in the list, so miniflash is owned twice and minirobot once.
    list = {"miniflash", "minirobot", "miniflash"};
    int closed = 0;
    for (bool first : {true, false}) {
        BonusMiniFishPopup::Data d;
        d.FishId = "miniflash";
        d.IsFirstMiniFish = first;
        d.OnClose = [&closed] { ++closed; };
        mgr->ShowGUI(kBonus, {d});
        Frames(30);
        BonusMiniFishPopup* p = Popup();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->passiveSkillText->text, "Each kill: +10% speed, more with the combo") << "two copies: level 2";
        EXPECT_EQ(p->TitleText->text, "New Companion!");
        EXPECT_EQ(p->ContentText->gameObject()->activeSelf(), first);
        // The second call reaches a popup that is already closing. It must not run OnClose again,
        // so each pass adds one and the counter ends at 2.
        p->OnBackKeyAndroid();
        p->OnBackKeyAndroid();
        Frames(30);
        EXPECT_FALSE(mgr->IsShowed(kBonus));
    }
    EXPECT_EQ(closed, 2) << "once per opening";
}
