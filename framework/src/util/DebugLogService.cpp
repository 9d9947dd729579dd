/*
 * Keeps one growing log text, newest line first, and hands the whole text to the sink, if set,
 * after each new line. The static entry points drop lines while there is no valid, enabled
 * instance.
 */
#include "framework/util/DebugLogService.h"

void DebugLogService::Put(const std::string& line) {
    text_ = text_.empty() ? line : line + "\n" + text_;
    if (sink_) sink_(text_);
}

void DebugLogService::Log(std::string_view line) {
    if (!IsInstanceValid() || !Instance()->IsEnabledService()) return;
    Instance()->Put(std::string(line));
}

void DebugLogService::LogWarning(std::string_view line) {
    if (!IsInstanceValid() || !Instance()->IsEnabledService()) return;
    Instance()->Put("<color=yellow>" + std::string(line) + "</color>");
}

void DebugLogService::LogError(std::string_view line) {
    if (!IsInstanceValid() || !Instance()->IsEnabledService()) return;
    Instance()->Put("<color=red>" + std::string(line) + "</color>");
}
