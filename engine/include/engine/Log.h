#pragma once
// Engine logging: one spdlog logger named "skewersea" writing to standard error.
// Init is optional; the first log call initialises at info level.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::log {

using Level = spdlog::level::level_enum;

// Creates the logger once; later calls only change the level.
void Init(Level lvl = spdlog::level::info);
void SetLevel(Level lvl);
spdlog::logger& Logger();

void Write(Level lvl, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
    Logger().log(spdlog::level::debug, f, std::forward<Args>(args)...);
}
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Logger().log(spdlog::level::info, f, std::forward<Args>(args)...);
}
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) {
    Logger().log(spdlog::level::warn, f, std::forward<Args>(args)...);
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Logger().log(spdlog::level::err, f, std::forward<Args>(args)...);
}

// Records every line the logger emits while alive (for tests). Lines are
// "[level] message" with spdlog's level names (debug, info, warning, error).
// Captures may nest; each sees every line logged during its own lifetime.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view substr) const;
    std::size_t Count(std::string_view substr) const;
    void Clear();

    struct Store;

private:
    std::shared_ptr<Store> store_;
};

}  // namespace engine::log
