// A saved record whose load repairs a field keeps its original text before anything saves over
// it; the record's counters and the tuning numbers whose sign the game relies on get ranges.
#include <fstream>
#include <functional>

#include "DataFixture.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

// The closing quote right after BACKUP makes this match a message about the first backup key only.
// A line naming 'USER_DATA_PREF_BACKUP_1' doesn't contain it.
constexpr const char* kKept = "kept its original text under 'USER_DATA_PREF_BACKUP'";

// Clears all settings, so backup keys left by an earlier case are gone and the first one is free
// again, then stores the text and loads it. The old record is dropped before LoadNow, so whatever
// userData holds afterwards comes from this load. The returned pointer is the shared instance, not
// the caller's to delete.
UserDataService* Reload(const std::string& text) {
    auto& s = engine::Settings::Instance();
    s.DeleteAll();
    s.SetString("USER_DATA_PREF", text);
    auto* svc = UserDataService::Instance();
    svc->userData.reset();
    svc->LoadNow();
    return svc;
}

// Each text has one damaged field among good ones. The order of the checks matters: the backup is
// read before Save is called, which shows that the load itself made it.
TEST_F(DataTest, ALoadThatResetsAFieldKeepsTheOriginalTextBeforeTheFirstSave) {
    struct Case {
        const char* name;
        std::string text;
        int coins;   // after the load
        int level;
        const char* logged;
    };
    // Covers a wrong type and a value out of range, at the top level and in a nested record. Text
    // isn't converted to a number: "5000" loads as 0 coins, while Level 7 beside it survives.
    const std::vector<Case> cases = {
        {"coins as text", R"({"CoinBalance":"5000","Level":7})", 0, 7, "field 'CoinBalance' of UserData"},
        {"negative wins", R"({"CoinBalance":900,"Level":7,"WinMatch":-3})", 900, 7, "WinMatch -3 is out of range"},
        {"bad nested field", R"({"CoinBalance":900,"Level":7,"Relic":{"TryMatchCount":"x"}})", 900, 7,
         "field 'TryMatchCount' of MapRelicData"},
        {"negative best points", R"({"CoinBalance":900,"Level":7,"pointHighestEndless":-2.5})", 900, 7,
         "pointHighestEndless -2.5 is out of range"},
    };
    for (const auto& c : cases) {
        // Opened before the load, since the repair is logged while loading.
        engine::log::Capture cap;
        auto* svc = Reload(c.text);
        // A repaired record still belongs to an existing player; only the damaged field is lost.
        EXPECT_FALSE(svc->IsNewUser()) << c.name;
        EXPECT_EQ(svc->userData->CoinBalance, c.coins) << c.name;
        EXPECT_EQ(svc->userData->Level, c.level) << c.name;
        auto& s = engine::Settings::Instance();
        // Compared with the exact input text, so a backup written out again from the parsed record
        // would not pass.
        EXPECT_EQ(s.GetString("USER_DATA_PREF_BACKUP", ""), c.text) << c.name;
        EXPECT_TRUE(cap.Contains(c.logged)) << c.name;
        EXPECT_TRUE(cap.Contains(kKept)) << c.name;
        // The next save writes the repaired record; the backup stays as it was.
        ASSERT_TRUE(svc->Save(true));
        EXPECT_NE(Stored(), c.text) << c.name;
        EXPECT_EQ(s.GetString("USER_DATA_PREF_BACKUP", ""), c.text) << c.name;
        // Loading the repaired record repairs nothing and keeps nothing more.
        svc->userData.reset();
        // A second capture, because the first one already holds the messages of the damaged load.
        engine::log::Capture again;
        svc->LoadNow();
        EXPECT_FALSE(again.Contains("bad field")) << c.name;
        // The first key is taken by now, so another backup would have shown up under this one.
        EXPECT_FALSE(s.HasKey("USER_DATA_PREF_BACKUP_1")) << c.name;
    }
}

// Two damaged records in a row must both survive: the second may not overwrite the first one's
// backup.
TEST_F(DataTest, ASecondRepairedRecordGoesToTheNextBackupKey) {
    auto& s = engine::Settings::Instance();
    const std::string first = R"({"CoinBalance":"5000"})", second = R"({"DiamondBalance":-4})";
    Reload(first);
    // Set directly instead of through Reload, whose DeleteAll would wipe the first backup and
    // leave nothing to step past.
    s.SetString("USER_DATA_PREF", second);
    auto* svc = UserDataService::Instance();
    svc->userData.reset();
    // Starts after the first load, so the message checked below can only come from the second.
    engine::log::Capture cap;
    svc->LoadNow();
    EXPECT_EQ(s.GetString("USER_DATA_PREF_BACKUP", ""), first);
    EXPECT_EQ(s.GetString("USER_DATA_PREF_BACKUP_1", ""), second);
    EXPECT_TRUE(cap.Contains("kept its original text under 'USER_DATA_PREF_BACKUP_1'"));
}

// Holds the same counters that other tests make negative, here with values in range, so a check
// that is too strict shows up as an unwanted backup or a "bad field" line.
TEST_F(DataTest, ACleanRecordIsLoadedWithoutABackup) {
    engine::log::Capture cap;
    auto* svc = Reload(R"({"CoinBalance":900,"Level":7,"WinMatch":2,"LoseMatch":1,"levelEndless":3,
                           "CurrMiniGameLevel":2,"pointHighestEndless":120.5})");
    EXPECT_EQ(svc->userData->CoinBalance, 900);
    // Asks for the key itself, as a backup with empty text would be wrong here too.
    EXPECT_FALSE(engine::Settings::Instance().HasKey("USER_DATA_PREF_BACKUP"));
    EXPECT_FALSE(cap.Contains("bad field"));
}

// Parses the text without the service, which shows that the ranges are applied by the record's own
// parsing and don't depend on LoadNow.
TEST_F(DataTest, NegativeCountersOfTheRecordAreRaisedToZeroWithAWarning) {
    struct Case {
        const char* text;
        // A pointer to member lets one loop check a different int field in each row.
        // pointHighestEndless can hold fractions and is no int member, so it is checked after the
        // loop.
        int UserData::*field;
        int want;
        // Null means that the row is in range and must log nothing.
        const char* warned;
    };
    const std::vector<Case> cases = {
        {R"({"WinMatch": -3})", &UserData::WinMatch, 0, "UserData: WinMatch -3 is out of range; set to 0"},
        {R"({"LoseMatch": -1})", &UserData::LoseMatch, 0, "UserData: LoseMatch -1 is out of range; set to 0"},
        {R"({"levelEndless": -7})", &UserData::levelEndless, 0, "UserData: levelEndless -7 is out of range; set to 0"},
        {R"({"CurrMiniGameLevel": -2})", &UserData::CurrMiniGameLevel, 0,
         "UserData: CurrMiniGameLevel -2 is out of range; set to 0"},
        {R"({"WinMatch": 4, "LoseMatch": 1, "levelEndless": 9, "CurrMiniGameLevel": 3})", &UserData::levelEndless, 9,
         nullptr},
    };
    for (const auto& c : cases) {
        engine::log::Capture cap;
        auto rec = UserData::FromJSonString(c.text);
        // Fatal, because the record is dereferenced on the next line.
        ASSERT_TRUE(rec) << c.text;
        EXPECT_EQ((*rec).*c.field, c.want) << c.text;
        if (c.warned) {
            EXPECT_TRUE(cap.Contains(c.warned)) << c.text;
        } else {
            // Stricter than looking for one warning: an in-range record may not produce a log line
            // of any kind.
            EXPECT_TRUE(cap.Lines().empty()) << c.text;
        }
    }
    engine::log::Capture cap;
    auto rec = UserData::FromJSonString(R"({"pointHighestEndless": -50})");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->pointHighestEndless, 0);
    EXPECT_TRUE(cap.Contains("UserData: pointHighestEndless -50 is out of range; set to 0"));
}

// ---- tuning

void Edit(const std::filesystem::path& file, const std::function<void(engine::Json&)>& change) {
    // Reads the file, changes it in memory and writes it back to the same path, so fields that the
    // change doesn't touch keep their values.
    auto j = engine::json::LoadFile(file);
    // A fatal assertion in a helper leaves only the helper; the calling test goes on with the file
    // unedited.
    ASSERT_TRUE(j) << file;
    change(*j);
    // The stream is a temporary and closes at the end of this statement, so the text is written
    // out before the test loads the file.
    std::ofstream(file, std::ios::trunc) << j->dump(2);
}

// Works on a copy of the shipped configs with six negative values in four files, and expects one
// log line for each, naming the file and the path to the field.
TEST_F(DataTest, NegativeTuningIsLoggedByFileAndFieldAndRaisedToZero) {
    TempDir dir;
    auto configs = dir.path() / "configs";
    std::filesystem::create_directories(configs);
    // Copies every config, not just the four edited ones, so the load finds the others as well.
    // The shipped files stay as they are.
    for (const auto& e : std::filesystem::directory_iterator(AssetReader::AssetsDir() / "configs"))
        std::filesystem::copy_file(e.path(), configs / e.path().filename());
    Edit(configs / "GamePlayConfig.json", [](engine::Json& j) {
        j["ComboInfo"]["ComboDuration"] = -3;
        // Only the middle entry is negative. The expected {10, 0, 30} shows that entries are
        // raised one by one, with the neighbours and the length kept.
        j["ComboInfo"]["PointPerCombo"] = {10, -50, 30};
    });
    Edit(configs / "BotLevelConfig.json", [](engine::Json& j) {
        j["BotLevels"][1]["Range"] = -4;
        // A fraction, to show that the message prints -0.5 and not a rounded number.
        j["BossLevels"][0]["RushRate"] = -0.5;
    });
    Edit(configs / "SnowBallDataConfig.json", [](engine::Json& j) { j["SnowBallDatas"]["speedRolling"] = -1; });
    Edit(configs / "ProgressionDataConfig.json",
         [](engine::Json& j) { j["Data"]["ListProgressUnlockInOrder"][2]["fragmentRequire"] = -100000; });
    // Has to come before LoadAssets, which would otherwise read the shipped files.
    AssetReader::SetAssetsDirOverride(dir.path());
    engine::log::Capture cap;
    auto* cfg = Config();
    cfg->LoadAssets();
    for (const char* line :
         {"configs/GamePlayConfig.json: ComboInfo.ComboDuration is -3, below 0; set to 0",
          "configs/GamePlayConfig.json: ComboInfo.PointPerCombo[1] is -50, below 0; set to 0",
          "configs/BotLevelConfig.json: BotLevels[1].Range is -4, below 0; set to 0",
          "configs/BotLevelConfig.json: BossLevels[0].RushRate is -0.5, below 0; set to 0",
          "configs/SnowBallDataConfig.json: SnowBallDatas.speedRolling is -1, below 0; set to 0",
          "configs/ProgressionDataConfig.json: Data.ListProgressUnlockInOrder[2].fragmentRequire is -100000, below 0; "
          "set to 0"})
        EXPECT_EQ(cap.Count(line), 1u) << line;
    // With the six lines above found once each, a total of six proves that no other value was
    // reported.
    EXPECT_EQ(cap.Count("below 0"), 6u);
    EXPECT_EQ(cfg->GamePlayConfig.ComboInfo.ComboDuration, 0);
    EXPECT_EQ(cfg->GamePlayConfig.ComboInfo.PointPerCombo, (std::vector<int>{10, 0, 30}));
    EXPECT_EQ(cfg->BotLevelConfig.BotLevels[1].Range, 0);
    EXPECT_EQ(cfg->BotLevelConfig.BossLevels[0].RushRate, 0);
    EXPECT_EQ(cfg->SnowBallDataConfig.SnowBallDatas.speedRolling, 0);
    EXPECT_EQ(cfg->ProgressionDataConfig.Data.ListProgressUnlockInOrder[2].fragmentRequire, 0);

    // The shipped files are in range.
    AssetReader::SetAssetsDirOverride({});
    // The same config object is loaded again after the override is cleared, so the earlier
    // messages came from the edits alone.
    engine::log::Capture shipped;
    cfg->LoadAssets();
    EXPECT_EQ(shipped.Count("below 0"), 0u);
}

// The ranges also hold for tuning text kept in the settings. The message then begins with the
// settings key, where a file load gives the file's path.
TEST_F(DataTest, AStoredTuningOverrideGetsTheSameRanges) {
    engine::Settings::Instance().SetString("GamePlayConfigKey",
                                           R"({"TimeMatch":90,"ComboInfo":{"ComboDuration":-3,"PointPerCombo":[-1]}})");
    engine::log::Capture cap;
    Config()->LoadGamePlayConfig();
    // A good value from the stored text, which proves that the override was read at all and that
    // one bad field doesn't discard it.
    EXPECT_EQ(Config()->GamePlayConfig.TimeMatch, 90);
    EXPECT_EQ(Config()->GamePlayConfig.ComboInfo.ComboDuration, 0);
    // The braces make a vector with one element of value 0, not an empty one: the entry -1 is
    // raised, not removed.
    EXPECT_EQ(Config()->GamePlayConfig.ComboInfo.PointPerCombo, std::vector<int>{0});
    EXPECT_TRUE(cap.Contains("GamePlayConfigKey: ComboInfo.ComboDuration is -3, below 0; set to 0"));
}

}  // namespace
