#pragma once
// Week boundaries.
#include <string_view>

#include "framework/util/DateTime.h"

class DateTimeUtil {
public:
    // Midnight of the most recent `firstDay` on or before the date.
    static DateTime GetFirstDayOfWeek(const DateTime& date, DayOfWeek firstDay);
    // The week's first day taken from the current culture (Monday here, as in most locales).
    static DateTime GetFirstDayOfWeek(const DateTime& date);
    // A weekday name, ignoring case ("monday"); an unknown name falls back to Monday.
    static DateTime GetFirstDayOfWeek(const DateTime& date, std::string_view weekdayName);
    // The start of the next week: the first day plus 7 days.
    static DateTime GetLastDayOfWeek(const DateTime& date, DayOfWeek firstDay);
    static DateTime GetLastDayOfWeek(const DateTime& date);
    static bool ParseDayOfWeek(std::string_view name, DayOfWeek& out);
};
