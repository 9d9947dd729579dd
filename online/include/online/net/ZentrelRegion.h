#pragma once
// The selectable service regions and the address each one reaches. A token's address is
// the stored setting "Online_Region_" + token; every one defaults to the loopback service.
// A run may point every region at one address (the command line's room service).
#include <array>
#include <string>

class ZentrelRegion {
public:
    // "" lets the service pick; the rest are fixed regions.
    static constexpr std::array<const char*, 15> ListRegion = {
        "", "us", "asia", "au", "eu", "cae", "in", "jp", "ru", "rue", "za", "sa", "kr", "tr", "usw"};
    static constexpr const char* kSettingPrefix = "Online_Region_";
    static constexpr const char* kLastRegionKey = "LastRegionSelected";
    static constexpr const char* kLoopbackService = "ws://127.0.0.1:2567";

    static bool IsKnown(const std::string& token);
    // The saved choice; an unknown saved token reads as "" (logged).
    static std::string LastRegion();
    // The service address of a token: the run's override, else its setting, else loopback.
    static std::string Endpoint(const std::string& token);
    // For this run only (not saved); "" removes it.
    static void SetRunEndpoint(const std::string& endpoint);
};
