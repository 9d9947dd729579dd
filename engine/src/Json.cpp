/*
 * Reads and writes JSON text and files, reporting failures through the log and the return value.
 * LoadFile and Parse both go through ParseJson, which checks the nesting depth before it parses.
 * ReadScope objects form a per-thread stack that names the source being read, so that warnings
 * about unknown keys can mention it.
 */
#include "engine/Json.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::json {

namespace detail {

void WarnNotObject(const char* typeName, const char* gotType) {
    log::Warn("JSON: {} expects an object, got {}; keeping its current values", typeName, gotType);
}

void ParseError(std::string_view what, std::string_view reason) {
    if (what.empty()) log::Error("JSON parse error: {}", reason);
    else log::Error("JSON parse error in '{}': {}", what, reason);
}

// The byte offset where the nesting of arrays and objects first passes
// kMaxDepth, or npos. Brackets inside strings do not count. On text that is
// not JSON the count only has to be right up to the first error, which is as
// far as the parser builds anything.
std::size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Exactly kMaxDepth open levels still pass; the next opening bracket is the one
            // reported.
            if (++depth > kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace detail

// Too deep a nesting is refused before anything is built. Parser exceptions end here, so callers
// only need to test for nullopt.
std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    if (std::size_t at = detail::TooDeepAt(text); at != std::string_view::npos) {
        detail::ParseError(what, "nested deeper than " + std::to_string(kMaxDepth) + " levels at byte " +
                                     std::to_string(at));
        return std::nullopt;
    }
    try {
        return Json::parse(text.data(), text.data() + text.size());
    } catch (const std::exception& e) {
        detail::ParseError(what, e.what());
        return std::nullopt;
    }
}

bool Parse(std::string_view text, Json& out) {
    auto parsed = ParseJson(text, {});
    if (!parsed) return false;
    // Assigned only after success, so `out` keeps its old value when the text is bad.
    out = std::move(*parsed);
    return true;
}

namespace {
thread_local ReadScope* currentScope = nullptr;
}

ReadScope::ReadScope(std::string source, bool checkUnknownKeys)
    : source_(std::move(source)), checkUnknownKeys_(checkUnknownKeys), outer_(currentScope) {
    currentScope = this;
}

ReadScope::~ReadScope() { currentScope = outer_; }

ReadScope* ReadScope::Current() { return currentScope; }

// Warns once per type and key within a scope, so an array of 100 objects with the same stray key
// gives one line.
void ReadScope::NoteUnknownKey(const char* typeName, const std::string& key) {
    std::string id = std::string(typeName) + '.' + key;
    for (const auto& w : warned_)
        if (w == id) return;
    warned_.push_back(std::move(id));
    log::Warn("JSON: '{}': unknown key '{}' in {}; ignored", source_, key, typeName);
}

std::optional<Json> LoadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as stored, so offsets in parse errors match the file. An empty
    // file opens well but fails in the parser.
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
    return ParseJson(buf.str(), path.string());
}

bool SaveFile(const std::filesystem::path& path, const Json& value, bool pretty) {
    std::error_code ec;
    // A folder that already exists is not an error.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        log::Error("JSON: cannot create the folder of '{}': {}", path.string(), ec.message());
        return false;
    }
    // Indent 2 is the pretty form and -1 puts all on one line. Invalid UTF-8 is replaced instead
    // of making dump throw.
    const std::string text = value.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
    // The text goes to "<path>.tmp" beside the target and is renamed over it at the end, so a
    // failed write leaves the previous file as it was. The inner block closes the stream before
    // the rename.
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
