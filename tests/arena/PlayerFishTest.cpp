// The player's fish: its death copy, the blade-level zoom under the remote switches, and the
// first kill's stored mark.
#include <sqlite3.h>

#include <filesystem>
#include <unistd.h>

#include "FishFixture.h"
#include "arena/visuals/Blade.h"
#include "arena/visuals/FishBody.h"
#include "arena/visuals/FishCrown.h"
#include "arena/visuals/FishRenderer.h"
#include "data/config/FirebaseConfig.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/ports/GameServicePort.h"
#include "engine/Settings.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider2D.h"
#include "game/match/CameraController.h"

using engine::GameObject;
using engine::Vector2;

namespace {
class PlayerFish : public FishTest {
protected:
    // The size has to be on the camera before Frame runs the controller's Start, which reads it as
    // the base for later zooms.
    CameraController* MakeCamera(float size) {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->AddComponent<engine::draw::Camera>()->orthographicSize = size;
        auto* cc = go->AddComponent<CameraController>();
        Frame();  // Start keeps the base size
        return cc;
    }
};

// Hands out a pointer to its own member, so a test can edit the values between cases without
// providing the port again. The object must outlive its time as the provider.
struct RemoteSwitches : GameServicePort {
    FirebaseConfig remote;
    const FirebaseConfig* RemoteConfig() override { return &remote; }
};

// A committed int, read straight from the file as another process would.
std::optional<int> CommittedInt(const std::filesystem::path& db, const std::string& key) {
    sqlite3* h = nullptr;
    // Stays empty when the file cannot be opened, the query fails or the key has no row, which
    // keeps "not stored" apart from a stored 0.
    std::optional<int> out;
    // A connection of its own sees only committed data, so a value still waiting in the game's
    // open transaction does not show up here.
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT value FROM settings WHERE kind='int' AND key=?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
        }
        // Finalizing a null statement does nothing, so this also holds after a failed prepare.
        sqlite3_finalize(st);
    }
    // SQLite usually gives a handle even when opening fails, so it is closed on both paths;
    // closing null does nothing.
    sqlite3_close(h);
    return out;
}
}  // namespace

TEST_F(PlayerFish, TheDeathCopyIsTheBodyWithItsBladeHeadsAndCrownAndOnlyItsCrownHides) {
    PlayerController* player = MakePlayer({3, 4});
    Frame();
    ::FishRenderer* fr = player->FishRenderer();
    ASSERT_NE(fr, nullptr);
    for (const char* id : {"100", "101"}) player->UpdateKill(MakeBot(id, {20, 20}));  // two heads on the blade
    fr->CreateCrown(1);
    ASSERT_TRUE(fr->crown);
    // A copy taken before the cloning, to compare with the clone's heads later. The check for
    // emptiness matters because two empty lists would also be equal.
    const std::vector<std::string> heads = fr->GetLishHead();
    ASSERT_FALSE(heads.empty());

    player->CloneFish();
    GameObject* copy = player->CloneFishBeforeKilled.Get();
    ASSERT_NE(copy, nullptr);
    // The copy waits switched off and far outside the play area, next to the player under the same
    // parent.
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().localPosition(), engine::Vector3(5000, 2000, 0));
    EXPECT_EQ(copy->transform().parent(), player->transform().parent());
    // A body of its own, not the renderer's pooled one.
    auto* body = copy->GetComponent<FishBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body, fr->fishBody.Get());
    // The copy is inactive, so the search must be told to include inactive objects or it would
    // find nothing.
    auto* blade = copy->GetComponentInChildren<Blade>(true);
    ASSERT_NE(blade, nullptr);
    EXPECT_NE(blade, fr->blade.Get());
    EXPECT_TRUE(blade->isClone);
    EXPECT_EQ(blade->GetListHead(), heads);
    auto* crown = copy->GetComponentInChildren<FishCrown>(true);
    ASSERT_NE(crown, nullptr);
    ASSERT_FALSE(crown->crownList.empty());
    EXPECT_TRUE(crown->crownList[0]->activeSelf());
    // With its colliders off, the copy cannot touch anything once it is shown.
    for (auto* c : copy->GetComponentsInChildren<engine::Collider2D>(true)) EXPECT_FALSE(c->enabled());

    player->HideCloneCrown();
    EXPECT_FALSE(crown->gameObject()->activeSelf());
    EXPECT_TRUE(fr->crown->gameObject()->activeSelf()) << "the fish keeps its own crown";
    EXPECT_TRUE(blade->gameObject()->activeSelf());

    // A revive ends the copy.
    engine::Ref<GameObject> ref(copy);
    player->Revive(0);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(player->CloneFishBeforeKilled);
}

TEST_F(PlayerFish, TheBladeLevelZoomFollowsTheRemoteSwitches) {
    struct Case {
        bool on;
        float value, time, delay;
    } cases[] = {
        {true, 0.43f, 5, 5},  // the defaults
        {true, 0.2f, 1, 0.5f},
        {false, 0.43f, 5, 5},
    };
    RemoteSwitches switches;
    // The port keeps this pointer to a local object, which is why it is withdrawn at the end of
    // the test.
    engine::Port<GameServicePort>::Provide(&switches);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        switches.remote.AB_ZoomCamera2 = c.on;
        switches.remote.AB_ZoomCamera2_Value = c.value;
        switches.remote.AB_ZoomCamera2_Time = c.time;
        switches.remote.AB_ZoomCamera2_Delay = c.delay;
        CameraController* cc = MakeCamera(10);
        PlayerController* player = MakePlayer({0, 0});
        // Cleared so that the expected size depends on the remote values alone.
        player->relicSkills.isZoomCameraBySkill = false;
        player->UpdateBladeLevel(2);
        // A base of 10 at level 2 gives 10 * (1 + 0.43 * 2 * 0.25) = 12.15 for the defaults and 10
        // * (1 + 0.2 * 0.5) = 11 for the second case. With the switch off it stays at 10.
        const float target = c.on ? 10 * (1 + c.value * 2 * 0.25f) : 10;
        EXPECT_FLOAT_EQ(cc->CurCameraSize(), target) << "the base size takes the step at once";
        // The view waits for the delay, then reaches the target after the time.
        Frames(static_cast<int>(c.delay * 60) - 2);
        // Two frames before the delay is over, after 298 or 28 frames, the view must not have
        // moved yet.
        EXPECT_FLOAT_EQ(cc->mCamera->orthographicSize, 10);
        // The six extra frames make up for the two left out above and go four past the end. In the
        // second case that is 28 + 66 = 94 frames, where delay and time take 90.
        Frames(static_cast<int>(c.time * 60) + 6);
        EXPECT_NEAR(cc->mCamera->orthographicSize, target, 1e-3f);
        // Each case builds its own main camera and player, so the old ones are gone before the
        // next round looks for them.
        engine::Destroy(cc->gameObject());
        engine::Destroy(player->gameObject());
        Frame();
    }
    engine::Port<GameServicePort>::Withdraw(&switches);
}

TEST_F(PlayerFish, TheFirstKillIsStoredAndFlushedAtOnce) {
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_firstkill_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto& settings = engine::Settings::Instance();
    ASSERT_TRUE(settings.Open(dir / "settings.db"));
    // The deletion is flushed too, so the file itself starts without the mark and the check before
    // the kill is a true baseline.
    settings.DeleteKey("isFirstKill");
    settings.Flush();
    PlayerController* player = MakePlayer({0, 0});
    BotController* victim = MakeBot("100", {20, 20});
    EXPECT_FALSE(CommittedInt(dir / "settings.db", "isFirstKill").has_value());
    player->UpdateKill(victim);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("isFirstKill"), 1);
    // The test does not flush after the kill, so a value visible to the second connection was
    // committed by UpdateKill itself.
    EXPECT_EQ(CommittedInt(dir / "settings.db", "isFirstKill"), 1) << "committed, visible to another reader";
    // The database is closed before its directory is deleted.
    settings.Close();
    std::filesystem::remove_all(dir);
}
