/*
 * Drives the language list from opening to leaving and checks what each way out does to the
 * language. The fixture empties the settings store and makes EN both the saved and the active
 * language; a test then opens the list, clicks rows and leaves by OK, the close button or the back
 * key. The outcome is read from separate places: the rows' tick and border, the player record in
 * memory, its copy in the settings, and the localization services. A click on a row moves the
 * border, while saving and applying wait for OK. A second fixture replaces the platform hook so
 * that the same steps can be drawn offscreen.
 */
#include <filesystem>
#include <stdexcept>
#include <functional>
#include <string>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "meta/GuiBoot.h"
#include "meta/popups/ChangeLanguage.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using namespace engine;

namespace {
constexpr int kScreen = GUIName::GUI_ChangeLanguageHandler;
// The order matters: these ids are matched by index with the popup's rows and with the table of
// expected labels.
const std::vector<std::string> kIds = {"CN", "EN", "JA", "KO", "VI"};

void ClearStore() {
    EmptySettings();
}

class ChangeLanguageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CreateManagers<GameConfigManager, UserDataService, LocalizedManager>();
        // The store is emptied before LoadNow, so that a record saved by an earlier test cannot
        // decide the starting language.
        ClearStore();
        InitPlatform();
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        GUIScreens::ClearRegistrations();
        RegisterMetaScreens();
        mgr = GUIScreens::Build();

        UserDataService* service = UserDataService::Instance();
        service->LoadNow();
        // SetLocale writes the language into the player record and ChangeLocale below makes it the
        // active one. Both start at EN, so a later difference between them comes from the test's
        // own steps.
        service->SetLocale("EN");
        LocalizedManager* locales = LocalizedManager::Instance();
        for (const auto& [language, info] : LocalizedManager::LOCALE_NAMES()) locales->LocaleList.push_back(info);
        locales->ChangeLocale("EN");
    }
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        Platform::Shutdown();
        ClearStore();
    }
    // SetUp calls this hook, so a derived fixture can choose another platform and keep the rest of
    // the preparation.
    virtual void InitPlatform() { Platform::Init(PlatformMode::Null); }

    ChangeLanguage* View() { return mgr->GetGUI<ChangeLanguage>(kScreen); }
    // A fatal assertion leaves just this function and not the test that called it, which is why
    // callers wrap Open in ASSERT_NO_FATAL_FAILURE.
    void Open() {
        mgr->ShowGUI(kScreen);
        Frames(20);
        ASSERT_TRUE(mgr->IsShowed(kScreen));
        ASSERT_NE(View(), nullptr);
    }
    // Finds a row by its locale id and passes over empty references. The popup must have been
    // opened first, since View() is used without a check.
    LanguageChild* Row(const std::string& id) {
        for (auto& ref : View()->childList)
            if (LanguageChild* row = ref.Get(); row && row->CurrentLocaleId == id) return row;
        // A test cannot go on without the row: the exception ends it as a failure.
        throw std::runtime_error("no row " + id);
    }
    ui::Button* Button(const char* name) {
        return ui::TemplateRefs::FindByName(View()->gameObject(), name)->GetComponent<ui::Button>();
    }
    static void Click(LanguageChild* row) { row->GetComponent<ui::Button>()->Press(); }
    // Which rows show their tick and their border, in row order.
    std::vector<std::string> Ticked() {
        std::vector<std::string> ids;
        for (auto& ref : View()->childList)
            if (ref->stickGo->activeSelf()) ids.push_back(ref->CurrentLocaleId);
        return ids;
    }
    std::vector<std::string> Bordered() {
        std::vector<std::string> ids;
        for (auto& ref : View()->childList)
            if (ref->borderGo->activeSelf()) ids.push_back(ref->CurrentLocaleId);
        return ids;
    }
    // The localization settings spell their ids in lower case ("en") while the player record uses
    // upper case ("EN"), so the two helpers are compared with different strings.
    static std::string ActiveLocale() {
        const Locale* l = LocalizationSettings::SelectedLocale();
        return l ? l->identifier : "";
    }
    static std::string SavedLocale() { return UserDataService::Instance()->userData->LocaleId; }
    // Parses the record out of the settings again instead of asking the service, which tells a
    // language that was really written from one changed in memory. An empty result can mean that
    // the stored text gave no record.
    static std::string StoredLocale() {
        auto stored = UserData::FromJSonString(Settings::Instance().GetString("USER_DATA_PREF", ""));
        return stored ? stored->LocaleId : "";
    }
    std::string Title() {
        return ui::TemplateRefs::FindByName(View()->gameObject(), "txtTitle")->GetComponent<ui::Text>()->text;
    }

    GUIManagerBase* mgr = nullptr;
};
}  // namespace

TEST_F(ChangeLanguageTest, OpeningTwiceReusesTheFiveRowsAndTicksTheSavedLanguage) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // The row pointers are kept so that the second opening can be compared by identity and not
    // just by content.
    std::vector<LanguageChild*> first;
    for (auto& ref : View()->childList) first.push_back(ref.Get());
    ASSERT_EQ(first.size(), 5u);
    for (size_t i = 0; i < kIds.size(); ++i) {
        EXPECT_EQ(first[i]->CurrentLocaleId, kIds[i]);
        EXPECT_TRUE(first[i]->gameObject()->activeSelf());
        EXPECT_EQ(first[i]->transform().parent(), &View()->content->transform());
    }
    EXPECT_EQ(Ticked(), std::vector<std::string>{"EN"});
    EXPECT_EQ(Bordered(), std::vector<std::string>{"EN"});
    EXPECT_EQ(View()->childSelected.Get(), Row("EN"));

    // VI is highlighted and then dropped by closing without OK, so the border has to be back on EN
    // at the next opening.
    Click(Row("VI"));
    Button("btnClose")->Press();
    Frames(20);
    ASSERT_NO_FATAL_FAILURE(Open());
    std::vector<LanguageChild*> second;
    for (auto& ref : View()->childList) second.push_back(ref.Get());
    EXPECT_EQ(second, first);
    // Equal pointers show that the rows were reused; the child count shows that no further rows
    // were added beside them.
    EXPECT_EQ(View()->content->transform().children().size(), 5u);
    EXPECT_EQ(Bordered(), std::vector<std::string>{"EN"});
}

TEST_F(ChangeLanguageTest, RowLabelsComeFromTheirKeysInTheirOwnScripts) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ID_CHANGE_LANGUAGE_cn", "简体中文"}, {"ID_CHANGE_LANGUAGE_en", "English"},
        {"ID_CHANGE_LANGUAGE_ja", "日本語"},    {"ID_CHANGE_LANGUAGE_ko", "한국어"},
        {"ID_CHANGE_LANGUAGE_vi", "Tiếng Việt"}};
    for (size_t i = 0; i < kIds.size(); ++i) {
        LanguageChild* row = Row(kIds[i]);
        auto* lt = row->languageText->GetComponent<LocalizedTextEvent>();
        ASSERT_NE(lt, nullptr) << kIds[i];
        EXPECT_EQ(lt->table, "Localizatiion");
        EXPECT_EQ(lt->key, expected[i].first);
        EXPECT_EQ(row->languageText->text, expected[i].second);
    }
}

TEST_F(ChangeLanguageTest, ClickingALanguageThenLeavingChangesNothing) {
    struct Case {
        const char* how;
        std::function<void()> leave;
    };
    const std::vector<Case> cases = {
        {"close button", [this] { Button("btnClose")->Press(); }},
        {"back key", [] { Input::InjectKeyPress(Key::Escape); }},
    };
    // The whole stored text is kept, so a change to any field of the record would show. Both ways
    // of leaving are held against this one copy.
    const std::string stored = Settings::Instance().GetString("USER_DATA_PREF", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NO_FATAL_FAILURE(Open());
        Click(Row("KO"));
        EXPECT_EQ(Bordered(), std::vector<std::string>{"KO"});
        EXPECT_EQ(Ticked(), std::vector<std::string>{"EN"});  // the tick stays on the saved one
        c.leave();
        Frames(20);
        EXPECT_FALSE(mgr->IsShowed(kScreen));
        // The view can still be reached after closing, but it must have forgotten the clicked row.
        EXPECT_EQ(View()->childSelected.Get(), nullptr);
        EXPECT_EQ(ActiveLocale(), "en");
        EXPECT_EQ(SavedLocale(), "EN");
        EXPECT_EQ(Settings::Instance().GetString("USER_DATA_PREF", ""), stored);
        EXPECT_EQ(LocalizedManager::Instance()->CurrentLocale, "EN");
    }
}

TEST_F(ChangeLanguageTest, OkSavesTheHighlightedLanguageAndAppliesItAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Title(), "Language");
    // Two clicks in a row show that the later one wins: KO loses its border and JA is what OK
    // saves.
    Click(Row("KO"));
    Click(Row("JA"));
    EXPECT_EQ(Bordered(), std::vector<std::string>{"JA"});
    Button("btnOk")->Press();
    // No frame runs between the press and these checks, so saving and applying must happen inside
    // the press itself. Closing is what gets frames to finish.
    EXPECT_EQ(SavedLocale(), "JA");
    EXPECT_EQ(StoredLocale(), "JA");
    EXPECT_EQ(ActiveLocale(), "ja");
    EXPECT_EQ(LocalizedManager::Instance()->CurrentLocale, "JA");
    EXPECT_EQ(Title(), "言語");  // visible texts follow without reopening
    Frames(20);
    EXPECT_FALSE(mgr->IsShowed(kScreen));

    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Ticked(), std::vector<std::string>{"JA"});
    EXPECT_EQ(Bordered(), std::vector<std::string>{"JA"});
    // With Japanese active the Korean row still reads in Korean, as the labels do not follow the
    // chosen language.
    EXPECT_EQ(Row("KO")->languageText->text, "한국어");
}

TEST_F(ChangeLanguageTest, OkWithNoRowHighlightedOnlyCloses) {
    UserDataService::Instance()->SetLocale("FR");  // a saved id no row has
    // Taken after SetLocale, so the later comparison covers just what opening the list and
    // pressing OK do to the store.
    const std::string stored = Settings::Instance().GetString("USER_DATA_PREF", "");
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(Ticked().empty());
    EXPECT_EQ(View()->childSelected.Get(), nullptr);
    Button("btnOk")->Press();
    Frames(20);
    EXPECT_FALSE(mgr->IsShowed(kScreen));
    EXPECT_EQ(SavedLocale(), "FR");
    EXPECT_EQ(Settings::Instance().GetString("USER_DATA_PREF", ""), stored);
    EXPECT_EQ(ActiveLocale(), "en");
}

TEST_F(ChangeLanguageTest, OkWithoutAPlayerRecordAppliesTheLanguageAndLogs) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Click(Row("VI"));
    // The record is removed after the row is clicked, so opening and highlighting work as usual
    // and OK is the step that meets the missing record. It must log, not throw, and still switch
    // the language.
    UserDataService::Instance()->userData.reset();
    log::Capture cap;
    EXPECT_NO_THROW(Button("btnOk")->Press());
    EXPECT_TRUE(cap.Contains("no player record"));
    EXPECT_EQ(ActiveLocale(), "vi");
}

namespace {
// Runs the same preparation on an offscreen platform of 1280x720, so that there is a picture to
// save.
class ChangeLanguageRenderTest : public ChangeLanguageTest {
protected:
    void InitPlatform() override {
        PlatformConfig c;
        c.mode = PlatformMode::Offscreen;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(Platform::Init(c));
    }
};
}  // namespace

TEST_F(ChangeLanguageRenderTest, DrawsTheScreenOffscreen) {
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    ASSERT_NO_FATAL_FAILURE(Open());
    Click(Row("KO"));
    Frames(5);
    auto file = dir / "gui_change_language_EN.png";
    ASSERT_TRUE(Platform::SaveScreenshot(file)) << file;
    // The size floor catches a file with next to nothing in it; it does not judge what the picture
    // shows.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    // OK applies the highlighted KO, so the second picture is of the list opened in Korean.
    Button("btnOk")->Press();
    Frames(20);
    ASSERT_NO_FATAL_FAILURE(Open());
    file = dir / "gui_change_language_KO.png";
    ASSERT_TRUE(Platform::SaveScreenshot(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// Opened from Settings, the language list sits above it: one back key closes the list only.
TEST_F(ChangeLanguageTest, TheBackKeyClosesTheLanguageListAndLeavesSettingsOpen) {
    mgr->ShowGUI(GUIName::GUI_SettingHandler);
    Frames(20);
    ASSERT_TRUE(mgr->IsShowed(GUIName::GUI_SettingHandler));
    ASSERT_NO_FATAL_FAILURE(Open());
    Input::InjectKeyPress(Key::Escape);
    Frames(20);
    EXPECT_FALSE(mgr->IsShowed(kScreen));
    EXPECT_TRUE(mgr->IsShowed(GUIName::GUI_SettingHandler));
    Input::InjectKeyPress(Key::Escape);
    Frames(20);
    EXPECT_FALSE(mgr->IsShowed(GUIName::GUI_SettingHandler)) << "the next back key closes Settings";
}
