// The game's link to the live room service: a refusal reaches the callers with the service's
// code first, so the screens can tell a full service from a bad code.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "online/net/RoomLink.h"
#include "support/EngineFixture.h"
#include "support/RoomService.h"

namespace {

class RoomLinkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (auto why = RoomService::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    }
    // Frames, with real time passing, until the request answers; its result and text.
    static std::pair<std::optional<bool>, std::string> Run(const std::function<void(online::RoomResult)>& call) {
        std::optional<bool> ok;
        std::string error;
        call([&](bool k, std::string e) {
            ok = k;
            error = std::move(e);
        });
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ok && std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return {ok, error};
    }
};

}  // namespace

TEST_F(RoomLinkTest, ARefusalReachesTheCallersWithTheServicesCodeFirst) {
    ::setenv("MAX_ROOMS", "1", 1);  // the service holds one room
    RoomService service;
    bool started = service.Start();
    ::unsetenv("MAX_ROOMS");
    ASSERT_TRUE(started);
    auto a = online::MakeRoomLink();
    auto b = online::MakeRoomLink();
    for (auto* link : {a.get(), b.get()})
        ASSERT_EQ(Run([&](online::RoomResult d) { link->Connect(service.Endpoint(), std::move(d)); }).first, true);
    ASSERT_EQ(Run([&](online::RoomResult d) { a->CreateRoom("710001", {}, std::move(d)); }).first, true);

    auto [ok, error] = Run([&](online::RoomResult d) { b->CreateRoom("710002", {}, std::move(d)); });
    ASSERT_EQ(ok, false);
    EXPECT_EQ(error.rfind("503 ", 0), 0u) << error;
    std::tie(ok, error) = Run([&](online::RoomResult d) { b->JoinRoom("999999", std::move(d)); });
    ASSERT_EQ(ok, false);
    EXPECT_EQ(error.rfind("522 ", 0), 0u) << error;
}
