#pragma once
// The data layer's wall clock (local and UTC) and the text forms of its stored dates.
// Tests pin it to a fixed instant.
#include <optional>
#include <string>

#include "framework/util/DateTime.h"

class DataClock {
public:
    static DateTime UtcNow();
    static DateTime Now();  // local
    // Pins the clock to a UTC instant (none: the system clock again).
    static void SetUtcNowForTests(std::optional<DateTime> utc);

    // Short date text "MM/dd/yyyy" and its reader (the date at midnight).
    static std::string ShortDate(const DateTime& d);
    static std::optional<DateTime> ParseShortDate(const std::string& text, DateTimeKind kind);
    // The invariant general form "MM/dd/yyyy HH:mm:ss" and its reader.
    static std::string General(const DateTime& d);
    static std::optional<DateTime> ParseGeneral(const std::string& text, DateTimeKind kind);

private:
    static inline std::optional<DateTime> fixedUtc_;
};
