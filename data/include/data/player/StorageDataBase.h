#pragma once
// Base of saved records: the record as JSON text under a stored key. These go straight to
// the stored settings, not through PlayerPrefsHelper.
#include <optional>
#include <string>

#include "engine/Delegate.h"
#include "engine/Json.h"
#include "engine/Settings.h"

template <class T>
class StorageDataBase {
public:
    static inline std::string saveName = "StorageData";

    std::string ToJSonString() const { return engine::json::ToJson(static_cast<const T&>(*this)); }
    // A new record read from the text; none (logged) when it does not parse as the record.
    static std::optional<T> FromJSonString(const std::string& text) { return engine::json::FromJson<T>(text); }

    void SaveData(const std::string& key) const { engine::Settings::Instance().SetString(key, ToJSonString()); }
    void SaveData() const { SaveData(saveName); }

    // The stored record, or none when the key is absent or its text is not a record.
    static std::optional<T> LoadData(const std::string& key) {
        auto& s = engine::Settings::Instance();
        if (!s.HasKey(key)) return std::nullopt;
        return FromJSonString(s.GetString(key));
    }
    static std::optional<T> LoadData() { return LoadData(saveName); }

protected:
    StorageDataBase() = default;
};

template <class T>
class UserDataBase : public StorageDataBase<T> {
public:
    // Nothing raises it and nothing subscribes to it.
    static inline engine::Event<void(const std::string&)> OnDataChanged;

protected:
    UserDataBase() = default;
};
