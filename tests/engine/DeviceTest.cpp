/*
 * Checks what the program learns about its surroundings: language, data folder, device id, network
 * flag and version. Language and folder come from environment variables, so those tests hold an
 * EnvGuard and remove one source at a time to see the next take over. The id and the network flag
 * live in the settings store, so their fixture opens a database in a temporary folder. Data folder
 * and version are process-wide, and the tests that set them put them back.
 */
#include "engine/Device.h"
#include "engine/Random.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;
using engine::Device;
using engine::SystemLanguage;

namespace {

// Sets or unsets environment variables for one test and restores them after.
class EnvGuard {
public:
    // Unsets each variable after saving it, so a test starts without values from the machine it
    // runs on.
    explicit EnvGuard(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const char* v = std::getenv(n);
            // The value is copied into a string before unsetenv, as the pointer from getenv may
            // not outlive that call. An empty optional records "was not set", which differs from
            // set but empty.
            saved_.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
            ::unsetenv(n);
        }
    }
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }
    // Null unsets the variable. Nothing is saved here, so only names given to a guard's
    // constructor are restored.
    static void Set(const char* name, const char* value) {
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DeviceTest, LanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage lang;
    } cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_Hans", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"zh_US", SystemLanguage::Chinese},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"fr_FR@euro", SystemLanguage::French},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"es_MX", SystemLanguage::Spanish},
        {"pt_BR", SystemLanguage::Portuguese},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"th_TH", SystemLanguage::Thai},
        {"id_ID", SystemLanguage::Indonesian},
        {"in_ID", SystemLanguage::Indonesian},
        {"cs_CZ", SystemLanguage::Czech},
        {"nb_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"EN_gb", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
        {"klingon", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.lang) << Device::LanguageName(Device::LanguageFromLocale(c.locale));
    }
}

TEST(DeviceTest, SystemLanguageReadsTheLocaleVariablesInOrder) {
    // LC_ALL wins over LC_MESSAGES, then LANG, then LANGUAGE. All four start with different
    // languages, so each result shows which variable was read.
    EnvGuard guard{"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    EnvGuard::Set("LC_ALL", "ja_JP.UTF-8");
    EnvGuard::Set("LC_MESSAGES", "fr_FR.UTF-8");
    EnvGuard::Set("LANG", "de_DE.UTF-8");
    // A list separated by colons; its first entry, ko, is the one expected below.
    EnvGuard::Set("LANGUAGE", "ko:en");
    EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Japanese);
    EnvGuard::Set("LC_ALL", "");  // empty counts as unset
    EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::French);
    EnvGuard::Set("LC_MESSAGES", nullptr);
    EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::German);
    EnvGuard::Set("LANG", nullptr);
    EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Korean);
    EnvGuard::Set("LANGUAGE", nullptr);
    EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::English);
}

TEST(DeviceTest, DataFolderResolutionOrder) {
    EnvGuard guard{"SKEWERSEA_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    EnvGuard::Set("SKEWERSEA_DATA_DIR", "/env/dir");
    EnvGuard::Set("XDG_DATA_HOME", "/xdg");
    EnvGuard::Set("HOME", "/home/p");
    // An explicit folder beats every variable. The program's own variable is used as it stands,
    // while the XDG and HOME folders get a subfolder added.
    EXPECT_EQ(Device::ResolveDataFolder("/cli/dir"), fs::path("/cli/dir"));
    EXPECT_EQ(Device::ResolveDataFolder(""), fs::path("/env/dir"));
    EnvGuard::Set("SKEWERSEA_DATA_DIR", nullptr);
    EXPECT_EQ(Device::ResolveDataFolder(""), fs::path("/xdg/skewersea"));
    EnvGuard::Set("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
    EXPECT_EQ(Device::ResolveDataFolder(""), fs::path("/home/p/.local/share/skewersea"));
    EnvGuard::Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Device::ResolveDataFolder(""), fs::path("/home/p/.local/share/skewersea"));
    EnvGuard::Set("HOME", nullptr);
    // With no source left there must still be some folder; the test does not fix which.
    EXPECT_FALSE(Device::ResolveDataFolder("").empty());
}

TEST(DeviceTest, SetDataFolderWins) {
    const auto before = Device::DataFolder();
    Device::SetDataFolder("/some/where");
    EXPECT_EQ(Device::DataFolder(), fs::path("/some/where"));
    Device::SetDataFolder(before);
}

class DeviceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("skewersea_device_" + std::to_string(::getpid()));
        // A run that crashed may have left a folder under a reused process id, and an old database
        // would bring its stored id along.
        fs::remove_all(dir_);
        ASSERT_TRUE(engine::Settings::Instance().Open(dir_ / "a.db"));
    }
    void TearDown() override {
        // The store is closed before the folder holding its database is deleted.
        engine::Settings::Instance().Close();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(DeviceSettingsTest, UniqueIdentifierIsStableAndPersisted) {
    auto& settings = engine::Settings::Instance();
    const std::string id = Device::UniqueIdentifier();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Reseeding the global generator must not change the id: it is made once and then read back
    // from the settings.
    engine::Random::Global().Seed(1);
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    EXPECT_EQ(settings.GetString("engine.device_id"), id);

    settings.Close();  // no flush of our own: the id was flushed when made
    ASSERT_TRUE(settings.Open(dir_ / "a.db"));
    EXPECT_EQ(Device::UniqueIdentifier(), id);

    ASSERT_TRUE(settings.Open(dir_ / "b.db"));  // another install
    const std::string other = Device::UniqueIdentifier();
    EXPECT_NE(other, id);

    // A stored value that is not a proper id is replaced by a new one, which is also written back.
    settings.SetString("engine.device_id", "not-an-id");
    const std::string fresh = Device::UniqueIdentifier();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_EQ(settings.GetString("engine.device_id"), fresh);
}

TEST_F(DeviceSettingsTest, NetworkReachabilityFollowsTheSetting) {
    auto& settings = engine::Settings::Instance();
    // With nothing stored yet the answer is no.
    EXPECT_FALSE(Device::IsNetworkReachable());
    settings.SetInt("engine.network_reachable", 1);
    EXPECT_TRUE(Device::IsNetworkReachable());
    settings.SetInt("engine.network_reachable", 0);
    EXPECT_FALSE(Device::IsNetworkReachable());
}

TEST(DeviceTest, AppVersionAndPlatform) {
    EXPECT_EQ(Device::AppVersion(), "1.0.0");
    Device::SetAppVersion("2.3.4");
    EXPECT_EQ(Device::AppVersion(), "2.3.4");
    // Restores the default that the first check relies on, so the test can be repeated in one
    // process.
    Device::SetAppVersion("1.0.0");
    EXPECT_FALSE(Device::IsWebPlayer());
}

}  // namespace
