#pragma once
// Reads configuration assets (JSON under the assets folder) into their records, with a
// clear error naming the file when it is missing or malformed. These files are authored, so a
// key that names no field (a misspelt tuning key) is warned about with the file's name.
#include <filesystem>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"

class AssetReader {
public:
    // SKEWERSEA_ASSETS_DIR unless overridden (tests point it elsewhere).
    static std::filesystem::path AssetsDir();
    static void SetAssetsDirOverride(const std::filesystem::path& dir);

    // Fills record from assets/relativePath; false (logged, record left at its defaults
    // apart from what was read) when the file is missing or not a JSON object.
    template <class T>
    static bool Load(const std::string& relativePath, T& record) {
        auto path = AssetsDir() / relativePath;
        auto text = ReadText(path);
        if (text.empty()) {
            engine::log::Error("Config: cannot read '{}'; keeping the built-in defaults", path.string());
            return false;
        }
        T fresh{};
        engine::json::ReadScope scope(relativePath, true);
        if (!engine::json::FromJsonOverwrite(text, fresh, relativePath)) {
            engine::log::Error("Config: '{}' is not a valid {} record; keeping the built-in defaults", path.string(),
                               relativePath);
            return false;
        }
        record = std::move(fresh);
        return true;
    }
    // The file's text; empty when it cannot be read.
    static std::string ReadText(const std::filesystem::path& path);
};
