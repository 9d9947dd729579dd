/*
 * Checks how a locale is chosen, how its text table is read and how bound labels follow a change.
 * The base fixture creates the manager and puts the static localization settings into a known
 * English state, then resets them afterwards. The derived fixture copies the five table files into
 * a folder of its own, so a test can damage them and then call Use to switch over. Most checks go
 * from ChangeLocale to the text a label or GetText gives back. The last test reads the files
 * directly, without a manager.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "framework/services/StringTableReader.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using engine::SystemLanguage;
namespace fs = std::filesystem;

namespace {

class LocalizedManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CreateManagers<LocalizedManager>();
        LocalizationSettings::SetTablesFolder({});
        LocalizationSettings::Reset();
        StartInEnglish();
    }
    // Whatever the machine's language.
    static void StartInEnglish() {
        // Selected ahead of Initialize, so that initialization finds a locale already chosen.
        LocalizationSettings::SelectLocale("en");
        LocalizationSettings::Initialize();
    }
    void TearDown() override {
        // The settings are static and outlive the fixture. A folder set by Use would otherwise
        // still be in force for the next test, including the asset test that has no fixture.
        LocalizationSettings::SetTablesFolder({});
        LocalizationSettings::Reset();
        EngineTest::TearDown();
    }
    static engine::ui::Text* MakeText(const std::string& key) {
        auto* text = engine::GameObject::Create("label")->AddComponent<engine::ui::Text>();
        // Binding fills in the text at once; callers compare it without running a frame.
        LocalizedText::Bind(*text, key);
        return text;
    }
    static std::string Selected() {
        const Locale* l = LocalizationSettings::SelectedLocale();
        // Identifiers here are lower case ("ko"), while the manager's own ids are upper case
        // ("KO"). No selection gives an empty string.
        return l ? l->identifier : "";
    }
};

TEST_F(LocalizedManagerTest, DefaultLocaleFollowsTheSystemLanguage) {
    struct Case {
        SystemLanguage language;
        const char* id;
    };
    // Only simplified Chinese maps to CN. Traditional Chinese, and Chinese with no script given,
    // fall back to EN like any language without a table.
    const Case cases[] = {{SystemLanguage::ChineseSimplified, "CN"}, {SystemLanguage::English, "EN"},
                          {SystemLanguage::Japanese, "JA"},          {SystemLanguage::Korean, "KO"},
                          {SystemLanguage::Vietnamese, "VI"},        {SystemLanguage::ChineseTraditional, "EN"},
                          {SystemLanguage::Chinese, "EN"},           {SystemLanguage::French, "EN"},
                          {SystemLanguage::German, "EN"},            {SystemLanguage::Unknown, "EN"}};
    for (const Case& c : cases)
        EXPECT_EQ(LocalizedManager::GetDefaultLocaleId(c.language), c.id) << engine::Device::LanguageName(c.language);
}

TEST_F(LocalizedManagerTest, DefaultLocaleReadsTheDeviceLanguage) {
    const char* old = std::getenv("LC_ALL");
    // Copied because a later setenv may invalidate the pointer getenv returned. After this, `old`
    // is used only to tell whether the variable was set at all.
    std::string saved = old ? old : "";
    struct Case {
        const char* env;
        const char* id;
    };
    for (const Case& c : {Case{"ko_KR.UTF-8", "KO"}, Case{"zh_TW.UTF-8", "EN"}, Case{"zh_CN.UTF-8", "CN"},
                          Case{"fr_FR.UTF-8", "EN"}}) {
        setenv("LC_ALL", c.env, 1);
        // The overload without an argument reads the environment on each call; a remembered
        // language would fail from the second case on.
        EXPECT_EQ(LocalizedManager::GetDefaultLocaleId(), c.id) << c.env;
    }
    if (old) setenv("LC_ALL", saved.c_str(), 1);
    else unsetenv("LC_ALL");
}

TEST_F(LocalizedManagerTest, InitAppliesTheSavedLocaleAndListsTheFiveInOrder) {
    LocalizedManager* m = LocalizedManager::Instance();
    Frame();  // first frame: the manager listens for locale changes
    engine::log::Capture cap;
    engine::RoutineHandle h = m->StartCoroutine(m->Init("KO"));
    // Init is a coroutine, so frames have to run for it to advance. The limit of 20 makes a stuck
    // one fail instead of hanging the test.
    ASSERT_TRUE(FramesUntil([&] { return !h.IsRunning(); }, 20));
    EXPECT_TRUE(cap.Contains("LocalizationManager:: KO"));
    EXPECT_EQ(m->CurrentLocale, "KO");
    EXPECT_EQ(Selected(), "ko");
    std::string ids;
    for (const LocaleInfo& l : m->LocaleList) ids += l.Id + " ";
    EXPECT_EQ(ids, "CN EN JA KO VI ");
    // This line is logged by the manager's reaction to the change, which is why it had to be
    // listening before Init started.
    EXPECT_TRUE(cap.Contains("OnSelectedLocaleChanged: Korean (ko)"));
    EXPECT_TRUE(m->iWatingLocale);
    EXPECT_EQ(LocalizedManager::GetText("ID_GUI_COMMON_WARNING_TITLE"), "경고");
}

TEST_F(LocalizedManagerTest, AnUnknownLocaleSelectsNothing) {
    LocalizedManager* m = LocalizedManager::Instance();
    m->ChangeLocale("JA");
    engine::log::Capture cap;
    m->ChangeLocale("FR");
    EXPECT_EQ(Selected(), "ja");
    // The manager records the id it was asked for even when no such locale exists. Texts go by the
    // selected locale, which is still Japanese, so the two can differ.
    EXPECT_EQ(m->CurrentLocale, "FR");
    EXPECT_EQ(cap.Count("[error]"), 0u);
    EXPECT_EQ(LocalizedManager::GetText("ID_GUI_COMMON_CLOSE"), "閉じる");
}

TEST_F(LocalizedManagerTest, AMissingKeyShowsTheKeyAndLogsOnce) {
    engine::log::Capture cap;
    engine::ui::Text* text = MakeText("ID_NOT_IN_ANY_TABLE");
    EXPECT_EQ(text->text, "ID_NOT_IN_ANY_TABLE");
    EXPECT_EQ(LocalizedManager::GetText("ID_NOT_IN_ANY_TABLE"), "ID_NOT_IN_ANY_TABLE");
    text->GetComponent<LocalizedText>()->RefreshString();
    // The key was looked up three times by now: by the binding, by GetText and by RefreshString.
    // Only the first miss is logged.
    EXPECT_EQ(cap.Count("missing key \"ID_NOT_IN_ANY_TABLE\""), 1u);
}

TEST_F(LocalizedManagerTest, ALanguageChangeUpdatesVisibleTextsAtOnce) {
    LocalizedManager* m = LocalizedManager::Instance();
    m->ChangeLocale("EN");
    engine::ui::Text* title = MakeText("ID_GUI_COMMON_WARNING_TITLE");
    // Each table gives a language's name in that language, so this label must read the same after
    // every change.
    engine::ui::Text* label = MakeText("ID_CHANGE_LANGUAGE_vi");
    EXPECT_EQ(title->text, "Warning");
    struct Case {
        const char* locale;
        const char* title;
    };
    // CN and JA share the same title, so the text alone could not show the step from one to the
    // other; the check on `language` does.
    const Case cases[] = {{"CN", "警告"}, {"JA", "警告"}, {"KO", "경고"}, {"VI", "Cảnh báo"}, {"EN", "Warning"}};
    for (const Case& c : cases) {
        m->ChangeLocale(c.locale);  // no frame in between
        EXPECT_EQ(title->text, c.title) << c.locale;
        EXPECT_EQ(title->language, c.locale);
        EXPECT_EQ(label->text, "Tiếng Việt");
    }
}

TEST_F(LocalizedManagerTest, AHiddenTextCatchesUpWhenShown) {
    LocalizedManager* m = LocalizedManager::Instance();
    m->ChangeLocale("EN");
    engine::ui::Text* text = MakeText("ID_GUI_COMMON_CLOSE");
    // The locale changes while the object is inactive, and the text is compared right after
    // activation with no frame between. The refresh therefore has to happen as part of becoming
    // active.
    text->gameObject()->SetActive(false);
    m->ChangeLocale("KO");
    text->gameObject()->SetActive(true);
    EXPECT_EQ(text->text, "닫기");
}

TEST_F(LocalizedManagerTest, TextsCarryingAKeyAreBoundInOneCall) {
    LocalizedManager::Instance()->ChangeLocale("JA");
    engine::GameObject* root = engine::GameObject::Create("popup");
    auto* a = engine::GameObject::Create("title", &root->transform())->AddComponent<engine::ui::Text>();
    auto* b = engine::GameObject::Create("plain", &root->transform())->AddComponent<engine::ui::Text>();
    a->key = "ID_GUI_COMMON_WARNING_TITLE";
    b->text = "12";
    // The return value counts the texts that were bound: `a` has a key, while `b` has none and
    // keeps its own words.
    EXPECT_EQ(LocalizedText::BindAll(*root), 1);
    EXPECT_EQ(a->text, "警告");
    EXPECT_EQ(b->text, "12");
    // Shows that BindAll left a lasting binding and did not just fill the text in once.
    LocalizedManager::Instance()->ChangeLocale("EN");
    EXPECT_EQ(a->text, "Warning");
}

// ---- table files ----

class LocalizedTableFilesTest : public LocalizedManagerTest {
protected:
    fs::path dir;
    void SetUp() override {
        LocalizedManagerTest::SetUp();
        // Named after the running test, so tests do not see each other's damaged files.
        dir = fs::path(SKEWERSEA_BINARY_DIR) / "test-localization" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left. copy_file without options fails when its target exists,
        // so the copying below needs an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* id : {"CN", "EN", "JA", "KO", "VI"}) {
            fs::path f = std::string("Localizatiion_") + id + ".json";
            // TablesFolder still means the shipped folder here, because the base SetUp has run and
            // Use has not.
            fs::copy_file(LocalizationSettings::TablesFolder() / f, dir / f);
        }
    }
    void Write(const char* id, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // disk before anything reads it.
        std::ofstream(dir / (std::string("Localizatiion_") + id + ".json"), std::ios::trunc) << text;
    }
    // Call it after the files have been changed. The folder is set first and the settings reset
    // next, so that the English start already reads from the new folder.
    void Use() {
        LocalizationSettings::SetTablesFolder(dir);
        LocalizationSettings::Reset();
        StartInEnglish();
    }
};

TEST_F(LocalizedTableFilesTest, ACorruptTableIsLoggedAndTheOthersStillWork) {
    // The text ends right after a colon, so the file as a whole is not valid JSON even though its
    // first entry is complete.
    Write("KO", "{\n  \"ID_GUI_COMMON_OK\": \"확인\",\n  \"ID_GUI_COMMON_CLOSE\": ");
    Use();
    LocalizedManager* m = LocalizedManager::Instance();
    engine::ui::Text* text = MakeText("ID_GUI_COMMON_WARNING_TITLE");
    // The capture starts after Use and still sees the load error, so the Korean table is read when
    // it is first needed and not during start-up.
    engine::log::Capture cap;
    m->ChangeLocale("KO");
    EXPECT_EQ(cap.Count("Localizatiion_KO.json not loaded"), 1u);
    EXPECT_TRUE(cap.Contains("[error]"));
    EXPECT_EQ(text->text, "Warning");  // English stands in for the broken table
    m->ChangeLocale("JA");
    EXPECT_EQ(text->text, "警告");
    m->ChangeLocale("KO");
    EXPECT_EQ(cap.Count("Localizatiion_KO.json not loaded"), 1u);  // read once
}

TEST_F(LocalizedTableFilesTest, BadFilesGiveClearErrorsAndSafeFallbacks) {
    struct Case {
        const char* locale;
        const char* content;  // nullptr: no file
        const char* logged;
        const char* key;
        const char* shown;
    };
    // Four kinds of damage: no file, a wrong top-level type, one entry of the wrong type and an
    // empty file. Only the JA case keeps its own text, since a bad entry costs just that entry;
    // the others show English.
    const Case cases[] = {
        {"VI", nullptr, "cannot open the file", "ID_GUI_COMMON_CLOSE", "Close"},
        {"CN", "[\"a\", \"b\"]", "expected an object of texts, got array", "ID_GUI_COMMON_CLOSE", "Close"},
        {"JA", "{\"ID_GUI_COMMON_OK\": 5, \"ID_GUI_COMMON_CLOSE\": \"閉じる\"}", "entry \"ID_GUI_COMMON_OK\" is number",
         "ID_GUI_COMMON_CLOSE", "閉じる"},
        {"KO", "", "not loaded", "ID_GUI_COMMON_OK", "OK"},
    };
    // All four files are damaged before the single Use, so every case runs against the same
    // folder.
    for (const Case& c : cases) {
        if (c.content) Write(c.locale, c.content);
        else fs::remove(dir / (std::string("Localizatiion_") + c.locale + ".json"));
    }
    Use();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        engine::log::Capture cap;
        LocalizedManager::Instance()->ChangeLocale(c.locale);
        EXPECT_TRUE(cap.Contains(c.logged));
        EXPECT_EQ(LocalizedManager::GetText(c.key), c.shown);
    }
}

TEST_F(LocalizedTableFilesTest, WithEveryFileGoneTheCommonPopupStillReads) {
    // The English file goes too, so the words expected below cannot come from any table file in
    // the folder. They are English although JA was asked for.
    fs::remove_all(dir);
    Use();
    LocalizedManager::Instance()->ChangeLocale("JA");
    EXPECT_EQ(LocalizedManager::GetText("ID_GUI_COMMON_WARNING_TITLE"), "Warning");
    EXPECT_EQ(LocalizedManager::GetText("ID_GUI_COMMON_NOAD_MESSAGE"),
              "No video is available right now. Please try again later.");
}

TEST_F(LocalizedManagerTest, TheShippedTablesHoldEveryKeyInAllFiveLanguages) {
    // This reference is used throughout the loop below, so it must stay valid while the other
    // tables are fetched.
    const StringTable& en = LocalizationSettings::GetTable(LocalizedManager::kTable, "en");
    ASSERT_TRUE(en.ok()) << en.error;
    for (const char* key : {"ID_GUI_COMMON_WARNING_TITLE", "ID_GUI_COMMON_NOAD_MESSAGE", "ID_CHANGE_LANGUAGE_cn",
                            "ID_CHANGE_LANGUAGE_en", "ID_CHANGE_LANGUAGE_ja", "ID_CHANGE_LANGUAGE_ko",
                            "ID_CHANGE_LANGUAGE_vi"})
        EXPECT_NE(en.Find(key), nullptr) << key;
    for (const Locale& l : LocalizationSettings::AvailableLocales()) {
        const StringTable& t = LocalizationSettings::GetTable(LocalizedManager::kTable, l.identifier);
        ASSERT_TRUE(t.ok()) << t.error;
        // Equal sizes plus every English key found below mean the key sets are identical: an extra
        // key in one language would need another to be missing.
        EXPECT_EQ(t.entries.size(), en.entries.size()) << l.identifier;
        for (const auto& [key, text] : en.entries) {
            const std::string* s = t.Find(key);
            ASSERT_NE(s, nullptr) << key << " missing in " << l.identifier;
            EXPECT_FALSE(s->empty()) << key << " in " << l.identifier;
        }
    }
}

}  // namespace

TEST_F(LocalizedTableFilesTest, FeatureFoldersAddTheirTextsAndNeverOverrideTheMainFile) {
    // Created in reverse name order, so the order of creation cannot be what makes a_feature win.
    fs::create_directories(dir / "b_feature");
    fs::create_directories(dir / "a_feature");
    // The second key repeats one from the main file with other words; the main file's "OK" has to
    // survive.
    std::ofstream(dir / "a_feature" / "Localizatiion_EN.json")
        << "{\"ID_TEST_FEATURE_A\": \"From A\", \"ID_GUI_COMMON_OK\": \"Not OK\"}";
    std::ofstream(dir / "b_feature" / "Localizatiion_EN.json")
        << "{\"ID_TEST_FEATURE_A\": \"From B\", \"ID_TEST_FEATURE_B\": \"From B\"}";
    fs::create_directories(dir / "c_broken");
    std::ofstream(dir / "c_broken" / "Localizatiion_EN.json") << "{\"ID_TEST_";
    // Opened before Use, so messages from reading the folders are caught whenever that reading
    // happens.
    engine::log::Capture cap;
    Use();
    EXPECT_EQ(LocalizedManager::GetText("ID_TEST_FEATURE_A"), "From A");  // first folder by name
    EXPECT_EQ(LocalizedManager::GetText("ID_TEST_FEATURE_B"), "From B");
    EXPECT_EQ(LocalizedManager::GetText("ID_GUI_COMMON_OK"), "OK");
    EXPECT_TRUE(cap.Contains("repeats a key already given"));
    // The cut-off file is reported by its folder, and the texts of the other two folders were
    // still found above.
    EXPECT_TRUE(cap.Contains("c_broken"));
}

// Every text of the shipped tables exists in all five languages, feature folders included.
TEST(LocalizationAssets, EveryKeyIsInAllFiveLanguages) {
    const fs::path root = LocalizationSettings::TablesFolder();
    // Starts with the main folder, so it gets the same check as the feature folders directly below
    // it.
    std::vector<fs::path> folders{root};
    for (const auto& e : fs::directory_iterator(root))
        if (e.is_directory()) folders.push_back(e.path());
    for (const fs::path& folder : folders) {
        // Maps each key to the languages that have it. A key present only in KO ends with a set of
        // size 1 and fails, so extras are found in any language, not just gaps against English.
        std::map<std::string, std::set<std::string>> keys;
        for (const char* id : {"CN", "EN", "JA", "KO", "VI"}) {
            StringTable t = StringTableReader::ReadFile(StringTableReader::PathFor(folder, "Localizatiion", id),
                                                        "Localizatiion", id);
            ASSERT_TRUE(t.ok()) << t.source << ": " << t.error;
            for (const auto& [k, v] : t.entries) keys[k].insert(id);
        }
        for (const auto& [k, ids] : keys) EXPECT_EQ(ids.size(), 5u) << folder << ": " << k << " is not in every language";
    }
}
