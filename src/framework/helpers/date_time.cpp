/*
 * Converts between Unix seconds, calendar fields in the device's time zone, and text. The zone
 * offset comes from the device clock; it is added on the way to the fields and subtracted on the
 * way back. Parse checks its input fully, whereas UnixSeconds, DayNumber and ToString take the
 * fields as they stand.
 */
#include "framework/helpers/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>

#include "engine/devices/clock.h"
#include "engine/devices/devices.h"

namespace {

namespace chrono = std::chrono;

constexpr int64_t kEarliestSecond = -62'135'596'800;  // the start of the year 1
constexpr int64_t kLatestSecond = 253'402'300'799;    // the end of the year 9999
constexpr int kLatestYear = 9999;

int ZoneOffsetAt(int64_t unixSeconds) { return TheDevices().clock->ZoneOffsetAt(unixSeconds); }

chrono::year_month_day DateOf(const DateTime& time) {
  return chrono::year(time.year) / time.month / time.day;
}

// Takes one of the separators, if any are given, and then a number from 0 to `max` off the text.
bool TakeField(std::string_view& text, std::string_view separators, int max, int& field) {
  if (!separators.empty()) {
    // An exhausted text fails here too, since the search then finds nothing.
    if (text.find_first_of(separators) != 0) return false;
    text.remove_prefix(1);
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
  text.remove_prefix(end - text.data());
  // from_chars accepts a minus sign, so "2026--6-01" would read the month as -6 without the lower
  // bound.
  return error == std::errc() && field >= 0 && field <= max;
}

}  // namespace

DateTime DateTime::Now() {
  const chrono::milliseconds now(TheDevices().clock->UnixMilliseconds());
  // Floor rounds down before 1970 as well, which keeps the milliseconds within 0 to 999: -1 ms
  // becomes second -1 and 999 ms.
  const auto wholeSeconds = chrono::floor<chrono::seconds>(now);
  DateTime time = FromUnixSeconds(wholeSeconds.count());
  time.millisecond = static_cast<int>((now - wholeSeconds).count());
  return time;
}

DateTime DateTime::FromUnixSeconds(int64_t unixSeconds) {
  unixSeconds = std::clamp(unixSeconds, kEarliestSecond, kLatestSecond);
  const chrono::local_seconds local(chrono::seconds(unixSeconds + ZoneOffsetAt(unixSeconds)));
  const auto midnight = chrono::floor<chrono::days>(local);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(local - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateTime time;
  // The limit of 31 lets 30 February through; ok() on the whole date is what rejects it.
  const bool hasDate = TakeField(text, "", kLatestYear, time.year) && TakeField(text, "-/", 12, time.month) &&
                       TakeField(text, "-/", 31, time.day) && DateOf(time).ok();
  if (!hasDate) return std::nullopt;
  // A date alone means midnight, from the defaults of the fields.
  if (text.empty()) return time;

  const bool hasTime = TakeField(text, " T", 23, time.hour) && TakeField(text, ":", 59, time.minute) &&
                       TakeField(text, ":", 59, time.second);
  // The time must be complete and end the text: "2026-06-01 12:00" gives nothing, and so does a
  // trailing fraction or zone.
  return hasTime && text.empty() ? std::optional(time) : std::nullopt;
}

int64_t DateTime::UnixSeconds() const {
  const chrono::seconds local =
      chrono::days(DayNumber()) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  // The offset depends on the very moment that is sought, so a first guess comes close to it.
  const int64_t guess = local.count() - ZoneOffsetAt(local.count());
  // Say the offset goes from 3600 to 7200 at moment 10000. Local 13000 then gives the guess 5800,
  // which lies before the change, so 3600 is subtracted and the result is 9400.
  return local.count() - ZoneOffsetAt(guess);
}

int DateTime::DayNumber() const {
  // Only the date fields count, so two times on one calendar day give the same number.
  return static_cast<int>(chrono::local_days(DateOf(*this)).time_since_epoch().count());
}

std::string DateTime::ToString() const {
  // Milliseconds are not written, so they are lost on a round trip through Parse.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}
