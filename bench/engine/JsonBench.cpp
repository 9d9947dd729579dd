/*
 * Measures turning a wide struct into JSON text and back, together and as separate halves. The
 * structs carry default values and are listed field by field in a macro, which is what lets the
 * engine's ToJson and FromJson handle them. Each benchmark works on a default-built record, so the
 * text is the same in every iteration.
 */
#include "engine/Json.h"

#include <benchmark/benchmark.h>

namespace jb {

// Gives the record an enum type; its fields use B, whose value is 1 rather than 0.
enum class Kind { A, B, C };

// A nested object with a list inside, so that reading and writing must descend more than one
// level. Big holds twelve of these, which adds 48 inner fields to its own 120.
struct Part {
    int id = 3;
    float scale = 1.5f;
    std::string label = "part";
    // None of these three has an exact binary form, unlike the .25 and .125 fractions in Big, so
    // they are the values that need more digits as text.
    std::vector<float> points{0.1f, 0.2f, 0.3f};
};
// The names are listed by hand and must match the members; renaming a member means changing this
// list too.
ENGINE_JSON_FIELDS(Part, id, scale, label, points);

// Shaped like the saved player record: about 120 fields of mixed types.
struct Big {
    // The types repeat every ten fields: int, float, string, bool, double, int64, enum, int list,
    // Part, map. Twelve such blocks make 120 fields. Most values follow the field's number, so
    // field14 is 14.125 and field17 ends in 17.
    int field0 = 0;
    float field1 = 1.25f;
    std::string field2 = "name_2";
    bool field3 = true;
    double field4 = 4.125;
    // Five billion is beyond the 32-bit maximum of 2,147,483,647, so these fields need full 64-bit
    // handling on both the write and the read side.
    int64_t field5 = 5000000000LL;
    Kind field6 = Kind::B;
    std::vector<int> field7 = {1, 2, 3, 7};
    // The empty braces keep Part's own defaults: id 3, scale 1.5, its label and three points.
    Part field8 = {};
    // One entry per map, holding the field's number under the same key, so this type costs a
    // nested object with a single member.
    std::map<std::string, int> field9 = {{"a", 9}};
    int field10 = 10;
    float field11 = 11.25f;
    std::string field12 = "name_12";
    bool field13 = true;
    double field14 = 14.125;
    int64_t field15 = 15000000000LL;
    Kind field16 = Kind::B;
    std::vector<int> field17 = {1, 2, 3, 17};
    Part field18 = {};
    std::map<std::string, int> field19 = {{"a", 19}};
    int field20 = 20;
    float field21 = 21.25f;
    std::string field22 = "name_22";
    bool field23 = true;
    double field24 = 24.125;
    int64_t field25 = 25000000000LL;
    Kind field26 = Kind::B;
    std::vector<int> field27 = {1, 2, 3, 27};
    Part field28 = {};
    std::map<std::string, int> field29 = {{"a", 29}};
    int field30 = 30;
    float field31 = 31.25f;
    std::string field32 = "name_32";
    bool field33 = true;
    double field34 = 34.125;
    int64_t field35 = 35000000000LL;
    Kind field36 = Kind::B;
    std::vector<int> field37 = {1, 2, 3, 37};
    Part field38 = {};
    std::map<std::string, int> field39 = {{"a", 39}};
    int field40 = 40;
    float field41 = 41.25f;
    std::string field42 = "name_42";
    bool field43 = true;
    double field44 = 44.125;
    int64_t field45 = 45000000000LL;
    Kind field46 = Kind::B;
    std::vector<int> field47 = {1, 2, 3, 47};
    Part field48 = {};
    std::map<std::string, int> field49 = {{"a", 49}};
    int field50 = 50;
    float field51 = 51.25f;
    std::string field52 = "name_52";
    bool field53 = true;
    double field54 = 54.125;
    int64_t field55 = 55000000000LL;
    Kind field56 = Kind::B;
    std::vector<int> field57 = {1, 2, 3, 57};
    Part field58 = {};
    std::map<std::string, int> field59 = {{"a", 59}};
    int field60 = 60;
    float field61 = 61.25f;
    std::string field62 = "name_62";
    bool field63 = true;
    double field64 = 64.125;
    int64_t field65 = 65000000000LL;
    Kind field66 = Kind::B;
    std::vector<int> field67 = {1, 2, 3, 67};
    Part field68 = {};
    std::map<std::string, int> field69 = {{"a", 69}};
    int field70 = 70;
    float field71 = 71.25f;
    std::string field72 = "name_72";
    bool field73 = true;
    double field74 = 74.125;
    int64_t field75 = 75000000000LL;
    Kind field76 = Kind::B;
    std::vector<int> field77 = {1, 2, 3, 77};
    Part field78 = {};
    std::map<std::string, int> field79 = {{"a", 79}};
    int field80 = 80;
    float field81 = 81.25f;
    std::string field82 = "name_82";
    bool field83 = true;
    double field84 = 84.125;
    int64_t field85 = 85000000000LL;
    Kind field86 = Kind::B;
    std::vector<int> field87 = {1, 2, 3, 87};
    Part field88 = {};
    std::map<std::string, int> field89 = {{"a", 89}};
    int field90 = 90;
    float field91 = 91.25f;
    std::string field92 = "name_92";
    bool field93 = true;
    double field94 = 94.125;
    int64_t field95 = 95000000000LL;
    Kind field96 = Kind::B;
    std::vector<int> field97 = {1, 2, 3, 97};
    Part field98 = {};
    std::map<std::string, int> field99 = {{"a", 99}};
    int field100 = 100;
    float field101 = 101.25f;
    std::string field102 = "name_102";
    bool field103 = true;
    double field104 = 104.125;
    int64_t field105 = 105000000000LL;
    Kind field106 = Kind::B;
    std::vector<int> field107 = {1, 2, 3, 107};
    Part field108 = {};
    std::map<std::string, int> field109 = {{"a", 109}};
    int field110 = 110;
    float field111 = 111.25f;
    std::string field112 = "name_112";
    bool field113 = true;
    double field114 = 114.125;
    int64_t field115 = 115000000000LL;
    Kind field116 = Kind::B;
    std::vector<int> field117 = {1, 2, 3, 117};
    Part field118 = {};
    std::map<std::string, int> field119 = {{"a", 119}};
};
// Names all 120 fields in declaration order. A field added to Big has to be added here as well to
// be part of the measured work, and the 120 in the benchmark names counts these top-level entries.
ENGINE_JSON_FIELDS(Big, field0, field1, field2, field3, field4, field5, field6, field7, field8, field9, field10, field11, field12, field13, field14, field15, field16, field17, field18, field19, field20, field21, field22, field23, field24, field25, field26, field27, field28, field29, field30, field31, field32, field33, field34, field35, field36, field37, field38, field39, field40, field41, field42, field43, field44, field45, field46, field47, field48, field49, field50, field51, field52, field53, field54, field55, field56, field57, field58, field59, field60, field61, field62, field63, field64, field65, field66, field67, field68, field69, field70, field71, field72, field73, field74, field75, field76, field77, field78, field79, field80, field81, field82, field83, field84, field85, field86, field87, field88, field89, field90, field91, field92, field93, field94, field95, field96, field97, field98, field99, field100, field101, field102, field103, field104, field105, field106, field107, field108, field109, field110, field111, field112, field113, field114, field115, field116, field117, field118, field119);

}  // namespace jb

namespace {

// Each iteration writes the record to a new string and parses that string into a new record, so
// allocation and destruction of both are part of the time.
void BM_JsonRoundTrip120Fields(benchmark::State& state) {
    jb::Big big;
    // Declared outside the loop so that the size survives it. The record does not change, so the
    // last iteration's size stands for all of them.
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = engine::json::ToJson(big);
        auto back = engine::json::FromJson<jb::Big>(text);
        benchmark::DoNotOptimize(back);
        bytes = text.size();
    }
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonRoundTrip120Fields);

// The writing half alone; the record is built once before the loop.
void BM_JsonWrite120Fields(benchmark::State& state) {
    jb::Big big;
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::ToJson(big));
}
BENCHMARK(BM_JsonWrite120Fields);

void BM_JsonRead120Fields(benchmark::State& state) {
    // Written once up front, so the loop times reading without writing.
    const std::string text = engine::json::ToJson(jb::Big{});
    for (auto _ : state) {
        // A fresh record per iteration, so its default strings, lists and maps are built and
        // destroyed inside the timed loop. The text came from the same defaults, so the read puts
        // back equal values.
        jb::Big big;
        benchmark::DoNotOptimize(engine::json::FromJsonOverwrite(text, big));
    }
}
BENCHMARK(BM_JsonRead120Fields);

}  // namespace
