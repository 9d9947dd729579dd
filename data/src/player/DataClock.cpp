/*
 * Gives the program one source for the current time, which a test can pin: with a fixed UTC value
 * set, Now converts that same value to local time, so the two clocks agree.
 */
#include "data/player/DataClock.h"

DateTime DataClock::UtcNow() { return fixedUtc_ ? *fixedUtc_ : DateTime::UtcNow(); }
DateTime DataClock::Now() { return fixedUtc_ ? fixedUtc_->ToLocalTime() : DateTime::Now(); }
void DataClock::SetUtcNowForTests(std::optional<DateTime> utc) { fixedUtc_ = utc; }

std::string DataClock::ShortDate(const DateTime& d) { return d.ToString("MM/dd/yyyy"); }

std::optional<DateTime> DataClock::ParseShortDate(const std::string& text, DateTimeKind kind) {
    auto d = DateTime::ParseExact(text, "MM/dd/yyyy");
    if (!d) return std::nullopt;
    // Ticks carry no kind, so the one the caller asked for is attached here.
    return DateTime::FromTicks(d->Date().Ticks(), kind);
}

std::string DataClock::General(const DateTime& d) { return d.ToString("MM/dd/yyyy HH:mm:ss"); }

std::optional<DateTime> DataClock::ParseGeneral(const std::string& text, DateTimeKind kind) {
    auto d = DateTime::ParseExact(text, "MM/dd/yyyy HH:mm:ss");
    if (!d) return std::nullopt;
    return DateTime::FromTicks(d->Ticks(), kind);
}
