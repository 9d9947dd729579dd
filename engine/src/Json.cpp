#include "engine/Json.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::json {

namespace detail {

void WarnNotObject(const char* typeName, const char* gotType) {
    log::Warn("JSON: {} expects an object, got {}; keeping its current values", typeName, gotType);
}

bool ParseFrom(std::string_view text, Json& out, std::string_view source) {
    try {
        Json parsed = Json::parse(text.data(), text.data() + text.size());
        out = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        if (source.empty()) log::Error("JSON parse error: {}", e.what());
        else log::Error("JSON parse error in '{}': {}", source, e.what());
        return false;
    }
}

}  // namespace detail

bool Parse(std::string_view text, Json& out) { return detail::ParseFrom(text, out, {}); }

std::optional<Json> LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Error("JSON: cannot open '{}'", path.string());
        return std::nullopt;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) {
        log::Error("JSON: cannot read '{}'", path.string());
        return std::nullopt;
    }
    Json j;
    if (!detail::ParseFrom(buf.str(), j, path.string())) return std::nullopt;
    return j;
}

bool SaveFile(const std::filesystem::path& path, const Json& value, bool pretty) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        log::Error("JSON: cannot create the folder of '{}': {}", path.string(), ec.message());
        return false;
    }
    const std::string text = value.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
    auto tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            log::Error("JSON: cannot write '{}'", tmp.string());
            out.close();
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        log::Error("JSON: cannot replace '{}': {}", path.string(), ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace engine::json
