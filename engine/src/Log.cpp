/*
 * Sets up one shared spdlog logger and lets Capture objects record what passes through it.
 * GetState builds the logger on first use and attaches a CaptureSink, which copies lines into the
 * store of each registered Capture. Captures see only messages that pass the logger's level.
 */
#include "engine/Log.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

namespace engine::log {

// Shared by a Capture and the sink, with its own mutex because lines may arrive from other threads
// while the Capture reads them.
struct Capture::Store {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

namespace {

// Fans every line out to the live captures. Installed once, so adding or
// removing a capture never touches the logger's sink list.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    void Add(const std::shared_ptr<Capture::Store>& s) {
        std::lock_guard lock(stores_mutex_);
        stores_.push_back(s);
    }
    void Remove(const std::shared_ptr<Capture::Store>& s) {
        std::lock_guard lock(stores_mutex_);
        stores_.erase(std::remove(stores_.begin(), stores_.end(), s), stores_.end());
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Locks are taken in the order stores_mutex_, then a store's mutex. Logging while holding
        // either would deadlock.
        std::lock_guard lock(stores_mutex_);
        if (stores_.empty()) return;
        const auto lvl = spdlog::level::to_string_view(msg.level);
        std::string line;
        // The 3 covers "[" and "] ". A captured line looks like "[info] text", without the time
        // shown on stderr.
        line.reserve(lvl.size() + msg.payload.size() + 3);
        line.append("[").append(lvl.data(), lvl.size()).append("] ");
        line.append(msg.payload.data(), msg.payload.size());
        for (auto& s : stores_) {
            std::lock_guard storeLock(s->mutex);
            s->lines.push_back(line);
        }
    }
    void flush_() override {}

private:
    std::mutex stores_mutex_;
    std::vector<std::shared_ptr<Capture::Store>> stores_;
};

struct State {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<CaptureSink> capture;
};

State& GetState() {
    // A function-local static, so the setup runs once even if several threads log first.
    static State state = [] {
        State s;
        auto err = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        err->set_pattern("[%H:%M:%S.%e] [%l] %v");
        s.capture = std::make_shared<CaptureSink>();
        s.logger = spdlog::get("skewersea");
        if (!s.logger) {
            s.logger = std::make_shared<spdlog::logger>("skewersea", spdlog::sinks_init_list{err, s.capture});
            s.logger->set_level(spdlog::level::info);
            s.logger->flush_on(spdlog::level::warn);
            spdlog::register_logger(s.logger);
        } else {
            // An already registered logger keeps its own level and sinks and only gains the
            // capture sink; the stderr sink made above is then not used.
            s.logger->sinks().push_back(s.capture);
        }
        return s;
    }();
    return state;
}

}  // namespace

void Init(Level lvl) { GetState().logger->set_level(lvl); }

void SetLevel(Level lvl) { GetState().logger->set_level(lvl); }

spdlog::logger& Logger() { return *GetState().logger; }

// The message is passed as an argument, not as the format, so braces in it are printed as they
// are.
void Write(Level lvl, std::string_view message) { Logger().log(lvl, "{}", message); }

Capture::Capture() : store_(std::make_shared<Store>()) { GetState().capture->Add(store_); }

// Taking the store off the sink's list stops further lines from being recorded.
Capture::~Capture() { GetState().capture->Remove(store_); }

std::vector<std::string> Capture::Lines() const {
    std::lock_guard lock(store_->mutex);
    return store_->lines;
}

bool Capture::Contains(std::string_view substr) const { return Count(substr) > 0; }

// Counts matching lines, not occurrences: a line holding the text twice adds one.
std::size_t Capture::Count(std::string_view substr) const {
    std::lock_guard lock(store_->mutex);
    return static_cast<std::size_t>(std::count_if(store_->lines.begin(), store_->lines.end(), [&](const std::string& l) {
        return l.find(substr) != std::string::npos;
    }));
}

void Capture::Clear() {
    std::lock_guard lock(store_->mutex);
    store_->lines.clear();
}

}  // namespace engine::log
