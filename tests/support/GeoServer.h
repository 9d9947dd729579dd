#pragma once
// A loopback stand-in for the IP-geolocation and world-time services: "/json" answers
// ipReply, "/time/<zone>" answers timeReply. With hold set, replies wait until it is cleared.
// Same switches as the engine's build of the library, so the types match.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

class GeoServer {
public:
    std::atomic<int> ipHits{0}, timeHits{0};
    std::atomic<bool> hold{false};

    GeoServer() {
        server_.Get("/json", [this](const httplib::Request&, httplib::Response& res) {
            ++ipHits;
            Wait();
            res.set_content(IpReply(), "application/json");
        });
        server_.Get(R"(/time/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            ++timeHits;
            {
                std::lock_guard lock(m_);
                lastTimePath_ = req.path;
            }
            Wait();
            res.set_content(TimeReply(), "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening loop starts would leave it running for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~GeoServer() {
        hold = false;
        server_.stop();
        thread_.join();
    }
    GeoServer(const GeoServer&) = delete;
    GeoServer& operator=(const GeoServer&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void SetIpReply(std::string s) {
        std::lock_guard lock(m_);
        ipReply_ = std::move(s);
    }
    std::string IpReply() {
        std::lock_guard lock(m_);
        return ipReply_;
    }
    std::string TimeReply() {
        std::lock_guard lock(m_);
        return timeReply_;
    }
    std::string LastTimePath() {
        std::lock_guard lock(m_);
        return lastTimePath_;
    }

private:
    void Wait() const {
        while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::mutex m_;
    std::string ipReply_ = R"({"status":"success","country":"Japan","countryCode":"JP","timezone":"Asia/Tokyo"})";
    std::string timeReply_ =
        R"({"utc_datetime":"2024-06-01T03:04:05.123456+00:00","datetime":"2024-06-01T12:04:05+09:00"})";
    std::string lastTimePath_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};
