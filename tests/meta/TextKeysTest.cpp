// Every text key the screens name, and every key the game builds from a catalogue id, has a
// text in the shipped tables (main file or a feature folder): a missing one shows as its raw
// key on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "engine/Json.h"
#include "engine/ui/TemplateLoader.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/StringTableReader.h"
#include "meta/shop/ShopScreen.h"

namespace fs = std::filesystem;
using engine::json::Json;

namespace {

// The English keys of the main file and every feature folder.
std::set<std::string> ShippedKeys() {
    const fs::path root = LocalizationSettings::TablesFolder();
    std::vector<fs::path> folders{root};
    for (const auto& e : fs::directory_iterator(root))
        if (e.is_directory()) folders.push_back(e.path());
    std::set<std::string> keys;
    for (const fs::path& f : folders) {
        StringTable t =
            StringTableReader::ReadFile(StringTableReader::PathFor(f, "Localizatiion", "EN"), "Localizatiion", "EN");
        for (const auto& [k, v] : t.entries) keys.insert(k);
    }
    return keys;
}

void CollectKeys(const Json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        if (auto t = node.find("text"); t != node.end() && t->is_object())
            if (auto k = t->find("key"); k != t->end() && k->is_string() && !k->get<std::string>().empty())
                out.insert(k->get<std::string>());
        for (const auto& [name, child] : node.items()) CollectKeys(child, out);
    } else if (node.is_array()) {
        for (const Json& child : node) CollectKeys(child, out);
    }
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Missing(const std::set<std::string>& wanted, const std::set<std::string>& keys) {
    std::string missing;
    for (const std::string& k : wanted)
        if (!keys.count(k)) missing += k + " ";
    return missing;
}

}  // namespace

TEST(TextKeys, EveryKeyATemplateNamesHasAText) {
    const std::set<std::string> keys = ShippedKeys();
    ASSERT_FALSE(keys.empty());
    const fs::path templates = engine::ui::TemplateLoader::Directory().parent_path();
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(templates)) {
        // test_panel is the engine's own loader fixture, with keys of its own.
        if (e.path().extension() != ".json" || e.path().stem() == "test_panel") continue;
        auto json = engine::json::LoadFile(e.path());
        ASSERT_TRUE(json) << e.path();
        std::set<std::string> used;
        CollectKeys(*json, used);
        EXPECT_EQ(Missing(used, keys), "") << e.path().filename();
        ++files;
    }
    EXPECT_GT(files, 50);
}

// Names and descriptions built from ids: "ID_FISH_NAME_" + id and the like, for every fish,
// blade and trail of the catalogue, and the pack names of the shop's shelf.
TEST(TextKeys, EveryCatalogueItemHasItsNameAndDescription) {
    const std::set<std::string> keys = ShippedKeys();
    auto catalogue = engine::json::LoadFile(fs::path(SKEWERSEA_ASSETS_DIR) / "configs" / "FishDataConfig.json");
    ASSERT_TRUE(catalogue);
    struct Family {
        const char* list;
        std::vector<const char*> prefixes;
    };
    std::set<std::string> wanted;
    for (const Family& f : {Family{"FishDatas", {"ID_FISH_NAME_", "ID_FISH_DESC_"}},
                            Family{"BladeDatas", {"ID_BLADE_NAME_", "ID_BLADE_DESC_", "ID_BLADE_DESC_1_"}},
                            Family{"TrailDatas", {"ID_TRAIL_NAME_"}}}) {
        const Json& rows = (*catalogue)[f.list];
        ASSERT_TRUE(rows.is_array()) << f.list;
        for (const Json& row : rows)
            for (const char* p : f.prefixes) wanted.insert(p + Lower(row.value("Id", std::string())));
    }
    for (const std::string& id : ShopScreen::ShelfProducts())
        wanted.insert("ID_SHOP_PACK_" + id.substr(id.rfind('.') + 1));
    EXPECT_EQ(Missing(wanted, keys), "");
}
