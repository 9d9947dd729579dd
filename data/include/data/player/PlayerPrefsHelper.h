#pragma once
// The one way game code reaches the stored settings; adds booleans, and forwards to the
// web bridge's cache when the game runs as a web build.
#include <string>

class PlayerPrefsHelper {
public:
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetFloat(const std::string& key, float value);
    static int GetInt(const std::string& key, int def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static float GetFloat(const std::string& key, float def = 0);
    // GetInt(key, def ? 1 : 0) > 0
    static bool GetBool(const std::string& key, bool def = false);
    static void SetBool(const std::string& key, bool value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Flushes to storage; false when the store refused (the writes stay pending).
    static bool Save();
};
