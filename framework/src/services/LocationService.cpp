/*
 * Finds the player's country and the current world time through two HTTP lookups, the second using
 * the time zone returned by the first. RefeshLocation starts the chain; until an answer arrives,
 * or when it fails, the country comes from the device language. Each lookup runs as one coroutine
 * at a time, and callers that ask for a location meanwhile wait in a shared queue and get the same
 * reply. A reply must pass its parser before its values are stored.
 */
#include "framework/services/LocationService.h"

#include <array>
#include <cctype>
#include <memory>
#include <utility>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

struct CountryRow {
    engine::SystemLanguage lang;
    const char* code;
};

using L = engine::SystemLanguage;
constexpr std::array<CountryRow, 42> COUTRY_CODES{{
    {L::Afrikaans, "ZA"}, {L::Arabic, "SA"}, {L::Basque, "US"}, {L::Belarusian, "BY"}, {L::Bulgarian, "BJ"},
    {L::Catalan, "ES"}, {L::Chinese, "CN"}, {L::Czech, "HK"}, {L::Danish, "DK"}, {L::Dutch, "BE"},
    {L::English, "US"}, {L::Estonian, "EE"}, {L::Faroese, "FU"}, {L::Finnish, "FI"}, {L::French, "FR"},
    {L::German, "DE"}, {L::Greek, "JR"}, {L::Hebrew, "IL"}, {L::Hungarian, "HU"}, {L::Icelandic, "IS"},
    {L::Indonesian, "ID"}, {L::Italian, "IT"}, {L::Japanese, "JP"}, {L::Korean, "KR"}, {L::Latvian, "LV"},
    {L::Lithuanian, "LT"}, {L::Norwegian, "NO"}, {L::Polish, "PL"}, {L::Portuguese, "PT"}, {L::Romanian, "RO"},
    {L::Russian, "RU"}, {L::SerboCroatian, "SP"}, {L::Slovak, "SK"}, {L::Slovenian, "SI"}, {L::Spanish, "ES"},
    {L::Swedish, "SE"}, {L::Thai, "TH"}, {L::Turkish, "TR"}, {L::Ukrainian, "UA"}, {L::Vietnamese, "VN"},
    {L::ChineseSimplified, "CN"}, {L::ChineseTraditional, "CN"},
}};

// The casts matter: isalpha is undefined for negative char values, which bytes beyond ASCII can
// produce.
bool TwoLetters(const std::string& s) {
    return s.size() == 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
           std::isalpha(static_cast<unsigned char>(s[1]));
}

}  // namespace

// The first matching row wins; a language without a row gives US.
std::string ToCountryCode(engine::SystemLanguage language) {
    for (const auto& r : COUTRY_CODES)
        if (r.lang == language) return r.code;
    return "US";
}

void LocationService::Awake() {
    auto& settings = engine::Settings::Instance();
    serverURL = settings.GetString(kServerUrlKey, "");
    worldTimeURL = settings.GetString(kWorldTimeUrlKey, "");
}

void LocationService::Start() { RefeshLocation(); }

// countryCode_ is empty until the first lookup ends, and the guess from the language stands in for
// it.
std::string LocationService::GetCountryCode() const {
    engine::log::Info("GetCountryCode:: {}", countryCode_);
    return countryCode_.empty() ? languageCountryCode_ : countryCode_;
}

std::optional<Location> LocationService::ParseLocation(const std::string& text) {
    if (text.empty()) return std::nullopt;
    engine::json::Json j;
    if (!engine::json::Parse(text, j) || !j.is_object()) {
        engine::log::Error("GetLocation error:: the reply is not a JSON object");
        return std::nullopt;
    }
    Location loc = j.get<Location>();
    engine::log::Info("res:: {}", loc.countryCode);
    if (loc.status.empty() || loc.status != "success") return std::nullopt;
    if (!TwoLetters(loc.countryCode)) {
        engine::log::Error("GetLocation error:: country code '{}' is not two letters; ignored", loc.countryCode);
        return std::nullopt;
    }
    // Uppercased so callers see one form: us becomes US.
    for (char& c : loc.countryCode) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return loc;
}

// Encodes each part between slashes on its own, so the slashes survive: Europe/Paris is appended
// to base as two parts. An empty name, or an empty part as in Europe//Paris, gives no address.
std::optional<std::string> LocationService::WorldTimeAddress(const std::string& base, const std::string& tz) {
    if (tz.empty()) return std::nullopt;
    std::string out;
    std::size_t start = 0;
    while (true) {
        auto slash = tz.find('/', start);
        std::string part = tz.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // A . or .. part has a meaning of its own in a URL path and would change which address is
        // asked.
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        if (!out.empty()) out += '/';
        out += engine::Http::UrlEncode(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return base + out;
}

std::optional<DateTime> LocationService::ParseWorldTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    engine::json::Json j;
    if (!engine::json::Parse(text, j) || !j.is_object()) {
        engine::log::Error("IGetWorldTime error:: the reply is not a JSON object");
        return std::nullopt;
    }
    WorldTimeData data = j.get<WorldTimeData>();
    engine::log::Info("IGetWorldTime:: {}", data.utc_datetime);
    auto t = DateTime::Parse(data.utc_datetime);
    if (!t) {
        engine::log::Error("IGetWorldTime error:: unreadable utc_datetime '{}'", data.utc_datetime);
        return std::nullopt;
    }
    // Callers receive local time, though the field read is the UTC one.
    return t->ToLocalTime();
}

void LocationService::RefeshLocation() {
    // Once the country is known, only a missing world time is asked for again, so a repeated call
    // sends no second location request.
    if (isInit_) {
        if (!isWorldTimeSuccess_) LookUpWorldTime();
        return;
    }
    languageCountryCode_ = ToCountryCode(engine::Device::GetSystemLanguage());
    LookUpLocation([this](std::optional<Location> loc) {
        if (loc) {
            engine::log::Info("RefeshLocation2:: {}", loc->countryCode);
            countryCode_ = loc->countryCode;
            // Must be stored before LookUpWorldTime, which leads to an address built from it.
            timezone_ = loc->timezone;
            isInit_ = true;
            LookUpWorldTime();
        } else {
            // isInit_ stays false on this path, so the next call tries the lookup again.
            engine::log::Info("RefeshLocation1:: {}", languageCountryCode_);
            countryCode_ = languageCountryCode_;
        }
    });
}

// Reports to the callback without touching countryCode_. With no address configured, the callback
// runs before this method returns.
void LocationService::GetLocation(std::function<void(const std::string&)> callback) {
    if (languageCountryCode_.empty()) languageCountryCode_ = ToCountryCode(engine::Device::GetSystemLanguage());
    LookUpLocation([this, callback](std::optional<Location> loc) {
        if (callback) callback(loc ? loc->countryCode : languageCountryCode_);
    });
}

void LocationService::LookUpLocation(std::function<void(std::optional<Location>)> done) {
    if (serverURL.empty()) {
        engine::log::Warn("GetLocation:: no geolocation address configured");
        if (done) done(std::nullopt);
        return;
    }
    // Queued before the coroutine starts, and a lookup already in flight answers this caller too:
    // three calls during one request share it and get three callbacks.
    ipWaiters_.push_back(std::move(done));
    if (!ipLookup_.IsRunning()) ipLookup_ = StartCoroutine(IGetLocation());
}

void LocationService::LookUpWorldTime() {
    if (!timeLookup_.IsRunning()) timeLookup_ = StartCoroutine(IGetWorldTime());
}

engine::Routine LocationService::IGetLocation() {
    // Shared with the HTTP callback, which may outlive this coroutine; a plain local could be gone
    // when the reply arrives.
    auto result = std::make_shared<std::optional<engine::HttpResult>>();
    engine::Http::Get(serverURL + functionName, engine::Http::kDefaultTimeoutSeconds,
                      [result](const engine::HttpResult& r) { *result = r; });
    auto replied = engine::WaitUntil([result] { return result->has_value(); });
    co_await replied;
    const auto& r = **result;
    std::optional<Location> loc;
    if (!r.ok) {
        engine::log::Info("Error While Sending: {}", r.error);
    } else {
        engine::log::Info("Received response from server: {}", r.body);
        loc = ParseLocation(r.body);
    }
    // A caller that asks again from its callback starts a new lookup.
    auto waiters = std::exchange(ipWaiters_, {});
    // Cleared while this routine is still running; otherwise LookUpLocation would see a lookup in
    // progress and queue a caller that nobody answers.
    ipLookup_ = {};
    for (auto& w : waiters)
        if (w) w(loc);
}

engine::Routine LocationService::IGetWorldTime() {
    if (worldTimeURL.empty()) {
        engine::log::Warn("IGetWorldTime:: no world-time address configured");
        co_return;
    }
    auto url = WorldTimeAddress(worldTimeURL, timezone_);
    if (!url) {
        engine::log::Error("IGetWorldTime error:: unusable time-zone name '{}'", timezone_);
        co_return;
    }
    engine::log::Error("IGetWorldTime url:: {}", *url);
    auto result = std::make_shared<std::optional<engine::HttpResult>>();
    engine::Http::Get(*url, engine::Http::kDefaultTimeoutSeconds, [result](const engine::HttpResult& r) { *result = r; });
    auto replied = engine::WaitUntil([result] { return result->has_value(); });
    co_await replied;
    const auto& r = **result;
    if (!r.ok) {
        engine::log::Info("Error While Sending: {}", r.error);
        co_return;
    }
    engine::log::Info("IGetWorldTime from server: {}", r.body);
    auto t = ParseWorldTime(r.body);
    if (!t) co_return;
    curWorldTime = t;
    isWorldTimeSuccess_ = true;
    // Time, flag and handle are settled before the callback, so it can read the time or ask for
    // another lookup.
    timeLookup_ = {};
    // Exchanged for null first: the callback fires once, and one that it installs while running is
    // kept for the next success.
    if (auto cb = std::exchange(OnGetWorldTimeCompletedAction, nullptr)) cb();
}
