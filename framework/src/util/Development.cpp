/*
 * Forwards text to the engine log while isEnableDebug is set; types other than Warning and Log are
 * written as errors.
 */
#include "framework/util/Development.h"

#include "engine/Log.h"

void Development::Log(std::string_view text, LogType type) {
    if (!isEnableDebug) return;
    switch (type) {
        case LogType::Warning: engine::log::Write(engine::log::Level::warn, text); break;
        case LogType::Log: engine::log::Write(engine::log::Level::info, text); break;
        default: engine::log::Write(engine::log::Level::err, text); break;
    }
}
