#pragma once
// A switch for debug log lines.
#include <string_view>

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Development {
public:
    static inline bool isEnableDebug = true;
    // A warning, a plain line, or an error for every other type; only while the switch is on.
    static void Log(std::string_view text, LogType type = LogType::Log);
};
