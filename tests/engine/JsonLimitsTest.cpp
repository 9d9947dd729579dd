// Outside JSON text: the nesting limit of the one parse, numbers a record cannot hold, and the
// read scope that names the file and reports unknown keys.
#include "engine/Json.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace ej = engine::json;
using engine::Json;

namespace jl {
// The non-zero defaults show whether a refused field kept its value. Speed and Range differ in
// width, so one number can overflow the first and still fit the second.
struct Tuning {
    float Speed = 2;
    double Range = 1;
    int Count = 3;
    std::vector<float> Points;
};
ENGINE_JSON_FIELDS(Tuning, Speed, Range, Count, Points);

struct Holder {
    Tuning Inner;
    std::vector<Tuning> List;
};
ENGINE_JSON_FIELDS(Holder, Inner, List);
}  // namespace jl

namespace {

// Wraps core in depth levels of arrays or objects; Nested(2, '{', '}', "1") gives {"k":{"k":1}}.
std::string Nested(int depth, char open, char close, const std::string& core) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open == '{' ? std::string("{\"k\":") : std::string(1, open);
    s += core;
    s += std::string(static_cast<size_t>(depth), close);
    return s;
}

struct DepthCase {
    const char* name;
    std::string text;
    bool accepted;
};

TEST(JsonLimitsTest, NestingPastTheLimitIsRefusedWithoutCrashing) {
    // The limit comes from the parser's constant, but the message checked below spells out 128, so
    // a change to kMaxDepth needs both.
    const int limit = ej::kMaxDepth;
    std::vector<DepthCase> cases = {
        {"arrays at the limit", Nested(limit, '[', ']', "1"), true},
        {"arrays one past the limit", Nested(limit + 1, '[', ']', "1"), false},
        {"objects at the limit", Nested(limit, '{', '}', "1"), true},
        {"objects one past the limit", Nested(limit + 1, '{', '}', "1"), false},
        {"20,000 deep then another key", "{\"a\":" + Nested(20000, '[', ']', "") + ",\"b\":1}", false},
        {"20,000 deep and never closed", "{\"a\":" + std::string(20000, '['), false},
        {"brackets inside a text do not count", "{\"a\":\"" + std::string(20000, '[') + "\"}", true},
        {"an escaped quote keeps the text open", "[\"\\\"" + std::string(500, '{') + "\"]", true},
    };
    for (const auto& c : cases) {
        engine::log::Capture cap;
        auto j = ej::ParseJson(c.text, "case.json");
        EXPECT_EQ(j.has_value(), c.accepted) << c.name;
        if (!c.accepted) {
            EXPECT_TRUE(cap.Contains("JSON parse error in 'case.json': nested deeper than 128")) << c.name;
            // The value 5 is a marker: a refused parse must leave the output as it was.
            Json out = 5;
            EXPECT_FALSE(ej::Parse(c.text, out)) << c.name;
            EXPECT_EQ(out, 5) << c.name;
            EXPECT_FALSE(ej::FromJson<jl::Holder>(c.text)) << c.name;
        }
    }
}

TEST(JsonLimitsTest, DeepFileIsRefusedNamingTheFile) {
    // The process id keeps test runs going on at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("skewersea_deep_" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << "{\"a\":" << std::string(20000, '[') << std::string(20000, ']') << ",\"b\":1}";
    engine::log::Capture cap;
    EXPECT_FALSE(ej::LoadFile(path));
    EXPECT_TRUE(cap.Contains(path.string()));
    EXPECT_TRUE(cap.Contains("nested deeper"));
    std::filesystem::remove(path);
}

struct NumberCase {
    const char* name;
    const char* text;
    float speed;
    double range;
    // Concerns Speed alone; Range fits its double in each of the cases.
    bool warned;
};

TEST(JsonLimitsTest, NumbersARecordCannotHoldKeepTheCurrentValue) {
    std::vector<NumberCase> cases = {
        {"ordinary", R"({"Speed": 3.5, "Range": 4})", 3.5f, 4, false},
        {"beyond a float, fine for a double", R"({"Speed": 1e39, "Range": 1e39})", 2, 1e39, true},
        {"largest float", R"({"Speed": 3.4028234e38})", 3.4028234e38f, 1, false},
    };
    // A float ends near 3.4e38, so 1e39 leaves Speed at its default 2 with a warning, while Range
    // takes 1e39 from the same text.
    for (const auto& c : cases) {
        engine::log::Capture cap;
        auto t = ej::FromJson<jl::Tuning>(c.text);
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->Speed, c.speed) << c.name;
        EXPECT_EQ(t->Range, c.range) << c.name;
        EXPECT_EQ(cap.Contains("field 'Speed' of Tuning"), c.warned) << c.name;
    }
    // One bad element refuses the whole list.
    engine::log::Capture cap;
    // A double ends near 1.8e308, so here the text itself fails and no record comes back, unlike
    // 1e39, which costs only the one field.
    EXPECT_FALSE(ej::FromJson<jl::Tuning>(R"({"Speed": 1e400})"));  // beyond a double: not read at all
    auto t = ej::FromJson<jl::Tuning>(R"({"Points": [1, 2, 1e39]})");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Points.empty());
    // The index counts from zero, so [2] is the third element, 1e39. The good 1 and 2 before it
    // are dropped as well.
    EXPECT_TRUE(cap.Contains("[2]: number out of range"));
}

TEST(JsonLimitsTest, ScopeNamesTheFileAndWarnsEachUnknownKeyOnce) {
    // Sped appears three times, once in Inner and twice in List, but all three are in a Tuning, so
    // a single warning is expected. Count has the wrong type, which is a refused field and not an
    // unknown key.
    const char* text = R"({"Inner": {"Sped": 1, "Count": "x"},
                          "List": [{"Sped": 2}, {"Sped": 3, "Extra": 0}], "Top": 1})";
    {
        engine::log::Capture cap;
        // Applies to reads made while it is alive, so it has to be constructed before FromJson and
        // ends with the block.
        ej::ReadScope scope("configs/Tuning.json", true);
        auto h = ej::FromJson<jl::Holder>(text);
        ASSERT_TRUE(h);
        EXPECT_EQ(cap.Count("JSON: 'configs/Tuning.json': unknown key 'Sped' in Tuning; ignored"), 1u);
        EXPECT_EQ(cap.Count("unknown key 'Extra' in Tuning"), 1u);
        EXPECT_EQ(cap.Count("unknown key 'Top' in Holder"), 1u);
        EXPECT_TRUE(cap.Contains("JSON: 'configs/Tuning.json': field 'Count' of Tuning"));
        // Only Count is tallied here; the unknown keys are warned about but do not add to this
        // number.
        EXPECT_EQ(scope.refusedFields(), 1);
        EXPECT_EQ(h->Inner.Count, 3);
    }
    // Without a scope (the saved record, messages) unknown keys pass in silence.
    engine::log::Capture cap;
    EXPECT_TRUE(ej::FromJson<jl::Holder>(text));
    EXPECT_FALSE(cap.Contains("unknown key"));
    {
        // With false as the second argument the scope is active but unknown keys stay silent.
        ej::ReadScope quiet("saved", false);
        EXPECT_TRUE(ej::FromJson<jl::Holder>(text));
    }
    EXPECT_FALSE(cap.Contains("unknown key"));
    // Both scopes have ended, so none may remain registered to affect later reads.
    EXPECT_EQ(ej::ReadScope::Current(), nullptr);
}

}  // namespace
