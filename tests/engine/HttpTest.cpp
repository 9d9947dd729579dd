// HTTP requests against a loopback server started by the test.
// Same switches as the engine's build of the library, so the types match.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/Http.h"
#include "support/EngineFixture.h"

namespace {

// Serves fixed replies from its own thread for as long as the object lives. The constructor
// returns once the server is accepting work, so a test can send requests immediately.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        // The delay of 1.5 s is well above the 0.3 s timeout used with this path, so the client
        // gives up before the reply.
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        // Content type and body come back joined by a bar, which lets one comparison check both.
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // The system picks a free port, so parallel runs do not collide. Binding before the thread
        // starts means the port is known to Url() from then on.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening loop starts would leave it running for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Stopping must come first: the thread sits in the listening loop, and joining it before
        // the stop would wait for ever.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

class HttpTest : public EngineTest {
protected:
    // Runs frames (with a little real time each) until the result arrives.
    static engine::HttpResult Await(std::optional<engine::HttpResult>& slot) {
        // The loop ends as soon as the slot is filled. Otherwise it gives up after 2000 rounds, at
        // least 4 s of real time, so a lost result fails the test and does not hang it.
        for (int i = 0; i < 2000 && !slot; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(slot.has_value());
        // The default result keeps the caller from reading an empty optional after the failed
        // expectation.
        return slot.value_or(engine::HttpResult{});
    }
};

}  // namespace

TEST_F(HttpTest, ResultsArriveOnTheMainThreadAndFailuresAreFailures) {
    LoopbackServer server;
    const auto mainThread = std::this_thread::get_id();
    struct Case {
        std::string path;
        float timeout;
        bool ok;
        int status;
        std::string body;
    } cases[] = {
        {"/hello", 10, true, 200, "hi"},
        {"/missing", 10, false, 404, "nope"},
        {"/slow", 0.3f, false, 0, ""},
    };
    for (const auto& c : cases) {
        std::optional<engine::HttpResult> got;
        std::thread::id caller;
        // The callback writes to locals by reference, so the loop must wait in Await() before they
        // go out of scope. It also notes its thread, to show that results are not delivered on a
        // worker.
        engine::Http::Get(server.Url(c.path), c.timeout, [&](const engine::HttpResult& r) {
            caller = std::this_thread::get_id();
            got = r;
        });
        auto r = Await(got);
        EXPECT_EQ(caller, mainThread);
        EXPECT_EQ(r.ok, c.ok) << c.path;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
        // Both kinds of failure need an error text: the 404, which still carries its status and
        // body, and the timeout, which has status 0 and no body.
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty());
        }
    }
}

TEST_F(HttpTest, PostSendsBodyAndTypeAndBadAddressesFail) {
    LoopbackServer server;
    std::optional<engine::HttpResult> got;
    engine::Http::Post(server.Url("/echo"), "a=1&b=2", "application/x-www-form-urlencoded", 5,
                       [&](const engine::HttpResult& r) { got = r; });
    auto r = Await(got);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, "application/x-www-form-urlencoded|a=1&b=2");
    // No scheme, an unsupported scheme and a missing host. Such addresses must still report
    // through the callback, or Await() would run out of rounds.
    for (const char* bad : {"not a url", "ftp://127.0.0.1/x", "http://"}) {
        std::optional<engine::HttpResult> res;
        engine::Http::Get(bad, [&](const engine::HttpResult& x) { res = x; });
        EXPECT_FALSE(Await(res).ok) << bad;
    }
}

TEST(HttpUrlEncodeTest, KeepsUnreservedAndEncodesTheRest) {
    EXPECT_EQ(engine::Http::UrlEncode("Europe/London"), "Europe%2FLondon");
    EXPECT_EQ(engine::Http::UrlEncode("a b&c=d?e#f"), "a%20b%26c%3Dd%3Fe%23f");
    EXPECT_EQ(engine::Http::UrlEncode("AZaz09-_.~"), "AZaz09-_.~");
    // Encoding works on bytes, not characters: this one accented letter is two bytes in UTF-8 and
    // gives two escapes, with upper-case hex digits.
    EXPECT_EQ(engine::Http::UrlEncode("\xC3\xA9"), "%C3%A9");
}
