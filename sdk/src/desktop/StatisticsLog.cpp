/*
 * Keeps a local record of statistics events, one JSON object per line. Append builds the object
 * from the event id, the attributes and the local time, appends it to the file under the device's
 * data folder and repeats it in the info log. The text is returned whether or not the write
 * succeeded.
 */
#include "sdk/desktop/StatisticsLog.h"

#include <ctime>
#include <fstream>

#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {
std::string LocalTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S%z", &local);
    return buf;
}
}  // namespace

std::filesystem::path StatisticsLog::FilePath() { return engine::Device::DataFolder() / kFileName; }

std::string StatisticsLog::Append(const std::string& eventId, const Attributes& attributes) {
    engine::Json line = engine::Json::object();
    line["event"] = eventId;
    engine::Json attrs = engine::Json::object();
    for (auto& [k, v] : attributes) attrs[k] = v;
    line["attributes"] = std::move(attrs);
    line["time"] = LocalTimeText();
    // The replace handler swaps invalid UTF-8 for U+FFFD, where the default one would throw. An
    // indent of -1 keeps the event on one line.
    std::string text = line.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    auto path = FilePath();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) out << text << '\n';
    if (!out) engine::log::Error("TJ: cannot write {}", path.string());
    engine::log::Info("TJ statistics: {}", text);
    return text;
}
