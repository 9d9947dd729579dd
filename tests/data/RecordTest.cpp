// The saved record: first start, second start, older and broken records, saving and commits.
#include <sqlite3.h>

#include "DataFixture.h"
#include "data/DataBoot.h"
#include "data/player/UserData.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "framework/services/LocalizationSettings.h"

namespace {

// Reads a committed string straight from the database file, as another process would.
std::optional<std::string> CommittedString(const std::filesystem::path& db, const std::string& key) {
    // A second, read-only connection sees only what has been committed, so a value still waiting
    // in an open transaction of the settings store is not found.
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, so it is closed on this path
        // too; closing a null handle does nothing.
        sqlite3_close(h);
        return std::nullopt;
    }
    std::optional<std::string> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT value FROM settings WHERE kind='string' AND key=?1", -1, &st, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // The text belongs to the statement and is gone after finalize, so it is copied into out
        // first.
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    // Finalize has to come before close, because a connection with a live statement refuses to
    // close. It accepts null, which covers a failed prepare.
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
}

// Lists top-level keys only; a nested object such as Relic counts as one key. Text that does not
// parse gives an empty list.
std::vector<std::string> KeysInOrder(const std::string& text) {
    std::vector<std::string> keys;
    engine::Json j;
    if (!engine::json::Parse(text, j)) return keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Changes LC_ALL for the whole process and puts it back at the end of the scope, so the language
// of one case does not leak into the next.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* lc) {
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("LC_ALL")) old_ = old;
        setenv("LC_ALL", lc, 1);
    }
    ~ScopedLocale() {
        if (old_) setenv("LC_ALL", old_->c_str(), 1);
        else unsetenv("LC_ALL");
    }

private:
    // Empty means LC_ALL was not set at all, and the destructor then removes the variable. An
    // LC_ALL set to an empty string is restored as such.
    std::optional<std::string> old_;
};

}  // namespace

TEST_F(DataTest, FirstBootOnEmptyFolderWritesEveryDefaultAndSecondBootLoadsItUnchanged) {
    TempDir dir;
    auto db = dir.path() / "settings.db";
    // Must be in place before DataBoot, since a new record takes its locale from the system
    // language; Korean gives KO below.
    ScopedLocale lang("ko_KR.UTF-8");
    ASSERT_TRUE(engine::Settings::Instance().Open(db));
    DataBoot();
    // The raw text is kept, not just the parsed record, so the second start can be compared
    // character by character.
    auto first = CommittedString(db, "USER_DATA_PREF");
    ASSERT_TRUE(first.has_value());
    auto rec = engine::json::FromJson<UserData>(*first);
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(rec->Level, 1);
    EXPECT_EQ(rec->CurrentEnergy, 150);
    EXPECT_EQ(rec->MaxEnergy, 150);
    EXPECT_EQ(rec->DailyDiamondAdMaxCount, 3);
    EXPECT_EQ(rec->FishIdSelected, "sharky");
    EXPECT_EQ(rec->BladeIdSelected, "woodsword");
    EXPECT_EQ(rec->TrailIdSelected, "bubbles");
    EXPECT_EQ(rec->MapIdSelected, "atlantic");
    EXPECT_EQ(rec->LocaleId, "KO");
    EXPECT_EQ(rec->PlayerName, "玩家");
    EXPECT_EQ(rec->UID, engine::Device::UniqueIdentifier());
    EXPECT_EQ(rec->UID.size(), 32u);
    EXPECT_EQ(std::count(rec->listFishUnlocked.begin(), rec->listFishUnlocked.end(), "sharky"), 1);
    EXPECT_FALSE(rec->UserShopAdStr.empty());  // every pack seeded at 0 for a new player
    EXPECT_TRUE(UserDataService::Instance()->IsNewUser());

    // A second start in a fresh engine loads the record and writes it back unchanged.
    engine::Engine::Instance().Shutdown();
    // Closing and reopening the store makes the second boot read the record from the database
    // file, not from values still in memory.
    engine::Settings::Instance().Close();
    engine::EngineConfig c;
    c.virtualClock = true;
    engine::Engine::Instance().Init(c);
    ASSERT_TRUE(engine::Settings::Instance().Open(db));
    DataBoot();
    EXPECT_FALSE(UserDataService::Instance()->IsNewUser());
    EXPECT_EQ(CommittedString(db, "USER_DATA_PREF"), first);
}

// The territory counts as well as the language: zh_CN gives CN, while zh_TW falls back to EN just
// like the unlisted French.
TEST_F(DataTest, UnlistedSystemLanguageGivesEnglishLocale) {
    struct Case {
        const char* lc;
        const char* locale;
    } cases[] = {{"fr_FR.UTF-8", "EN"}, {"zh_TW.UTF-8", "EN"}, {"zh_CN.UTF-8", "CN"}, {"ja_JP.UTF-8", "JA"},
                 {"vi_VN.UTF-8", "VI"}, {"en_US.UTF-8", "EN"}};
    for (const auto& c : cases) {
        ScopedLocale lang(c.lc);
        // Built inside the loop after the locale is set, because the default LocaleId is fixed
        // when the record is constructed.
        UserData fresh;
        EXPECT_EQ(fresh.LocaleId, c.locale) << c.lc;
    }
}

TEST_F(DataTest, OlderRecordLoadsWithDefaultsForMissingFieldsAndSavesInDeclarationOrder) {
    // An older save: no QmWelfareGameCount, no Relic, one key this version does not know.
    engine::Settings::Instance().SetString(
        "USER_DATA_PREF", R"({"CoinBalance":321,"Level":7,"OldRemovedField":true,"FishIdSelected":"puffer"})");
    // The first call loads the record, so the old text has to be stored before it.
    auto* svc = Service();
    EXPECT_FALSE(svc->IsNewUser());
    auto& u = *svc->userData;
    EXPECT_EQ(u.CoinBalance, 321);
    EXPECT_EQ(u.Level, 7);
    EXPECT_EQ(u.FishIdSelected, "puffer");
    EXPECT_EQ(u.QmWelfareGameCount, 0);
    EXPECT_EQ(u.Relic.SessionTutorialCount, 0);
    EXPECT_TRUE(u.Relic.listBladeTried.empty());
    EXPECT_EQ(u.CurrentEnergy, 150);
    ASSERT_TRUE(svc->Save(true));
    auto saved = Stored();
    // A new record serves as the reference, so the saved key order does not depend on the order in
    // the loaded text.
    EXPECT_EQ(KeysInOrder(saved), KeysInOrder(UserData().ToJSonString()));
    EXPECT_EQ(saved.find("OldRemovedField"), std::string::npos);
    // The working table is not saved under its own name; the saved form is the pair text.
    EXPECT_EQ(saved.find("userShopAdDic"), std::string::npos);
    // Empty strings are written out and not dropped, so the key list stays the same whatever the
    // values are.
    EXPECT_NE(saved.find(R"("CurrentIDProgression":"")"), std::string::npos);
    EXPECT_NE(saved.find(R"("CurMiniGame":"")"), std::string::npos);
}

// Two kinds of unreadable text are tried: one that is not valid JSON, and [1,2], which is valid
// JSON but not an object. The second goes under a numbered key because the first backup is taken.
TEST_F(DataTest, UnreadableRecordIsKeptUnderBackupKeyAndANewOneStarts) {
    const std::string broken = R"({"CoinBalance": 5, oops)";
    engine::Settings::Instance().SetString("USER_DATA_PREF", broken);
    engine::log::Capture cap;
    auto* svc = Service();
    EXPECT_TRUE(svc->IsNewUser());
    EXPECT_EQ(svc->userData->CoinBalance, 0);
    EXPECT_EQ(engine::Settings::Instance().GetString("USER_DATA_PREF_BACKUP"), broken);
    EXPECT_TRUE(cap.Contains("does not parse"));
    // A second broken text never overwrites the first backup.
    svc->Save(true);
    engine::Settings::Instance().SetString("USER_DATA_PREF", "[1,2]");
    // Drops the record in memory, so LoadNow has to start again from the text in the store.
    svc->userData.reset();
    svc->LoadNow();
    EXPECT_EQ(engine::Settings::Instance().GetString("USER_DATA_PREF_BACKUP"), broken);
    EXPECT_EQ(engine::Settings::Instance().GetString("USER_DATA_PREF_BACKUP_1"), "[1,2]");
}

TEST_F(DataTest, SaveWritesOnlyWhenDirtyOrForcedAndCommitsTheStore) {
    TempDir dir;
    auto db = dir.path() / "settings.db";
    ASSERT_TRUE(engine::Settings::Instance().Open(db));
    auto* svc = Service();
    EXPECT_FALSE(engine::Settings::Instance().HasKey("USER_DATA_PREF"));  // nothing until the first save
    EXPECT_FALSE(svc->Save(false));
    svc->SetDirty();
    EXPECT_TRUE(svc->Save(false));
    EXPECT_FALSE(svc->IsDirty());
    EXPECT_TRUE(CommittedString(db, "USER_DATA_PREF").has_value());  // committed, visible to another reader
    EXPECT_FALSE(svc->Save(false));                                  // right after a save: nothing
    // Written straight to the field without SetDirty, so the forced save is what carries it to the
    // store.
    svc->userData->CoinBalance = 42;
    EXPECT_TRUE(svc->Save(true));
    auto committed = CommittedString(db, "USER_DATA_PREF");
    ASSERT_TRUE(committed);
    EXPECT_NE(committed->find(R"("CoinBalance":42)"), std::string::npos);
}

// Bad parts are skipped one by one and the rest is kept: in a:1,bad,c:x,d:4 the part without a
// colon and the one without a number drop out. For a repeated key the first value wins, so a:1,a:5
// gives 1, and negative counts are kept.
TEST_F(DataTest, PairListsParseSkippingMalformedPartsAndWriteBackInOrder) {
    struct Case {
        std::string text;
        CountTable want;
    } cases[] = {
        {"", {}},
        {"  ", {}},
        {"a:1,b:2", {{"a", 1}, {"b", 2}}},
        {"a:1,bad,c:x,d:4", {{"a", 1}, {"d", 4}}},
        {"a:1,a:5", {{"a", 1}}},
        {"p:-3,q:", {{"p", -3}}},
    };
    for (const auto& c : cases) EXPECT_EQ(UserData::ParsePairs(c.text, "test"), c.want) << c.text;
    // Pairs are written in table order, not sorted, and a count of 0 is written too.
    EXPECT_EQ(UserData::WritePairs({{"z", 3}, {"a", 0}}), "z:3,a:0");
    auto& u = Record();
    // Set before the table is first asked for, since the table is filled from this text. Then 2 +
    // 1 = 3 for atlantic, and the new entry follows it.
    u.UserMapEntryRecordStr = "atlantic:2";
    u.UserMapEntryDic().emplace_back("endless", 1);
    u.UserMapEntryDic()[0].second += 1;
    Service()->SaveUserMapEntryData();
    EXPECT_EQ(u.UserMapEntryRecordStr, "atlantic:3,endless:1");
}

TEST_F(DataTest, ProgressionUserKeepsOneEntryPerEventInPlace) {
    ProgressionUser p;
    EXPECT_FALSE(p.ContainsKey(MapEvent::Christmax));
    // Asking for an event that is not there gives a default entry and does not add it, as the
    // empty list on the next line shows.
    EXPECT_EQ(p.GetData(MapEvent::Christmax).CurrentFragmentProgression, 0);
    EXPECT_TRUE(p.ListProgressionUser.empty());
    ProgressionUserInfo a;
    a.CurrentFragmentProgression = 3;
    p.SetData(MapEvent::Christmax, a);
    p.SetData(MapEvent::Hidden, a);
    a.CurrentFragmentProgression = 9;
    // Replaces the entry at its old position: the list stays at two, with Christmax first. The
    // test never fills in _MapEvent, so SetData sets it from the key.
    p.SetData(MapEvent::Christmax, a);
    ASSERT_EQ(p.ListProgressionUser.size(), 2u);
    EXPECT_EQ(p.ListProgressionUser[0]._MapEvent, MapEvent::Christmax);
    EXPECT_EQ(p.GetData(MapEvent::Christmax).CurrentFragmentProgression, 9);
    auto text = engine::json::ToJson(p);
    // The event is saved as its number, so renumbering the enum would change what existing records
    // mean.
    EXPECT_NE(text.find(R"("_MapEvent":1)"), std::string::npos);
}

// The saved default name stays "玩家"; screens show it in the player's language, and a name
// the player chose as it is.
TEST(ShownPlayerName, TheDefaultNameReadsInThePlayersLanguage) {
    // The selected locale is static state, so it is reset before and after to keep this test
    // independent of others.
    LocalizationSettings::Reset();
    LocalizationSettings::Initialize();
    struct Case {
        const char* locale;
        const char* saved;
        const char* shown;
    };
    // Just the saved default and an empty name are translated. A chosen name stays as typed even
    // when it is in another script than the current language.
    for (Case c : {Case{"en", "玩家", "Player"}, Case{"en", "", "Player"}, Case{"cn", "玩家", "玩家"},
                   Case{"ja", "玩家", "プレイヤー"}, Case{"en", "Skewer", "Skewer"}, Case{"en", "小鱼", "小鱼"}}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(c.locale));
        EXPECT_EQ(UserData::ShownPlayerName(c.saved), c.shown) << c.locale << " " << c.saved;
    }
    LocalizationSettings::Reset();
}
