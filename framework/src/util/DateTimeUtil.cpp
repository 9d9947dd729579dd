/*
 * Finds the start of the week around a date and turns English weekday names into DayOfWeek values.
 * The overloads that take no day or a name end in the one with an explicit first day, and Monday
 * is the default.
 */
#include "framework/util/DateTimeUtil.h"

#include <algorithm>
#include <cctype>
#include <string>

DateTime DateTimeUtil::GetFirstDayOfWeek(const DateTime& date, DayOfWeek firstDay) {
    DateTime d = date.Date();
    // Steps back one day at a time: with Monday as first day, a Wednesday takes two steps and a
    // Monday none.
    for (int i = 0; i < 7 && d.GetDayOfWeek() != firstDay; ++i) d = d.AddDays(-1);
    return d;
}

DateTime DateTimeUtil::GetFirstDayOfWeek(const DateTime& date) { return GetFirstDayOfWeek(date, DayOfWeek::Monday); }

bool DateTimeUtil::ParseDayOfWeek(std::string_view name, DayOfWeek& out) {
    // The order must match the numeric values of DayOfWeek, because the index is cast straight to
    // it.
    static const char* names[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (int i = 0; i < 7; ++i)
        if (lower == names[i]) {
            out = static_cast<DayOfWeek>(i);
            return true;
        }
    return false;
}

DateTime DateTimeUtil::GetFirstDayOfWeek(const DateTime& date, std::string_view weekdayName) {
    DayOfWeek d = DayOfWeek::Monday;
    // An unknown name leaves d untouched, so the week then starts on Monday.
    ParseDayOfWeek(weekdayName, d);
    return GetFirstDayOfWeek(date, d);
}

DateTime DateTimeUtil::GetLastDayOfWeek(const DateTime& date, DayOfWeek firstDay) {
    return GetFirstDayOfWeek(date, firstDay).AddDays(7);
}

DateTime DateTimeUtil::GetLastDayOfWeek(const DateTime& date) { return GetLastDayOfWeek(date, DayOfWeek::Monday); }
