#pragma once
// Facts about the device the game runs on.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};

class Device {
public:
    // The language of the locale environment: the first non-empty of LC_ALL,
    // LC_MESSAGES and LANG, else the first entry of LANGUAGE; nothing set is English.
    static SystemLanguage GetSystemLanguage();
    // Maps one locale name ("pt_BR.UTF-8", "zh-Hant-TW", "sr@latin"):
    //   "C", "POSIX" and "" -> English
    //   zh with script Hans or region CN/SG -> ChineseSimplified
    //   zh with script Hant or region TW/HK/MO -> ChineseTraditional
    //   zh alone (or another region) -> Chinese
    //   sr, hr, bs, sh -> SerboCroatian; nb, nn, no -> Norwegian; legacy iw, in -> Hebrew, Indonesian
    //   an unlisted language -> Unknown
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    static const char* LanguageName(SystemLanguage lang);

    // A random per-install id of 32 lower-case hex digits, kept (and flushed
    // when made) in the stored settings under "engine.device_id".
    static std::string UniqueIdentifier();

    // The folder for saved data. Until SetDataFolder it is ResolveDataFolder("").
    static std::filesystem::path DataFolder();
    static void SetDataFolder(const std::filesystem::path& dir);
    // --data-dir DIR when given, else $SKEWERSEA_DATA_DIR, else
    // $XDG_DATA_HOME/skewersea (absolute values only), else
    // $HOME/.local/share/skewersea, else the temporary folder's skewersea.
    static std::filesystem::path ResolveDataFolder(const std::string& cliDir);

    static std::string AppVersion();  // "1.0.0" unless set
    static void SetAppVersion(std::string version);

    // Int setting "engine.network_reachable" (default 0: unreachable).
    static bool IsNetworkReachable();
    static bool IsWebPlayer() { return false; }
};

}  // namespace engine
