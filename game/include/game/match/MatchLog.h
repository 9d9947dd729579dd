#pragma once
// The match log: one JSON object a line, {"t":<game seconds since the match started>,
// "ev":<event>, fields...}, appended to MatchRunOptions::Current().matchLogPath when it is
// set. Output is byte-stable for a given run: floats with 3 decimals, fields in the order
// given, no wall-clock values.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class MatchLog {
public:
    using Value = std::variant<std::string, int64_t, double, bool, std::vector<std::string>>;
    struct Field {
        std::string key;
        Value value;
        Field(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
        Field(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
        Field(std::string k, int v) : key(std::move(k)), value(int64_t{v}) {}
        Field(std::string k, int64_t v) : key(std::move(k)), value(v) {}
        Field(std::string k, float v) : key(std::move(k)), value(double{v}) {}
        Field(std::string k, double v) : key(std::move(k)), value(v) {}
        Field(std::string k, bool v) : key(std::move(k)), value(v) {}
        Field(std::string k, std::vector<std::string> v) : key(std::move(k)), value(std::move(v)) {}
    };

    // Appends one line when a log path is set; "t" is game time since BeginMatch.
    static void Write(std::string_view ev, std::initializer_list<Field> fields);
    static void Write(std::string_view ev, const std::vector<Field>& fields);
    // A new match starts: its clock restarts at 0 (the match controller calls it).
    static void BeginMatch();
    // Whether lines are written at all.
    static bool Enabled();
    // Game seconds since the match started.
    static double MatchTime();
    // The line for an event, without writing it (tests).
    static std::string Format(double t, std::string_view ev, const std::vector<Field>& fields);
    // Closes the file and forgets it: the next write starts it afresh (tests).
    static void Close();
};
