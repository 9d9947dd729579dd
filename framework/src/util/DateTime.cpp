/*
 * Implements a date and time as a count of 100 ns ticks since 0001-01-01, plus a kind that says
 * whether it is UTC, local or unspecified. Calendar fields are computed from the ticks on request
 * through CivilFromDays, and the constructor goes the other way through DaysFromCivil. Conversions
 * between UTC and local time use the C library's time zone rules. Parse checks the fields with
 * Valid before building a value, and ParseExact adds a comparison with the text that ToString
 * writes.
 */
#include "framework/util/DateTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the end of its year and needs no
    // special case; January and February belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 2000-03-01, era is 5 and doe
    // is 0, giving 730485 - 719468 = 11017.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, with the same March-based year: 11017 gives era 5 and doe 0, hence
// 2000-03-01. The two must be changed together.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the year before, so they get one year added back.
    y = static_cast<int>(yy + (m <= 2));
}

int64_t UnixSecondsOf(int64_t ticks) { return ticks / kTicksPerSecond - kUnixEpochDays * 86400; }

// Offset of local time from UTC at a UTC instant, in seconds.
long LocalOffsetAtUtc(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The offset includes daylight saving as it applies at that instant, and is positive east of
    // UTC.
    return tm.tm_gmtoff;
}

// Takes at most maxDigits digits and leaves further ones for the caller to trip over. pos may have
// moved even when the result is false, so callers must give up then.
bool ReadInt(std::string_view s, size_t& pos, int minDigits, int maxDigits, int& out) {
    size_t start = pos;
    while (pos < s.size() && pos - start < static_cast<size_t>(maxDigits) && s[pos] >= '0' && s[pos] <= '9') ++pos;
    if (pos - start < static_cast<size_t>(minDigits)) return false;
    auto r = std::from_chars(s.data() + start, s.data() + pos, out);
    return r.ec == std::errc();
}

bool Valid(int y, int mo, int d, int h, int mi, int sec) {
    // The month has to be checked before it is used as an index below. Hour 24 and second 60 are
    // refused.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || sec < 0 ||
        sec > 59)
        return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    int dm = days[mo - 1] + (mo == 2 && leap ? 1 : 0);
    return d <= dm;
}

}  // namespace

const DateTime DateTime::MinValue = DateTime();

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                   int millisecond)
    : kind_(kind) {
    // The fields are not checked here, so callers must pass a real date. For 0001-01-01 the two
    // terms cancel out to day 0.
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
    ticks_ = days * kTicksPerDay + (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond +
             static_cast<int64_t>(millisecond) * 10000;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime d;
    // Negative counts, which would lie before 0001-01-01, become tick 0.
    d.ticks_ = ticks < 0 ? 0 : ticks;
    d.kind_ = kind;
    return d;
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return FromTicks(kUnixEpochDays * kTicksPerDay + ns / 100, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixSeconds(double seconds) {
    // Keeps fractions of a second, but a double holds whole ticks exactly only up to 2^53, about
    // 28 years from 1970; later values may be off by a tick or so.
    return FromTicks(kUnixEpochDays * kTicksPerDay + static_cast<int64_t>(seconds * kTicksPerSecond),
                     DateTimeKind::Utc);
}

double DateTime::ToUnixSeconds() const {
    // An unspecified time is taken as local here, so the result depends on the machine's time
    // zone.
    DateTime u = ToUniversalTime();
    return static_cast<double>(u.ticks_ - kUnixEpochDays * kTicksPerDay) / kTicksPerSecond;
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays, y, m, d);
    return d;
}
int DateTime::Hour() const { return static_cast<int>((ticks_ / (kTicksPerSecond * 3600)) % 24); }
int DateTime::Minute() const { return static_cast<int>((ticks_ / (kTicksPerSecond * 60)) % 60); }
int DateTime::Second() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((ticks_ / 10000) % 1000); }
// Sunday counts as 0. Day 719162, which is 1970-01-01, gives 719163 % 7 = 4, a Thursday.
DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
    int y = Year();
    // Counts from 1, so 1 January gives 1 and 1 February gives 32.
    return static_cast<int>(ticks_ / kTicksPerDay - (DaysFromCivil(y, 1, 1) + kUnixEpochDays)) + 1;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Local (or unspecified, taken as local) to UTC through the C library.
    std::tm tm{};
    tm.tm_year = Year() - 1900;
    tm.tm_mon = Month() - 1;
    tm.tm_mday = Day();
    tm.tm_hour = Hour();
    tm.tm_min = Minute();
    tm.tm_sec = Second();
    // A negative value lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    // tm holds whole seconds, so the fraction is put aside and added back to the result.
    int64_t sub = ticks_ % kTicksPerSecond;
    return FromTicks((static_cast<int64_t>(t) + kUnixEpochDays * 86400) * kTicksPerSecond + sub, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Anything not local is taken as UTC, including an unspecified time, which ToUniversalTime
    // takes as local.
    if (kind_ == DateTimeKind::Local) return *this;
    long off = LocalOffsetAtUtc(UnixSecondsOf(ticks_));
    return FromTicks(ticks_ + static_cast<int64_t>(off) * kTicksPerSecond, DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "MM/dd/yyyy HH:mm:ss";
    // One-letter formats are matched before the pattern loop, so "s" means a full sortable date
    // here and not the seconds alone. No time zone conversion takes place: "u" writes a Z after
    // the fields as they stand.
    if (format == "o") {
        std::string s = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
        if (kind_ == DateTimeKind::Utc) s += "Z";
        return s;
    }
    if (format == "s") return ToString("yyyy-MM-ddTHH:mm:ss");
    if (format == "u") return ToString("yyyy-MM-dd HH:mm:ssZ");
    int y = Year(), mo = Month(), d = Day(), h = Hour(), mi = Minute(), sec = Second();
    std::string out;
    char buf[16];
    size_t i = 0;
    auto count = [&](char c) {
        size_t n = 0;
        while (i + n < format.size() && format[i + n] == c) ++n;
        return n;
    };
    auto num = [&](int v, size_t width) {
        std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(width), v);
        out += buf;
    };
    while (i < format.size()) {
        char c = format[i];
        // A run of the same letter is handled as one field, and its length picks the width.
        size_t n = count(c);
        switch (c) {
            // One or two letters give the last two digits, so 2024 becomes 24; longer runs give
            // the full year padded to that length.
            case 'y': num(n <= 2 ? y % 100 : y, n <= 2 ? 2 : n); break;
            case 'M': num(mo, n >= 2 ? 2 : 1); break;
            case 'd': num(d, n >= 2 ? 2 : 1); break;
            case 'H': num(h, n >= 2 ? 2 : 1); break;
            // On the 12-hour clock both 0 and 12 are written as 12, and 13 as 1.
            case 'h': num(h % 12 == 0 ? 12 : h % 12, n >= 2 ? 2 : 1); break;
            case 'm': num(mi, n >= 2 ? 2 : 1); break;
            case 's': num(sec, n >= 2 ? 2 : 1); break;
            case 'f': {
                int64_t frac = ticks_ % kTicksPerSecond;  // 7 digits
                std::snprintf(buf, sizeof buf, "%07lld", static_cast<long long>(frac));
                // Digits are cut off, not rounded: with a fraction of 1234567, "fff" gives 123.
                out.append(buf, std::min<size_t>(n, 7));
                break;
            }
            case 't': out += h < 12 ? (n >= 2 ? "AM" : "A") : (n >= 2 ? "PM" : "P"); break;
            case '\'': {
                size_t end = format.find('\'', i + 1);
                if (end == std::string_view::npos) end = format.size();
                out.append(format.substr(i + 1, end - i - 1));
                // Replaces the run length so that the loop skips the text and both quotes: 4
                // characters for 'at'. Without a closing quote, i ends past the format and the
                // loop stops.
                n = end - i + 1;
                break;
            }
            default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    size_t p = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    int64_t frac = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    long offsetSeconds = 0;
    bool hasOffset = false;
    // A dash after four characters selects the ISO form; other texts are tried as month/day/year.
    if (s.size() >= 10 && s[4] == '-') {  // ISO date
        if (!ReadInt(s, p, 4, 4, y) || s[p++] != '-' || !ReadInt(s, p, 2, 2, mo) || p >= s.size() || s[p++] != '-' ||
            !ReadInt(s, p, 2, 2, d))
            return std::nullopt;
        if (p < s.size() && (s[p] == 'T' || s[p] == ' ')) {
            ++p;
            if (!ReadInt(s, p, 2, 2, h) || p >= s.size() || s[p++] != ':' || !ReadInt(s, p, 2, 2, mi))
                return std::nullopt;
            if (p < s.size() && s[p] == ':') {
                ++p;
                if (!ReadInt(s, p, 2, 2, sec)) return std::nullopt;
            }
            if (p < s.size() && (s[p] == '.' || s[p] == ',')) {
                ++p;
                size_t start = p;
                // The first decimal is worth 1000000 ticks, so ".25" adds 2000000 + 500000. After
                // seven digits scale is 0, and further digits are read but add nothing.
                int64_t scale = 1000000;
                while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
                    if (scale >= 1) frac += (s[p] - '0') * scale;
                    scale /= 10;
                    ++p;
                }
                if (p == start) return std::nullopt;
            }
            if (p < s.size() && (s[p] == 'Z' || s[p] == 'z')) {
                ++p;
                kind = DateTimeKind::Utc;
            } else if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
                int sign = s[p] == '-' ? -1 : 1;
                ++p;
                int oh = 0, om = 0;
                if (!ReadInt(s, p, 2, 2, oh)) return std::nullopt;
                if (p < s.size() && s[p] == ':') ++p;
                // The minutes may be left out: "+07", "+0700" and "+07:00" all give 25200 seconds.
                if (p < s.size() && !ReadInt(s, p, 2, 2, om)) return std::nullopt;
                offsetSeconds = sign * (oh * 3600L + om * 60L);
                hasOffset = true;
                // Marked as UTC because the offset is taken off at the end.
                kind = DateTimeKind::Utc;
            }
        }
    } else {  // M/d/yyyy [h:mm[:ss] [AM|PM]]
        if (!ReadInt(s, p, 1, 2, mo) || p >= s.size() || s[p++] != '/' || !ReadInt(s, p, 1, 2, d) ||
            p >= s.size() || s[p++] != '/' || !ReadInt(s, p, 4, 4, y))
            return std::nullopt;
        if (p < s.size() && s[p] == ' ') {
            ++p;
            if (!ReadInt(s, p, 1, 2, h) || p >= s.size() || s[p++] != ':' || !ReadInt(s, p, 2, 2, mi))
                return std::nullopt;
            if (p < s.size() && s[p] == ':') {
                ++p;
                if (!ReadInt(s, p, 2, 2, sec)) return std::nullopt;
            }
            if (p + 2 < s.size() + 1 && p < s.size() && s[p] == ' ') {
                std::string_view ampm = s.substr(p + 1);
                if (ampm == "PM" || ampm == "pm") {
                    if (h < 1 || h > 12) return std::nullopt;
                    // 12 PM stays 12 and 1 PM becomes 13; in the AM branch below, 12 becomes 0.
                    h = h % 12 + 12;
                } else if (ampm == "AM" || ampm == "am") {
                    if (h < 1 || h > 12) return std::nullopt;
                    h = h % 12;
                } else {
                    return std::nullopt;
                }
                // The marker was compared with the whole rest of the text, so nothing is left to
                // read.
                p = s.size();
            }
        }
    }
    // Both forms stop at the first part they do not know, so this is where trailing text is
    // refused. The check must come before the constructor, which accepts impossible dates.
    if (p != s.size() || !Valid(y, mo, d, h, mi, sec)) return std::nullopt;
    DateTime dt(y, mo, d, h, mi, sec, kind);
    // The constructor takes milliseconds at best, so the finer fraction is added to the ticks
    // directly.
    dt.ticks_ += frac;
    // 07:00 at +07:00 becomes 00:00 UTC.
    if (hasOffset) dt.ticks_ -= static_cast<int64_t>(offsetSeconds) * kTicksPerSecond;
    return dt;
}

// The format does not guide the reading, so it works for layouts that Parse knows. "1/2/2024"
// fails with "MM/dd/yyyy", as it is written back as "01/02/2024"; spaces around the text fail too,
// since Parse drops them.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    auto d = Parse(text);
    if (!d) return std::nullopt;
    // Accept only when writing back in the format gives the same text.
    if (d->ToString(format) != text) return std::nullopt;
    return d;
}
