/*
 * Writes match events as JSON, one object per line, to the file named in MatchRunOptions, and
 * prints run summaries to stdout. Write stamps an event with the time since BeginMatch, Format
 * builds the line, and Open supplies the file; an empty path turns the log off. The handle, the
 * path and the start time sit in one static object without a lock, so calls must not overlap on
 * different threads.
 */
#include "game/match/MatchLog.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/match/MatchRunOptions.h"

namespace {
struct LogFile {
    std::FILE* file = nullptr;
    std::string path;
    std::string opened;  // paths already truncated in this run
    double matchStart = 0;
    // Keeps a path that cannot be opened from logging an error for every event; the next
    // successful open clears it.
    bool failed = false;
};
LogFile& State() {
    static LogFile s;
    return s;
}

void AppendEscaped(std::string& out, std::string_view text) {
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    // A tiny negative such as -0.0001 rounds to "-0.000"; the sign is dropped so that zero has one
    // spelling.
    if (s == "-0.000") s = "0.000";
    out += s;
}

void AppendValue(std::string& out, const MatchLog::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) AppendEscaped(out, *s);
    else if (auto* i = std::get_if<int64_t>(&v)) out += std::to_string(*i);
    else if (auto* d = std::get_if<double>(&v)) AppendNumber(out, *d);
    else if (auto* b = std::get_if<bool>(&v)) out += *b ? "true" : "false";
    else if (auto* l = std::get_if<std::vector<std::string>>(&v)) {
        out += '[';
        for (size_t k = 0; k < l->size(); ++k) {
            if (k) out += ',';
            AppendEscaped(out, (*l)[k]);
        }
        out += ']';
    }
}

std::FILE* Open() {
    LogFile& s = State();
    const std::string& path = MatchRunOptions::Current().matchLogPath;
    if (s.file && s.path == path) return s.file;
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path = path;
    // The first open of a path in a run starts the file afresh; later ones append.
    bool first = s.opened.find("\n" + path + "\n") == std::string::npos;
    s.file = std::fopen(path.c_str(), first ? "w" : "a");
    if (!s.file) {
        if (!s.failed) engine::log::Error("match log: cannot open {}", path);
        s.failed = true;
        return nullptr;
    }
    s.failed = false;
    // Recorded only after a successful open, so a failed first try still starts the file afresh
    // later. The newlines on both sides keep "a.log" from matching inside "data.log".
    if (first) s.opened += "\n" + path + "\n";
    return s.file;
}
}  // namespace

// Fields keep the order given, for example {"t":1.500,"ev":"end","win":true}. Repeated keys are
// not merged.
std::string MatchLog::Format(double t, std::string_view ev, const std::vector<Field>& fields) {
    std::string out = "{\"t\":";
    AppendNumber(out, t);
    out += ",\"ev\":";
    AppendEscaped(out, ev);
    for (const Field& f : fields) {
        out += ',';
        AppendEscaped(out, f.key);
        out += ':';
        AppendValue(out, f.value);
    }
    out += '}';
    return out;
}

bool MatchLog::Enabled() { return !MatchRunOptions::Current().matchLogPath.empty(); }

void MatchLog::BeginMatch() { State().matchStart = engine::Time::time(); }

double MatchLog::MatchTime() {
    double t = engine::Time::time() - State().matchStart;
    return t < 0 ? 0 : t;
}

void MatchLog::Write(std::string_view ev, std::initializer_list<Field> fields) {
    if (!Enabled()) return;
    Write(ev, std::vector<Field>(fields));
}

void MatchLog::Write(std::string_view ev, const std::vector<Field>& fields) {
    if (!Enabled()) return;
    std::FILE* f = Open();
    if (!f) return;
    std::string line = Format(MatchTime(), ev, fields);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), f);
    // Other events may wait in the stdio buffer; the end of a match pushes them out with it.
    if (ev == "end") std::fflush(f);
}

// Forgetting the opened paths means that the next write to the same path truncates the file again.
void MatchLog::Close() {
    LogFile& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path.clear();
    s.opened.clear();
}

void MatchRunOptions::MatchEnded(const std::string& summary) {
    ++matchesEnded;
    if (printSummaries) {
        std::fputs(summary.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

// The count rises even when summaries are off; only the printing depends on the option.
void MatchRunOptions::MiniGameEnded(const std::string& id, const std::string& result) {
    ++miniGamesEnded;
    if (!printSummaries) return;
    std::string line = "minigame " + std::to_string(miniGamesEnded) + ": id " + id + " result " + result + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}
