/*
 * Holds a moment and a duration each as one signed 64-bit tick count, so arithmetic and ordering
 * are plain integer operations. Subtracting two DateTime values gives a TimeSpan, and adding a
 * span goes back through AddTicks, which carries the kind along. The kind takes no part in
 * comparison or subtraction, so bring both values to the same kind with ToUniversalTime or
 * ToLocalTime first.
 */
#pragma once
// Calendar date and time with a kind (UTC, local or unspecified) in 100 ns ticks from
// 0001-01-01, and the span between two of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // The cast drops any fraction of a tick towards zero: 1.5 s gives 15,000,000 ticks. FromHours
    // and FromMinutes pass through here and round the same way.
    static TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * TicksPerSecond)); }
    static TimeSpan FromDays(double d) { return TimeSpan(static_cast<int64_t>(d * TicksPerDay)); }
    static TimeSpan FromHours(double h) { return FromSeconds(h * 3600); }
    static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60); }

    constexpr int64_t Ticks() const { return ticks_; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    // Days to Seconds split the span into parts, while the Total methods express all of it in one
    // unit: 90 minutes has Hours 1 and Minutes 30 but TotalHours 1.5. Division truncates towards
    // zero, so a span of -90 minutes gives -1 and -30.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>((ticks_ / (TicksPerSecond * 3600)) % 24); }
    int Minutes() const { return static_cast<int>((ticks_ / (TicksPerSecond * 60)) % 60); }
    int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }

private:
    int64_t ticks_ = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified, int millisecond = 0);
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static DateTime FromUnixSeconds(double seconds);  // UTC
    static const DateTime MinValue;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek GetDayOfWeek() const;
    int DayOfYear() const;
    // The remainder of a day's ticks is the time since midnight; taking it off leaves 00:00 of the
    // same date with the same kind.
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    double ToUnixSeconds() const;  // of the UTC instant

    // The other Add methods and both span operators end here. A day is always 864,000,000,000
    // ticks, so AddDays(1) on a local value keeps the clock reading, even across a daylight-saving
    // change.
    DateTime AddTicks(int64_t t) const { return FromTicks(ticks_ + t, kind_); }
    DateTime Add(TimeSpan s) const { return AddTicks(s.Ticks()); }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
    // Compares ticks alone: 12:00 Utc equals 12:00 Local, even where the local zone is hours away
    // from UTC.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Custom format patterns: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt, 'literal',
    // and the standard "o", "s", "u". Empty: "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view format = {}) const;
    // ISO 8601 (with Z or an offset: answered as UTC), "yyyy-MM-dd HH:mm:ss",
    // "MM/dd/yyyy HH:mm:ss" and "M/d/yyyy h:mm:ss tt".
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

private:
    // A default-constructed value is tick 0, midnight of 0001-01-01, so it sorts before later
    // dates; use std::optional where "no date" must be told apart.
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};
