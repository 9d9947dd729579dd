/*
 * Queues HTTP requests and runs them one at a time on a single background thread, so callers never
 * wait for the network. Get and Post fill a Request, Send queues it and starts the thread on first
 * use, and Run performs it and stores a Done. Callbacks run later, on the thread that calls
 * Deliver, either through PreUpdate or DeliverResults. One mutex guards both queues and the
 * generation number, which Shutdown raises so that older results are dropped instead of delivered.
 */
#include "engine/Http.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct Request {
    // Stamped by Send under the lock; a mismatch with the service's generation_ means a Shutdown
    // came in between.
    uint64_t generation = 0;
    bool post = false;
    std::string url;
    std::string body;
    std::string contentType;
    float timeout = Http::kDefaultTimeoutSeconds;
    Http::Callback callback;
};

struct Done {
    uint64_t generation = 0;
    Http::Callback callback;
    HttpResult result;
};

// Splits "scheme://host[:port]/path" into the client's base and the path (with query).
bool SplitUrl(const std::string& url, std::string& base, std::string& path) {
    auto scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    std::string s = url.substr(0, scheme);
    if (s != "http" && s != "https") return false;
    auto slash = url.find('/', scheme + 3);
    auto query = url.find('?', scheme + 3);
    // npos is the largest value, so the minimum picks whichever of '/' and '?' comes first, or
    // npos when neither is there.
    auto cut = std::min(slash, query);
    base = url.substr(0, cut);
    if (base.size() <= scheme + 3) return false;
    path = cut == std::string::npos ? "/" : url.substr(cut);
    if (!path.empty() && path[0] == '?') path = "/" + path;
    return true;
}

// Runs on the worker thread without the lock. Failures come back in the result's error text: a bad
// URL, a transport error, a status outside 200-299 or a std::exception.
HttpResult Perform(const Request& r) {
    HttpResult out;
    std::string base, path;
    if (!SplitUrl(r.url, base, path)) {
        out.error = "malformed url '" + r.url + "'";
        return out;
    }
    try {
        httplib::Client client(base);
        auto secs = static_cast<time_t>(r.timeout);
        // The fraction of the timeout goes in as microseconds: 2.5 gives 2 s and 500000 us.
        // Connecting, reading and writing get this limit separately, so a whole request may take
        // longer than the timeout.
        auto usecs = static_cast<time_t>((r.timeout - static_cast<float>(secs)) * 1e6f);
        client.set_connection_timeout(secs, usecs);
        client.set_read_timeout(secs, usecs);
        client.set_write_timeout(secs, usecs);
        client.set_follow_location(true);
        httplib::Result res = r.post ? client.Post(path.c_str(), r.body, r.contentType.c_str()) : client.Get(path.c_str());
        if (!res) {
            out.error = httplib::to_string(res.error());
            return out;
        }
        // Status and body are kept for a failed status too, so a 404 leaves ok false but its page
        // can still be read.
        out.status = res->status;
        out.body = res->body;
        out.ok = res->status >= 200 && res->status < 300;
        if (!out.ok) out.error = "HTTP status " + std::to_string(res->status);
    } catch (const std::exception& e) {
        out.ok = false;
        out.error = e.what();
    }
    return out;
}

class HttpService final : public EngineModule {
public:
    static HttpService& Get() {
        static HttpService s;
        return s;
    }

    void Send(Request r) {
        // The engine has to know this module for PreUpdate and Shutdown to reach it.
        Engine::Instance().AddModule(this);
        {
            std::lock_guard lock(mutex_);
            r.generation = generation_;
            if (r.timeout <= 0) r.timeout = Http::kDefaultTimeoutSeconds;
            queue_.push_back(std::move(r));
            // Counted before the lock is released, so the worker cannot finish the request before
            // it is included in pending_.
            ++pending_;
            ++sent_;
            if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }

    void Deliver() {
        // The results are swapped out so that callbacks run without the mutex. A callback may then
        // call Send, which takes the same mutex and would otherwise deadlock.
        std::deque<Done> done;
        uint64_t gen;
        {
            std::lock_guard lock(mutex_);
            done.swap(done_);
            gen = generation_;
        }
        for (auto& d : done) {
            // Counted down before the call and also for dropped results, so a callback that asks
            // for the pending count no longer sees its own request.
            --pending_;
            if (d.generation != gen || !d.callback) continue;
            try {
                d.callback(d.result);
            } catch (const std::exception& e) {
                log::Error("Http: a result callback threw: {}", e.what());
            }
        }
    }

    int Pending() const { return pending_.load(); }
    uint64_t Sent() const { return sent_.load(); }

    void PreUpdate() override { Deliver(); }
    // The engine is torn down: results of earlier requests are dropped, their owners are gone.
    void Shutdown() override {
        std::lock_guard lock(mutex_);
        // A request already on the network cannot be recalled; the new generation makes Run
        // discard it on return. Only the two queues are counted down here, as Run counts down that
        // one itself.
        ++generation_;
        for (auto& d : done_) (void)d, --pending_;
        done_.clear();
        for (auto& q : queue_) (void)q, --pending_;
        queue_.clear();
    }

    ~HttpService() override {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // The join waits for a request in progress, while those still queued are never started
        // because Run checks stop_ first.
        if (worker_.joinable()) worker_.join();
    }

private:
    void Run() {
        for (;;) {
            Request r;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
                if (stop_) return;
                r = std::move(queue_.front());
                queue_.pop_front();
            }
            // The lock is released during the transfer, so Send and Deliver do not block on a slow
            // server.
            HttpResult result = Perform(r);
            std::lock_guard lock(mutex_);
            if (r.generation != generation_) {
                --pending_;
                continue;
            }
            done_.push_back(Done{r.generation, std::move(r.callback), std::move(result)});
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    std::deque<Done> done_;
    std::thread worker_;
    bool stop_ = false;
    uint64_t generation_ = 1;
    std::atomic<int> pending_{0};
    std::atomic<uint64_t> sent_{0};
};

}  // namespace

void Http::Get(const std::string& url, float timeoutSeconds, Callback callback) {
    Request r;
    r.url = url;
    r.timeout = timeoutSeconds;
    r.callback = std::move(callback);
    HttpService::Get().Send(std::move(r));
}

void Http::Post(const std::string& url, std::string body, std::string contentType, float timeoutSeconds,
                Callback callback) {
    Request r;
    r.post = true;
    r.url = url;
    r.body = std::move(body);
    r.contentType = contentType.empty() ? "application/octet-stream" : std::move(contentType);
    r.timeout = timeoutSeconds;
    r.callback = std::move(callback);
    HttpService::Get().Send(std::move(r));
}

std::string Http::UrlEncode(std::string_view text) {
    // Letters, digits and "-_.~" stay, and other bytes become %XX: a space (0x20) turns into
    // "%20". '/' and '?' are encoded as well, so pass a single component, not a whole URL.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so that c >> 4 stays within 0-15 for bytes above 127.
    for (unsigned char c : text) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.' || c == '~';
        if (keep) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

void Http::DeliverResults() { HttpService::Get().Deliver(); }
int Http::PendingCount() { return HttpService::Get().Pending(); }
uint64_t Http::RequestCount() { return HttpService::Get().Sent(); }

}  // namespace engine
