// Country and world time against a loopback server started by the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Http.h"
#include "engine/Settings.h"
#include "framework/services/LocationService.h"
#include "support/EngineFixture.h"
#include "support/GeoServer.h"

namespace {

class LocationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The optional keeps "was not set" apart from "was set to an empty value", so TearDown can
        // put back either.
        if (const char* old = std::getenv("LC_ALL")) oldLc_ = old;
        setenv("LC_ALL", "cs_CZ.UTF-8", 1);  // Czech: "HK" in the language table
        setenv("TZ", "UTC0", 1);
        // Makes the C library take up the new TZ value, so that times do not depend on the
        // machine's zone.
        tzset();
    }
    void TearDown() override {
        if (oldLc_) setenv("LC_ALL", oldLc_->c_str(), 1);
        else unsetenv("LC_ALL");
        EngineTest::TearDown();
        auto& s = engine::Settings::Instance();
        // Stored addresses would outlast the test, and NoEndpointSendsNothing depends on finding
        // none.
        s.DeleteKey(LocationService::kServerUrlKey);
        s.DeleteKey(LocationService::kWorldTimeUrlKey);
    }
    // The addresses as stored settings, then a service that reads them when it wakes.
    static LocationService* Service(const GeoServer& server) {
        auto& s = engine::Settings::Instance();
        s.SetString(LocationService::kServerUrlKey, server.Base() + "/json");
        s.SetString(LocationService::kWorldTimeUrlKey, server.Base() + "/time/");
        return engine::GameObject::Create("LocationService")->AddComponent<LocationService>();
    }
    // Frames (with a little real time for the loopback replies) until done; false on a time-out.
    [[nodiscard]] static bool Settle(const std::function<bool()>& done) {
        // At most 3000 rounds with a sleep of at least 1 ms each, so a time-out takes about three
        // seconds or more.
        for (int i = 0; i < 3000 && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met by the very last frame still counts.
        return done();
    }
    std::optional<std::string> oldLc_;
};

}  // namespace

TEST_F(LocationTest, SuccessGivesCountryAndWorldTimeOnce) {
    GeoServer server;
    auto* loc = Service(server);
    EXPECT_EQ(loc->serverURL, server.Base() + "/json");
    int called = 0;
    // Set before any frame has run. The service starts its lookups in its first frame, so the
    // callback cannot miss the completion.
    loc->OnGetWorldTimeCompletedAction = [&] { ++called; };
    EXPECT_EQ(loc->GetCountryCode(), "");  // before any lookup
    ASSERT_TRUE(Settle([&] { return loc->isWorldTimeSuccess(); }));
    EXPECT_EQ(loc->GetCountryCode(), "JP");
    ASSERT_TRUE(loc->CurWorldTime());
    EXPECT_EQ(loc->CurWorldTime()->ToString("yyyy-MM-dd HH:mm:ss"), "2024-06-01 03:04:05");
    EXPECT_EQ(called, 1);
    // The zone at the end of this path comes from the first reply, so the time request can only
    // follow the country lookup.
    EXPECT_EQ(server.LastTimePath(), "/time/Asia/Tokyo");
    int before = server.ipHits + server.timeHits;
    // With country and time both known, a refresh sends nothing; the combined hit count would show
    // either kind of request.
    loc->RefeshLocation();
    Frames(30);
    EXPECT_EQ(server.ipHits + server.timeHits, before);  // nothing more to learn
}

class LocationBadReplyTest : public LocationTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LocationBadReplyTest, FallsBackToTheLanguageTable) {
    GeoServer server;
    server.SetIpReply(GetParam());
    auto* loc = Service(server);  // its first frame looks up
    // Waits for the fallback code to be stored, which happens only after the bad reply has been
    // handled.
    ASSERT_TRUE(Settle([&] { return !loc->countryCode().empty(); }));
    EXPECT_EQ(server.ipHits, 1);
    EXPECT_EQ(loc->GetCountryCode(), "HK");
    // A fallback gives an answer but does not count as a finished lookup, which is why the refresh
    // below asks the server again.
    EXPECT_FALSE(loc->isInit());
    Frames(5);
    // A bad reply gives no zone to ask about, so no time request may follow.
    EXPECT_EQ(server.timeHits, 0);
    // The next refresh asks again.
    loc->RefeshLocation();
    ASSERT_TRUE(Settle([&] { return server.ipHits == 2; }));
}

// Covers a reported failure, an empty body, text that is not JSON, and a JSON array. The two
// "success" replies fail on the code itself: "J P1" and "USA" are not two letters.
INSTANTIATE_TEST_SUITE_P(Replies, LocationBadReplyTest,
                         ::testing::Values(R"({"status":"fail"})", "", "not json",
                                           R"({"status":"success","countryCode":"J P1"})",
                                           R"({"status":"success","countryCode":"USA"})", "[1,2]"));

TEST_F(LocationTest, NoEndpointSendsNothing) {
    // The counter is shared by all requests, so the test compares it with its starting value and
    // not with zero.
    auto sent = engine::Http::RequestCount();
    auto* loc = engine::GameObject::Create("LocationService")->AddComponent<LocationService>();
    EXPECT_EQ(loc->serverURL, "");
    EXPECT_EQ(loc->worldTimeURL, "");
    Frames(10);
    loc->RefeshLocation();
    std::string answer;
    // With no address there is no reply to wait for, yet the caller must still be answered, here
    // from the language table.
    loc->GetLocation([&](const std::string& code) { answer = code; });
    Frames(10);
    EXPECT_EQ(engine::Http::RequestCount(), sent);
    EXPECT_EQ(loc->GetCountryCode(), "HK");
    EXPECT_EQ(answer, "HK");
}

TEST_F(LocationTest, EveryCallerOfALookupIsAnswered) {
    GeoServer server;
    auto* loc = Service(server);
    // After this the IP lookup has been hit once. GetLocation asks again even though the country
    // is known, so the next hit is number 2.
    ASSERT_TRUE(Settle([&] { return loc->isWorldTimeSuccess(); }));  // the first frame's own lookups
    server.hold = true;
    std::vector<std::string> answers;
    loc->GetLocation([&](const std::string& c) { answers.push_back("a" + c); });
    ASSERT_TRUE(Settle([&] { return server.ipHits == 2; }));
    // A second caller while the first waits shares its request.
    loc->GetLocation([&](const std::string& c) { answers.push_back("b" + c); });
    // Stopped mid-wait: the next lookup answers the stopped caller too.
    loc->StopAllCoroutines();
    server.hold = false;
    loc->GetLocation([&](const std::string& c) { answers.push_back("c" + c); });
    ASSERT_TRUE(Settle([&] { return answers.size() == 3; })) << answers.size();
    // Answers come in the order of the calls, whichever request served them.
    EXPECT_EQ(answers, (std::vector<std::string>{"aJP", "bJP", "cJP"}));
    // One hit from the first frame, one held request shared by a and b, and one made by c after
    // the stop.
    EXPECT_EQ(server.ipHits, 3);
}

TEST(LocationStaticTest, CountryTableAndTimeZoneAddresses) {
    using L = engine::SystemLanguage;
    struct Case {
        L lang;
        const char* code;
    } cases[] = {{L::English, "US"}, {L::Czech, "HK"}, {L::Greek, "JR"}, {L::ChineseTraditional, "CN"},
                 {L::Unknown, "US"}, {L::Faroese, "FU"}};
    for (const auto& c : cases) EXPECT_EQ(ToCountryCode(c.lang), c.code);
    // The slashes inside a zone name stay as path separators, while the space becomes %20.
    EXPECT_EQ(LocationService::WorldTimeAddress("http://h/t/", "America/Argentina/Buenos Aires"),
              "http://h/t/America/Argentina/Buenos%20Aires");
    // Plus, question mark and equals sign are encoded, so the whole zone stays in the path and
    // none of it is read as a query.
    EXPECT_EQ(LocationService::WorldTimeAddress("http://h/t/", "Etc/GMT+5?x=1"), "http://h/t/Etc/GMT%2B5%3Fx%3D1");
    // No address is built for an empty name, an empty segment, a leading slash, or a segment made
    // of dots.
    for (const char* bad : {"", "../../admin", "Europe//London", "/abs", "a/."})
        EXPECT_FALSE(LocationService::WorldTimeAddress("http://h/t/", bad)) << bad;
}
