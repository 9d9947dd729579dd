// The location service of a booted game asks the configured addresses (a loopback server
// here), and the world time it learns becomes the away-time award's clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "data/player/EventManager.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "Boot.h"
#include "framework/services/LocationService.h"
#include "game/flow/GameService.h"
#include "sdk/SdkBoot.h"
#include "support/BootFixture.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"
#include "support/GeoServer.h"
#include "game/match/ArenaSetup.h"

namespace {

class LocationStartupTest : public BootedGameTest {
protected:
    LocationStartupTest() : BootedGameTest("location") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    void TearDown() override {
        BootedGameTest::TearDown();
        if (oldTz_) setenv("TZ", oldTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // Frames with a little real time for the loopback replies; false on a time-out.
    template <class P>
    [[nodiscard]] static bool Settle(P done, int limit = 4000) {
        for (int i = 0; i < limit && !done(); ++i) {
            Frame();
            if (i % 8 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    std::optional<std::string> oldTz_;
};

}  // namespace

TEST_F(LocationStartupTest, TheCountryAndTheWorldTimeReachTheAwayTimeAward) {
    GeoServer server;
    auto& s = engine::Settings::Instance();
    s.SetString(LocationService::kServerUrlKey, server.Base() + "/json");
    s.SetString(LocationService::kWorldTimeUrlKey, server.Base() + "/time/");
    Boot(BootOptions{true});
    ASSERT_TRUE(Settle(StartupFinished));
    auto* events = engine::GameObject::FindObjectOfType<EventManager>();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(Settle([&] { return events->CurDateTime().has_value(); }));
    auto* loc = engine::GameObject::FindObjectOfType<LocationService>();
    ASSERT_NE(loc, nullptr);
    EXPECT_EQ(loc->GetCountryCode(), "JP");
    EXPECT_EQ(server.LastTimePath(), "/time/Asia/Tokyo");
    // The served 03:04:05 UTC, run on by the real time since the reply.
    EXPECT_EQ(events->CurDateTime()->ToString("yyyy-MM-dd HH"), "2024-06-01 03");
    EXPECT_EQ(server.ipHits, 1);
    EXPECT_EQ(server.timeHits, 1);
}
