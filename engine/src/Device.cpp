/*
 * Answers questions about the host and the running app: user language, a lasting device id, the
 * data folder, the app version and network state. Language and folder are worked out from
 * environment variables tried in a fixed order, where an empty variable counts the same as an
 * unset one. The id and the network flag go through Settings. Folder and version sit in one state
 * object behind a mutex and are handed out by value, so no caller holds a reference into it once
 * the lock is released.
 */
#include "engine/Device.h"

#include "engine/Log.h"
#include "engine/Settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <random>
#include <system_error>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kDeviceIdKey = "engine.device_id";
constexpr std::string_view kNetworkKey = "engine.network_reachable";

struct LanguageCode {
    std::string_view code;
    SystemLanguage lang;
};

// Old and new codes for one language both appear, such as iw and he. Keep 47 equal to the number
// of rows: too many rows fail to compile, while too few leave entries with an empty code, which a
// locale like "_US" would match.
constexpr std::array<LanguageCode, 47> kLanguageCodes{{
    {"af", SystemLanguage::Afrikaans},   {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},  {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},     {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},       {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},     {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},      {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},      {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},  {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},  {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},   {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},    {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},      {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},     {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},   {"vi", SystemLanguage::Vietnamese},
}};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char holds for non-ASCII bytes on many platforms.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The view points into the environment's own storage, so use or copy it before anything changes
// that variable.
std::string_view Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}

// Accepts just the form UniqueIdentifier writes, 32 lower-case hex digits; upper-case digits make
// an id malformed.
bool IsHexId(std::string_view s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The mutex guards both fields. An empty dataFolder means the folder has not been resolved yet.
struct DeviceState {
    std::mutex mutex;
    std::filesystem::path dataFolder;
    std::string version = "1.0.0";
};

DeviceState& State() {
    static DeviceState s;
    return s;
}

}  // namespace

// Example: "pt_BR.UTF-8" is cut to "pt_BR", split into "pt" and "br", and gives Portuguese. A
// missing '.' or '@' yields npos, the largest value, so the minimum picks whichever mark comes
// first and keeps the whole string when neither is there.
SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or BCP 47 with '-'.
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    // Tested after the cut, so "C.UTF-8" lands here too. A host with no locale set therefore
    // reports English, not Unknown.
    if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::English;

    std::vector<std::string> parts;
    size_t start = 0;
    // The <= makes a trailing separator yield a last empty piece: "en_" gives "en" and "". At
    // least one piece is pushed, which is what makes parts[0] valid below.
    while (start <= locale.size()) {
        size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos) end = locale.size();
        parts.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    const std::string& lang = parts[0];

    // The first piece that decides wins, so in "zh-Hans-HK" the script beats the region and gives
    // ChineseSimplified, while "zh_TW" gives ChineseTraditional. Plain "zh" stays Chinese.
    if (lang == "zh") {
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& p = parts[i];
            if (p == "hans" || p == "cn" || p == "sg") return SystemLanguage::ChineseSimplified;
            if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::Chinese;
    }
    for (const auto& entry : kLanguageCodes)
        if (entry.code == lang) return entry.lang;
    return SystemLanguage::Unknown;
}

SystemLanguage Device::GetSystemLanguage() {
    // This is the POSIX order of precedence; the first non-empty variable decides, even if its
    // language turns out Unknown.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string_view v = Env(var);
        if (!v.empty()) return LanguageFromLocale(v);
    }
    // LANGUAGE may hold a list split by colons, and just the first entry counts: "de:en" gives
    // German. With nothing set the empty string goes on and comes back as English.
    std::string_view language = Env("LANGUAGE");
    return LanguageFromLocale(language.substr(0, language.find(':')));
}

const char* Device::LanguageName(SystemLanguage lang) {
    static constexpr const char* kNames[] = {
        "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
        "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
        "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
        "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
        "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown"};
    // This checks the count alone. Names are looked up by enum value, so a name in the wrong place
    // still compiles and is returned for the wrong language.
    static_assert(std::size(kNames) == static_cast<size_t>(SystemLanguage::Unknown) + 1);
    auto i = static_cast<size_t>(lang);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

// A well-formed stored id is returned as it is. An empty one is replaced silently, a malformed one
// with a warning.
std::string Device::UniqueIdentifier() {
    Settings& settings = Settings::Instance();
    std::string id = settings.GetString(kDeviceIdKey);
    if (IsHexId(id)) return id;
    if (!id.empty()) log::Warn("Device: stored device id is malformed; making a new one");

    std::random_device rd;
    static constexpr char kHex[] = "0123456789abcdef";
    id.clear();
    // Four 32-bit words of eight digits each give the 32 characters IsHexId asks for. Digits come
    // out lowest first: 0x1234abcd appends "dcba4321".
    for (int i = 0; i < 4; ++i) {
        uint32_t word = rd();
        for (int k = 0; k < 8; ++k, word >>= 4) id.push_back(kHex[word & 0xF]);
    }
    settings.SetString(kDeviceIdKey, id);
    settings.Flush();
    return id;
}

// Only works out a path; it creates no directory. The command line and SKEWERSEA_DATA_DIR are used
// exactly as given, while the later choices get a subfolder added.
std::filesystem::path Device::ResolveDataFolder(const std::string& cliDir) {
    if (!cliDir.empty()) return cliDir;
    if (auto v = Env("SKEWERSEA_DATA_DIR"); !v.empty()) return std::filesystem::path(v);
    if (auto v = Env("XDG_DATA_HOME"); !v.empty()) {
        std::filesystem::path p(v);
        // The XDG base directory rules call for relative paths to be ignored, so such a value
        // falls through to HOME.
        if (p.is_absolute()) return p / "skewersea";
        log::Warn("Device: ignoring relative XDG_DATA_HOME '{}'", v);
    }
    if (auto v = Env("HOME"); !v.empty()) return std::filesystem::path(v) / ".local" / "share" / "skewersea";
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing.
    auto tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    log::Warn("Device: no HOME; keeping data in '{}'", (tmp / "skewersea").string());
    return tmp / "skewersea";
}

std::filesystem::path Device::DataFolder() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Resolved once and then kept, so later changes to the environment have no effect.
    if (s.dataFolder.empty()) s.dataFolder = ResolveDataFolder("");
    return s.dataFolder;
}

// An empty path makes the next DataFolder() call resolve the folder again.
void Device::SetDataFolder(const std::filesystem::path& dir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.dataFolder = dir;
}

std::string Device::AppVersion() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.version;
}

void Device::SetAppVersion(std::string version) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.version = std::move(version);
}

// Reads a stored flag and probes nothing; the default of 0 makes a missing key read as
// unreachable.
bool Device::IsNetworkReachable() { return Settings::Instance().GetInt(kNetworkKey, 0) != 0; }

}  // namespace engine
