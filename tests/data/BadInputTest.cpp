// Stored and authored text that is too deep, out of range or misspelt: each data reader logs it
// and keeps its fallback.
#include <climits>
#include <fstream>

#include "DataFixture.h"
#include "data/DataBoot.h"
#include "engine/Log.h"

namespace {

// Feeds malformed text to the data readers by way of the settings store, a copied configs folder
// and the record parser, then checks both the log line and the value left in place. The DataTest
// fixture empties settings and ports before each test, so a test plants its text first, opens a
// log capture next and triggers the load last. Deep builds balanced, well-formed JSON of 20000
// nested arrays, so only the depth limit can reject it. The Level of 3 after the nesting would
// show up if a reader kept part of a rejected text.
std::string Deep(const char* key) {
    return std::string("{\"") + key + "\":" + std::string(20000, '[') + std::string(20000, ']') + ",\"Level\":3}";
}

TEST_F(DataTest, DeepStoredTextFallsBackInEveryStoredReader) {
    auto& s = engine::Settings::Instance();
    const std::string record = Deep("CoinBalance"), tuning = Deep("TimeMatch"), catalogue = Deep("FishDatas");
    // All three texts must be stored before DataBoot, because the record and both overrides are
    // read during that call; the capture is opened before it for the same reason.
    s.SetString("USER_DATA_PREF", record);
    s.SetString("GamePlayConfigKey", tuning);
    s.SetString("FishDataConfigKey", catalogue);
    engine::log::Capture cap;
    DataBoot();
    struct Case {
        const char* reader;
        const char* logged;
    };
    for (const Case& c : {Case{"saved record", "JSON parse error in 'the saved record': nested deeper than 128"},
                          Case{"saved record", "kept it under 'USER_DATA_PREF_BACKUP'"},
                          Case{"tuning override", "JSON parse error in 'GamePlayConfigKey': nested deeper"},
                          Case{"tuning override", "LoadGamePlayConfig:: the stored override does not parse"},
                          Case{"catalogue override", "JSON parse error in 'FishDataConfigKey': nested deeper"},
                          Case{"catalogue override", "LoadFishDataConfig:: the stored override does not parse"}})
        EXPECT_TRUE(cap.Contains(c.logged)) << c.reader << ": " << c.logged;
    EXPECT_TRUE(Service()->IsNewUser());
    // The stored text says Level 3, so 1 shows that the whole record was replaced and not read in
    // part.
    EXPECT_EQ(Record().Level, 1);
    EXPECT_EQ(s.GetString("USER_DATA_PREF_BACKUP"), record);  // the only copy is kept
    EXPECT_EQ(Config()->GamePlayConfig.TimeMatch, 120);
    EXPECT_EQ(Record().FishIdSelected, "sharky");
}

TEST_F(DataTest, AuthoredFilesReportDeepTextAndUnknownKeysByFile) {
    TempDir dir;
    auto configs = dir.path() / "configs";
    std::filesystem::create_directories(configs);
    // The whole folder is copied so that only the two files rewritten below differ from the
    // authored set, which lets the final count of unknown keys speak for the other files too.
    for (const auto& e : std::filesystem::directory_iterator(AssetReader::AssetsDir() / "configs"))
        std::filesystem::copy_file(e.path(), configs / e.path().filename());
    std::ofstream(configs / "FlagAssetConfig.json", std::ios::trunc) << Deep("Flags");
    // One valid key sits beside three misspelt ones, the last inside a nested object. Their
    // values, 99 and 1, must not reach TimeMatch or MaxBot.
    std::ofstream(configs / "GamePlayConfig.json", std::ios::trunc)
        << R"({"TimeMatch": 90, "TimeMatchh": 99, "MaxBott": 1, "ComboInfo": {"ComboDurration": 1}})";
    AssetReader::SetAssetsDirOverride(dir.path());
    engine::log::Capture cap;
    auto* cfg = Config();
    cfg->LoadAssets();  // made before the override: read the copied folder
    EXPECT_TRUE(cap.Contains("configs/FlagAssetConfig.json"));
    EXPECT_TRUE(cap.Contains("nested deeper than 128"));
    EXPECT_TRUE(cap.Contains("FlagAssetConfig.json' is not a valid configs/FlagAssetConfig.json record"));
    struct Case {
        const char* key;
        const char* type;
    };
    // The message names the record type that holds the key, so the nested one is reported under
    // ComboData. A count of exactly 1 also rules out repeated reports.
    for (const Case& c : {Case{"TimeMatchh", "GamePlayConfig"}, Case{"MaxBott", "GamePlayConfig"},
                          Case{"ComboDurration", "ComboData"}})
        EXPECT_EQ(cap.Count(std::string("JSON: 'configs/GamePlayConfig.json': unknown key '") + c.key + "' in " +
                            c.type + "; ignored"),
                  1u)
            << c.key;
    EXPECT_EQ(cap.Count("unknown key"), 3u);  // the other authored files are clean
    EXPECT_EQ(cfg->GamePlayConfig.TimeMatch, 90);
    EXPECT_EQ(cfg->GamePlayConfig.MaxBot, 10);
}

// ---- the played-match count

struct PlayedCase {
    const char* name;
    // An empty optional leaves the key out of the store, which is a different case from a stored
    // 0.
    std::optional<int> stored;
    int read;
    // Expected count after one AddUserPlayedCount call, both in the service and in the store.
    int afterMatch;
};

class PlayedCountTest : public DataTest, public ::testing::WithParamInterface<PlayedCase> {};

TEST_P(PlayedCountTest, CountSaturatesAndNeverGoesNegative) {
    const PlayedCase& c = GetParam();
    if (c.stored) engine::Settings::Instance().SetInt("USER_PLAYED_COUNT", *c.stored);
    engine::log::Capture cap;
    auto* svc = Service();
    EXPECT_EQ(svc->UserPlayedCount(), c.read);
    // The key is named in the log just for a negative stored value: -5 is reported, while 7,
    // INT_MAX and an absent key are not.
    EXPECT_EQ(cap.Contains("USER_PLAYED_COUNT"), c.stored && *c.stored < 0);
    // At INT_MAX the count must stay where it is, since a plain signed increment would overflow,
    // which is undefined in C++.
    svc->AddUserPlayedCount();
    EXPECT_EQ(svc->UserPlayedCount(), c.afterMatch);
    EXPECT_EQ(engine::Settings::Instance().GetInt("USER_PLAYED_COUNT"), c.afterMatch);
    svc->SetUserPlayedCount(-4);
    EXPECT_EQ(svc->UserPlayedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, PlayedCountTest,
                         ::testing::Values(PlayedCase{"absent", std::nullopt, 0, 1}, PlayedCase{"some", 7, 7, 8},
                                           PlayedCase{"one below the top", INT_MAX - 1, INT_MAX - 1, INT_MAX},
                                           PlayedCase{"at the top", INT_MAX, INT_MAX, INT_MAX},
                                           PlayedCase{"negative", -5, 0, 1},
                                           PlayedCase{"most negative", INT_MIN, 0, 1}),
                         [](const auto& p) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "at the top" becomes "at_the_top".
                             std::string n = p.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// ---- out-of-range record values

struct ClampCase {
    const char* text;
    // A pointer to member lets one table check a different int field in each row.
    int UserData::*field;
    int want;
    const char* warned;  // null: no warning
};

TEST_F(DataTest, OutOfRangeRecordValuesAreClampedWithAWarningOnLoad) {
    // Zero is the inclusive lower bound: Level -3 becomes 0 with a warning, while Level 0 passes
    // in silence.
    std::vector<ClampCase> cases = {
        {R"({"CoinBalance": -5})", &UserData::CoinBalance, 0, "UserData: CoinBalance -5 is out of range; set to 0"},
        {R"({"DiamondBalance": -1})", &UserData::DiamondBalance, 0, "DiamondBalance -1 is out of range"},
        {R"({"Level": -3})", &UserData::Level, 0, "Level -3 is out of range"},
        {R"({"CurrentEnergy": -10})", &UserData::CurrentEnergy, 0, "CurrentEnergy -10 is out of range"},
        {R"({"MaxEnergy": -1, "CurrentEnergy": 4})", &UserData::MaxEnergy, 0, "MaxEnergy -1 is out of range"},
        // Energy offers add past the maximum; a load keeps it.
        {R"({"CurrentEnergy": 500, "MaxEnergy": 150})", &UserData::CurrentEnergy, 500, nullptr},
        {R"({"CurrentEnergy": 150, "MaxEnergy": 150, "Level": 0})", &UserData::CurrentEnergy, 150, nullptr},
        // Keys of older or newer records pass in silence.
        {R"({"CoinBalance": 12, "OldField": 1, "FutureRecord": {"a": [1]}})", &UserData::CoinBalance, 12, nullptr},
    };
    for (const auto& c : cases) {
        // Each row gets its own capture, or a warning from an earlier row would break the check
        // that silent rows log nothing.
        engine::log::Capture cap;
        auto rec = UserData::FromJSonString(c.text);
        ASSERT_TRUE(rec) << c.text;
        EXPECT_EQ((*rec).*c.field, c.want) << c.text;
        // GoogleTest evaluates the streamed text only on failure, so front() is not called on an
        // empty list of lines.
        if (c.warned) EXPECT_TRUE(cap.Contains(c.warned)) << c.text;
        else EXPECT_TRUE(cap.Lines().empty()) << c.text << ": " << cap.Lines().front();
        // The member FromJson is a second way in and must clamp just as the static one does.
        UserData again;
        ASSERT_TRUE(again.FromJson(c.text));
        EXPECT_EQ(again.*c.field, c.want) << c.text;
    }
    // The service's load goes through the same clamp.
    engine::Settings::Instance().SetString("USER_DATA_PREF", R"({"CoinBalance": -7, "Level": 4})");
    engine::log::Capture cap;
    EXPECT_EQ(Record().CoinBalance, 0);
    EXPECT_EQ(Record().Level, 4);
    // A clamped record still counts as loaded; the player is new only when the stored text could
    // not be used.
    EXPECT_FALSE(Service()->IsNewUser());
    EXPECT_TRUE(cap.Contains("CoinBalance -7 is out of range"));
}

}  // namespace
