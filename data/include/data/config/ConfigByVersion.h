#pragma once
// A value that depends on the app version: rows of (version, value).
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"

// A dotted version of two to four numbers ("1.2", "1.2.3.4"), padded with zeros to four;
// none when it does not parse.
std::optional<std::vector<int>> ParseDottedVersion(std::string_view text);

template <class T>
struct ConfigByVersion {
    struct Config {
        std::string version;
        T value{};
    };
    bool isDirty = true;
    T currentValue{};
    std::vector<Config> configs;

    // The value of the highest row not above the app version, else the lowest row; cached
    // on the first answer. A version that does not parse fails (none, nothing cached).
    std::optional<T> GetValueGreaterEqualTo(const std::string& version) {
        if (!isDirty) return currentValue;
        if (configs.empty()) {
            SetValue(T{});
            return currentValue;
        }
        auto app = ParseDottedVersion(version);
        if (!app) {
            engine::log::Error("ConfigByVersion: app version '{}' is not a dotted version", version);
            return std::nullopt;
        }
        if (configs.size() == 1) {
            SetValue(configs[0].value);
            return currentValue;
        }
        std::vector<std::pair<std::vector<int>, Config>> rows;
        for (auto& c : configs) {
            auto v = ParseDottedVersion(c.version);
            if (!v) {
                engine::log::Error("ConfigByVersion: row version '{}' is not a dotted version", c.version);
                return std::nullopt;
            }
            rows.emplace_back(std::move(*v), c);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        configs.clear();
        for (auto& r : rows) configs.push_back(r.second);
        const Config* pick = &configs.front();
        for (std::size_t i = rows.size(); i-- > 0;)
            if (!(*app < rows[i].first)) {
                pick = &configs[i];
                break;
            }
        SetValue(pick->value);
        return currentValue;
    }

    void SetValue(T v) {
        currentValue = std::move(v);
        isDirty = false;
    }
};

struct BoolConfigByVersion : ConfigByVersion<bool> {
    std::string AndroidUrl;
    std::string iOSUrl;
};
ENGINE_JSON_FIELDS(ConfigByVersion<bool>::Config, version, value);
ENGINE_JSON_FIELDS(BoolConfigByVersion, isDirty, currentValue, configs, AndroidUrl, iOSUrl);
