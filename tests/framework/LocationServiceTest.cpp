// Country and world time against a loopback server started by the test.
// Same switches as the engine's build of the library, so the types match.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Http.h"
#include "framework/services/LocationService.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

namespace {

class GeoServer {
public:
    std::atomic<int> ipHits{0}, timeHits{0};
    std::string ipReply = R"({"status":"success","country":"Japan","countryCode":"JP","timezone":"Asia/Tokyo"})";
    std::string lastTimePath;

    GeoServer() {
        server_.Get("/json", [this](const httplib::Request&, httplib::Response& res) {
            ++ipHits;
            res.set_content(ipReply, "application/json");
        });
        server_.Get(R"(/time/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            ++timeHits;
            lastTimePath = req.path;
            res.set_content(R"({"utc_datetime":"2024-06-01T03:04:05.123456+00:00","datetime":"2024-06-01T12:04:05+09:00"})",
                            "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening loop starts would leave it running for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~GeoServer() {
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

class LocationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CreateManagers<LocationService>();
        if (const char* old = std::getenv("LC_ALL")) oldLc_ = old;
        setenv("LC_ALL", "cs_CZ.UTF-8", 1);  // Czech: "HK" in the language table
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    void TearDown() override {
        if (oldLc_) setenv("LC_ALL", oldLc_->c_str(), 1);
        else unsetenv("LC_ALL");
        EngineTest::TearDown();
    }
    static void Settle(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::optional<std::string> oldLc_;
};

}  // namespace

TEST_F(LocationTest, SuccessGivesCountryAndWorldTimeOnce) {
    GeoServer server;
    auto* loc = LocationService::Instance();
    loc->serverURL = server.Base();
    loc->functionName = "/json";
    loc->worldTimeURL = server.Base() + "/time/";
    int called = 0;
    loc->OnGetWorldTimeCompletedAction = [&] { ++called; };
    EXPECT_EQ(loc->GetCountryCode(), "");  // before any lookup
    Settle([&] { return loc->isWorldTimeSuccess(); });
    EXPECT_EQ(loc->GetCountryCode(), "JP");
    ASSERT_TRUE(loc->CurWorldTime());
    EXPECT_EQ(loc->CurWorldTime()->ToString("yyyy-MM-dd HH:mm:ss"), "2024-06-01 03:04:05");
    EXPECT_EQ(called, 1);
    EXPECT_EQ(server.lastTimePath, "/time/Asia/Tokyo");
    int before = server.ipHits + server.timeHits;
    loc->RefeshLocation();
    Frames(30);
    EXPECT_EQ(server.ipHits + server.timeHits, before);  // nothing more to learn
}

TEST_F(LocationTest, FailedOrBadRepliesFallBackToTheLanguageTable) {
    GeoServer server;
    for (const char* reply : {R"({"status":"fail"})", "", "not json", R"({"status":"success","countryCode":"J P1"})",
                              R"({"status":"success","countryCode":"USA"})"}) {
        server.ipReply = reply;
        auto* loc = LocationService::Instance();
        loc->serverURL = server.Base();
        loc->functionName = "/json";
        loc->worldTimeURL = server.Base() + "/time/";
        int hits = server.ipHits;
        loc->RefeshLocation();
        Settle([&] { return server.ipHits > hits && !loc->countryCode().empty(); });
        EXPECT_EQ(loc->GetCountryCode(), "HK") << reply;
        EXPECT_FALSE(loc->isInit());
        EXPECT_EQ(server.timeHits, 0);
    }
}

TEST_F(LocationTest, NoEndpointSendsNothing) {
    auto sent = engine::Http::RequestCount();
    auto* loc = LocationService::Instance();
    Frames(10);
    loc->RefeshLocation();
    Frames(10);
    EXPECT_EQ(engine::Http::RequestCount(), sent);
    EXPECT_EQ(loc->GetCountryCode(), "HK");
}

TEST(LocationStaticTest, CountryTableAndTimeZoneAddresses) {
    using L = engine::SystemLanguage;
    struct Case {
        L lang;
        const char* code;
    } cases[] = {{L::English, "US"}, {L::Czech, "HK"}, {L::Greek, "JR"}, {L::ChineseTraditional, "CN"},
                 {L::Unknown, "US"}, {L::Faroese, "FU"}};
    for (const auto& c : cases) EXPECT_EQ(ToCountryCode(c.lang), c.code);
    EXPECT_EQ(LocationService::WorldTimeAddress("http://h/t/", "America/Argentina/Buenos Aires"),
              "http://h/t/America/Argentina/Buenos%20Aires");
    EXPECT_EQ(LocationService::WorldTimeAddress("http://h/t/", "Etc/GMT+5?x=1"), "http://h/t/Etc/GMT%2B5%3Fx%3D1");
    for (const char* bad : {"", "../../admin", "Europe//London", "/abs", "a/."})
        EXPECT_FALSE(LocationService::WorldTimeAddress("http://h/t/", bad)) << bad;
}
