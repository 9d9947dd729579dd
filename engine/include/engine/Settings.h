#pragma once
// Stored key-value settings on SQLite. One process-wide store.
//
// Int, float and string values live apart: the same key may hold one of each.
// Writes reach the database at once inside an open transaction; Flush commits
// it. Until Open (and after Close) the store works on an in-memory database.
// A write or flush the database refuses is logged and kept pending in memory;
// the next flush replays it, so nothing written is lost to a transient failure.
// After 4096 writes without a flush the store commits on its own.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static Settings& Instance();

    // Opens (creating folders and file as needed) and makes it the store.
    // On failure logs, falls back to an in-memory database and answers false.
    bool Open(const std::filesystem::path& dbFile);
    // Commits and closes the file; the store goes back to an in-memory database.
    void Close();
    // True while the store is backed by a file.
    bool IsOpen() const;
    // The open file, or empty while in memory.
    std::filesystem::path Path() const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // A kind that is not stored under the key answers the default.
    int GetInt(std::string_view key, int def = 0);
    float GetFloat(std::string_view key, float def = 0);
    std::string GetString(std::string_view key, std::string_view def = "");

    bool HasKey(std::string_view key);      // any kind
    void DeleteKey(std::string_view key);   // every kind
    void DeleteAll();

    // Commits pending writes. False (and logged) when the database refuses;
    // the writes then stay pending for the next flush.
    bool Flush();

    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    struct Impl;

private:
    Settings();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
