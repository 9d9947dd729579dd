#pragma once
// HTTP GET and POST off the main thread. A worker runs the requests; their results are
// queued and handed to the callbacks on the main thread, once per frame, before update.
// Every request has a time-out (10 s unless given); a time-out, a connection error or a
// status outside 200-299 reports failure, never success.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct HttpResult {
    bool ok = false;      // a 2xx reply arrived
    int status = 0;       // HTTP status, 0 when no reply came
    std::string body;     // the reply's body (also for an error status)
    std::string error;    // why it failed; empty on success
};

class Http {
public:
    using Callback = std::function<void(const HttpResult&)>;
    static constexpr float kDefaultTimeoutSeconds = 10.0f;

    // url: "http://host[:port]/path?query" or https. A non-positive time-out means the default.
    static void Get(const std::string& url, float timeoutSeconds, Callback callback);
    static void Get(const std::string& url, Callback callback) { Get(url, kDefaultTimeoutSeconds, std::move(callback)); }
    static void Post(const std::string& url, std::string body, std::string contentType, float timeoutSeconds,
                     Callback callback);

    // Percent-encodes everything but the unreserved characters A-Z a-z 0-9 - _ . ~
    static std::string UrlEncode(std::string_view text);

    // Hands finished results to their callbacks (the engine does this every frame).
    static void DeliverResults();
    // Requests sent and not yet delivered.
    static int PendingCount();
    // Counts every request sent since start (tests use it to see that nothing went out).
    static uint64_t RequestCount();
};

}  // namespace engine
