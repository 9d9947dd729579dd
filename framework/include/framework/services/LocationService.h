#pragma once
// The player's country code (IP geolocation, else the system language) and the world time.
// Both service addresses are configuration: the stored settings "Location_ServerUrl" and
// "Location_WorldTimeUrl", read when the service wakes, both empty by default. With none set
// no request goes out.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/Routine.h"
#include "framework/util/DateTime.h"
#include "framework/util/SingletonMono.h"

// IP-geolocation reply.
struct Location {
    std::string status;
    std::string country;
    std::string countryCode;
    std::string timezone;
};
ENGINE_JSON_FIELDS(Location, status, country, countryCode, timezone);

// World-time reply.
struct WorldTimeData {
    std::string utc_datetime;
    std::string datetime;
};
ENGINE_JSON_FIELDS(WorldTimeData, utc_datetime, datetime);

// The country code of a system language ("US" for a language without row).
std::string ToCountryCode(engine::SystemLanguage language);

class LocationService : public SingletonMono<LocationService> {
public:
    static constexpr const char* kTypeName = "LocationService";
    static constexpr const char* kServerUrlKey = "Location_ServerUrl";
    static constexpr const char* kWorldTimeUrlKey = "Location_WorldTimeUrl";

    std::string serverURL;
    std::string functionName;
    std::string worldTimeURL;
    std::function<void()> OnGetWorldTimeCompletedAction;

    // Starts or repeats the lookups.
    void RefeshLocation();
    std::string GetCountryCode() const;
    const std::optional<DateTime>& CurWorldTime() const { return curWorldTime; }
    bool isInit() const { return isInit_; }
    bool isWorldTimeSuccess() const { return isWorldTimeSuccess_; }
    const std::string& countryCode() const { return countryCode_; }
    const std::string& languageCountryCode() const { return languageCountryCode_; }
    const std::string& timezone() const { return timezone_; }
    // One IP lookup: the country code on success, else the language's code. Every call is
    // answered, also one made while another lookup waits (both get that lookup's result) and
    // one whose lookup was stopped mid-wait (the next lookup answers it).
    void GetLocation(std::function<void(const std::string&)> callback);

    // Reads an IP reply; none when it is empty, not JSON or not a success. A country code
    // that is not two letters is dropped (the reply then counts as no reply).
    static std::optional<Location> ParseLocation(const std::string& text);
    // The world-time address for a time-zone name: each '/'-separated part percent-encoded;
    // none for an empty name or a part that is empty, "." or "..".
    static std::optional<std::string> WorldTimeAddress(const std::string& base, const std::string& timezone);
    // utc_datetime read with its offset and turned into local time; none when unreadable.
    static std::optional<DateTime> ParseWorldTime(const std::string& text);

protected:
    void Awake() override;
    void Start() override;

private:
    // Adds a caller to the IP lookup, starting one unless one is waiting for its reply.
    void LookUpLocation(std::function<void(std::optional<Location>)> done);
    void LookUpWorldTime();
    engine::Routine IGetLocation();
    engine::Routine IGetWorldTime();

    std::string countryCode_;
    std::string languageCountryCode_;
    std::string timezone_;
    std::optional<DateTime> curWorldTime;
    bool isInit_ = false;
    bool isWorldTimeSuccess_ = false;
    // Callers of the IP lookup still waiting for a result, oldest first. They stay when the
    // lookup is stopped, and the next lookup answers them.
    std::vector<std::function<void(std::optional<Location>)>> ipWaiters_;
    // The lookups waiting for their replies (not running once stopped).
    engine::RoutineHandle ipLookup_;
    engine::RoutineHandle timeLookup_;
};
