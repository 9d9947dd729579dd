// A language table file (Localizatiion_<LOCALE>.json): read when its locale is selected,
// every text looked up and laid out in a text box with word wrap and best fit.
#include "FuzzSupport.h"

#include <array>
#include <filesystem>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/StringTableReader.h"

namespace {
// The position is the case number used by Seeds and Pick; "en" must stay at 0 for the JSON shapes
// to go to the English table.
constexpr std::array<const char*, 5> kLocales = {"en", "cn", "ja", "ko", "vi"};
// Spelled as in the names of the table files, so it must not be corrected here alone.
constexpr const char* kTable = "Localizatiion";

// Changes only the letters a to z, whatever the C locale: "ja" becomes "JA", as the file names
// have it.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return s;
}
}  // namespace

std::vector<fuzz::Seed> fuzz::Seeds() {
    std::vector<Seed> out;
    for (size_t k = 0; k < kLocales.size(); ++k) {
        std::string id = Upper(kLocales[k]);
        out.push_back({id, Case(k) + ReadFile(Asset("localization/Localizatiion_" + id + ".json"))});
    }
    AddJsonShapes(out, Case(0));
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string locale = kLocales[fuzz::Pick(data, size, kLocales.size())];
    const auto dir = fuzz::Scratch() / "localization";
    // Copied once per process, so the English table is present when the input stands in for
    // another language.
    static const bool copied = [&] {
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(std::filesystem::path(SKEWERSEA_ASSETS_DIR) / "localization" / "Localizatiion_EN.json",
                                   dir / "Localizatiion_EN.json", std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)copied;
    const auto file = StringTableReader::PathFor(dir, kTable, Upper(locale));
    const auto shippedEnglish = std::filesystem::path(SKEWERSEA_ASSETS_DIR) / "localization" / "Localizatiion_EN.json";
    // Written before the locale is selected below, because that is when the table is read.
    fuzz::WriteFile(file, fuzz::Text(data, size));

    fuzz::EngineRun run;
    LocalizationSettings::SetTablesFolder(dir);
    LocalizationSettings::Reset();
    LocalizationSettings::Initialize();
    LocalizationSettings::SelectLocale(locale);

    engine::ui::Canvas::SetScreenSize({1280, 720});
    auto* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::ui::RectTransform>();
    canvasGo->AddComponent<engine::ui::Canvas>();
    const StringTable& table = LocalizationSettings::GetTable(kTable, locale);
    int boxes = 0;
    for (const auto& [key, value] : table.entries) {
        std::string shown = LocalizationSettings::GetLocalizedString(kTable, key);
        // Only the first 16 entries get a text box, which bounds the layout work; it continues
        // rather than breaks so the remaining keys are still looked up.
        if (boxes++ >= 16) continue;
        auto* go = engine::GameObject::Create(key, &canvasGo->transform());
        go->AddComponent<engine::ui::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                           {300, 80});
        auto* text = go->AddComponent<engine::ui::Text>();
        // The count has already gone up, so the first box (1) goes without best fit and the second
        // (2) has it, alternating from there.
        text->resizeTextForBestFit = (boxes % 2) == 0;
        text->SetText(shown);
        (void)text->preferredWidth();
        (void)text->preferredHeight();
    }
    (void)LocalizationSettings::GetLocalizedString(kTable, "ID_GUI_COMMON_WARNING_TITLE");
    fuzz::EngineRun::Frames(1);

    // Drops the loaded tables and the folder, so the next input starts from its own file.
    LocalizationSettings::Reset();
    LocalizationSettings::SetTablesFolder({});
    // The English file is copied back, as the copy above happens only once; another language's
    // file is removed, leaving the folder with just the shipped English table.
    if (locale == "en")
        std::filesystem::copy_file(shippedEnglish, file, std::filesystem::copy_options::overwrite_existing);
    else
        std::filesystem::remove(file);
    return 0;
}
