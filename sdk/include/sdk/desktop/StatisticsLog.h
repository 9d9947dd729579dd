#pragma once
// The desktop SDK's statistics sink: every custom event becomes one JSON line
// {"event", "attributes", "time" (local)} appended to "statistics.jsonl" in the data folder.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class StatisticsLog {
public:
    static constexpr const char* kFileName = "statistics.jsonl";
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    // The line written (also when the file could not be written, which is logged).
    static std::string Append(const std::string& eventId, const Attributes& attributes);
    static std::filesystem::path FilePath();
};
