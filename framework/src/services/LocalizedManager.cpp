/*
 * Bridges uppercase locale ids and the lowercase identifiers of LocalizationSettings. Init fills
 * the list of selectable locales, waits until the settings are ready and applies the requested
 * locale; GetText then reads from whichever locale is selected. Between Start and OnDestroy the
 * manager listens for locale changes and records them in a flag.
 */
#include "framework/services/LocalizedManager.h"

#include <cctype>

#include "engine/Log.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/util/TextCase.h"

using engine::SystemLanguage;

namespace {
using fw::Lower;
}  // namespace

const std::vector<std::pair<SystemLanguage, LocaleInfo>>& LocalizedManager::LOCALE_NAMES() {
    static const std::vector<std::pair<SystemLanguage, LocaleInfo>> names = {
        {SystemLanguage::ChineseSimplified, {"CN", "简体中文"}},
        {SystemLanguage::English, {"EN", "English"}},
        {SystemLanguage::Japanese, {"JA", "日本語"}},
        {SystemLanguage::Korean, {"KO", "한국어"}},
        {SystemLanguage::Vietnamese, {"VI", "Tiếng Việt"}},
    };
    return names;
}

// A device language outside the table falls back to EN.
std::string LocalizedManager::GetDefaultLocaleId(SystemLanguage language) {
    for (const auto& [lang, info] : LOCALE_NAMES())
        if (lang == language) return info.Id;
    return "EN";
}

std::string LocalizedManager::GetDefaultLocaleId() { return GetDefaultLocaleId(engine::Device::GetSystemLanguage()); }

// localeId is taken by value because the coroutine still needs it after its first wait, when the
// caller's string may be gone.
engine::Routine LocalizedManager::Init(std::string localeId) {
    engine::log::Info("LocalizationManager:: {}", localeId);
    LocaleList.clear();
    for (const auto& [lang, info] : LOCALE_NAMES()) LocaleList.push_back(info);
    LocalizationSettings::Initialize();
    auto ready = engine::WaitUntil([] { return LocalizationSettings::IsInitialized(); });
    co_await ready;
    co_await engine::WaitForEndOfFrame();
    ChangeLocale(localeId);
    co_await engine::WaitForEndOfFrame();
}

void LocalizedManager::ChangeLocale(const std::string& localeId) {
    // VI is passed on as vi, since identifiers are matched by exact case.
    LocalizationSettings::SelectLocale(Lower(localeId));
    CurrentLocale = localeId;
}

std::string LocalizedManager::GetText(const std::string& key) {
    return LocalizationSettings::GetLocalizedString(kTable, key);
}

namespace {
// Identity (manager, name); the handle keeps a late call from reaching a destroyed manager.
engine::Delegate<void(const Locale&)> ChangedHandler(LocalizedManager* m) {
    engine::Ref<LocalizedManager> self(m);
    return engine::Delegate<void(const Locale&)>::Keyed(m, "OnSelectedLocaleChanged", [self](const Locale& l) {
        if (LocalizedManager* p = self.Get()) p->OnSelectedLocaleChanged(l);
    });
}
}  // namespace

void LocalizedManager::Start() {
    LocalizationSettings::SelectedLocaleChanged().AddUnique(ChangedHandler(this));
    subscribed_ = true;
}

void LocalizedManager::OnDestroy() {
    // The handler built here is a new object; it matches the one added in Start because both carry
    // the same manager and name.
    if (subscribed_) LocalizationSettings::SelectedLocaleChanged().Remove(ChangedHandler(this));
    subscribed_ = false;
}

void LocalizedManager::OnSelectedLocaleChanged(const Locale& locale) {
    engine::log::Info("OnSelectedLocaleChanged: {}", locale.name);
    iWatingLocale = true;
}
