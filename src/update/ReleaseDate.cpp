/*
 * Turns a manifest's release-date text into a calendar date and back into text for the user's
 * locale, using ICU. parseReleaseDate trims the text and accepts a strict YYYY-MM-DD form first,
 * then tries the locale's short, medium and long date formats. formatReleaseDate renders a date in
 * the short or medium style, and displayDate falls back to the raw text when either step gave
 * nothing. Every calendar and format here works in UTC on the Gregorian calendar, so the day read
 * in is the day written out. An empty locale argument means the one dateLocale derives from
 * LC_TIME.
 */
#include "update/ReleaseDate.h"

#include <unicode/ucal.h>
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <array>
#include <clocale>
#include <memory>
#include <vector>

namespace update {
namespace {

constexpr UChar kUtc[] = u"UTC";

struct DateFormatCloser {
  void operator()(UDateFormat* f) const { udat_close(f); }
};
struct CalendarCloser {
  void operator()(UCalendar* c) const { ucal_close(c); }
};
using DateFormatPtr = std::unique_ptr<UDateFormat, DateFormatCloser>;
using CalendarPtr = std::unique_ptr<UCalendar, CalendarCloser>;

std::string resolveLocale(const std::string& locale) {
  return locale.empty() ? dateLocale() : locale;
}

std::optional<std::u16string> toUtf16(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8(nullptr, 0, &length, text.data(), int32_t(text.size()), &status);
  // The first call only measures: with no buffer, ICU reports the needed length as
  // U_BUFFER_OVERFLOW_ERROR, which is expected here; any other failure, such as malformed UTF-8,
  // gives no text.
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
  std::u16string out(std::size_t(length), u'\0');
  status = U_ZERO_ERROR;
  u_strFromUTF8(out.data(), length, nullptr, text.data(), int32_t(text.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  return out;
}

std::string toUtf8(const UChar* text, int32_t length) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t size = 0;
  u_strToUTF8(nullptr, 0, &size, text, length, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return {};
  std::string out(std::size_t(size), '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8(out.data(), size, nullptr, text, length, &status);
  return U_FAILURE(status) ? std::string{} : out;
}

// A Gregorian calendar in UTC: dates carry no time zone, so none may shift them.
CalendarPtr gregorianUtc() {
  UErrorCode status = U_ZERO_ERROR;
  CalendarPtr cal(ucal_open(kUtc, -1, "en_US_POSIX", UCAL_GREGORIAN, &status));
  if (U_FAILURE(status)) return nullptr;
  return cal;
}

// February allows 29 in the table, and the leap rule then refuses it in other years: 2000 and 2024
// are leap years, 1900 is not.
bool isValidDay(int year, int month, int day) {
  static constexpr std::array<int, 12> kDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return !(month == 2 && day == 29 && !leap);
}

std::optional<CalendarDate> parseIsoDate(std::string_view text) {
  // Exactly ten characters with dashes at 4 and 7, so "2026-3-05" or "+2026-03-05" fails here and
  // is left to the locale formats.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
  if (!year || !month || !day || !isValidDay(*year, *month, *day)) return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<CalendarDate> parseLocaleDate(std::string_view text, const std::string& locale) {
  const auto utf16 = toUtf16(text);
  CalendarPtr fields = gregorianUtc();
  if (!utf16 || utf16->empty() || !fields) return std::nullopt;
  for (const UDateFormatStyle style : {UDAT_SHORT, UDAT_MEDIUM, UDAT_LONG}) {
    UErrorCode status = U_ZERO_ERROR;
    DateFormatPtr format(
        udat_open(UDAT_NONE, style, locale.c_str(), kUtc, -1, nullptr, 0, &status));
    if (U_FAILURE(status)) continue;
    // Non-lenient parsing refuses out-of-range fields such as day 32 instead of rolling them into
    // the next month.
    udat_setLenient(format.get(), false);
    int32_t position = 0;
    const UDate when = udat_parse(format.get(), reinterpret_cast<const UChar*>(utf16->data()),
                                  int32_t(utf16->size()), &position, &status);
    // Only a date that takes up the whole text counts: "1.2.2026 x" is no date.
    if (U_FAILURE(status) || position != int32_t(utf16->size())) continue;
    ucal_setMillis(fields.get(), when, &status);
    // UCAL_MONTH counts from zero, hence the +1; a failure in setMillis or in any get leaves
    // status failed, and the next style is tried.
    const CalendarDate date{ucal_get(fields.get(), UCAL_EXTENDED_YEAR, &status),
                            ucal_get(fields.get(), UCAL_MONTH, &status) + 1,
                            ucal_get(fields.get(), UCAL_DATE, &status)};
    if (U_SUCCESS(status)) return date;
  }
  return std::nullopt;
}

}  // namespace

std::string dateLocale() {
  const char* posix = std::setlocale(LC_TIME, nullptr);
  const std::string_view name = posix ? posix : "";
  // C, POSIX and any C.* name carry no user choice, so ICU's default locale is used instead.
  if (!name.empty() && name != "C" && name != "POSIX" && !name.starts_with("C.")) {
    std::array<char, ULOC_FULLNAME_CAPACITY> canonical{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_canonicalize(posix, canonical.data(), int32_t(canonical.size()), &status);
    // A result that filled the buffer without a terminator is not used.
    if (U_SUCCESS(status) && status != U_STRING_NOT_TERMINATED_WARNING) return canonical.data();
  }
  return uloc_getDefault();
}

std::optional<CalendarDate> parseReleaseDate(std::string_view text, const std::string& locale) {
  text = trimmed(text);
  if (auto iso = parseIsoDate(text)) return iso;
  return parseLocaleDate(text, resolveLocale(locale));
}

std::string formatReleaseDate(const CalendarDate& date, bool abbreviated,
                              const std::string& locale) {
  CalendarPtr cal = gregorianUtc();
  if (!cal) return {};
  UErrorCode status = U_ZERO_ERROR;
  // ucal_open starts at the current time; clearing first makes getMillis give midnight UTC of the
  // date, not that day at today's time.
  ucal_clear(cal.get());
  ucal_setDate(cal.get(), date.year, date.month - 1, date.day, &status);
  const UDate when = ucal_getMillis(cal.get(), &status);
  DateFormatPtr format(udat_open(UDAT_NONE, abbreviated ? UDAT_MEDIUM : UDAT_SHORT,
                                 resolveLocale(locale).c_str(), kUtc, -1, nullptr, 0, &status));
  if (U_FAILURE(status)) return {};
  std::vector<UChar> buffer(64);
  int32_t length =
      udat_format(format.get(), when, buffer.data(), int32_t(buffer.size()), nullptr, &status);
  // Sixty-four units fit common dates; otherwise ICU reports the needed length, and the call is
  // repeated with that much room plus the terminator.
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    buffer.resize(std::size_t(length) + 1);
    status = U_ZERO_ERROR;
    length =
        udat_format(format.get(), when, buffer.data(), int32_t(buffer.size()), nullptr, &status);
  }
  return U_FAILURE(status) ? std::string{} : toUtf8(buffer.data(), length);
}

std::string displayDate(const UpdateClass& record, bool abbreviated, const std::string& locale) {
  // An unparsed or unformattable date shows the server's text as it was sent.
  if (!record.ReleaseDate) return record.pReleaseDateString;
  std::string text = formatReleaseDate(*record.ReleaseDate, abbreviated, locale);
  return text.empty() ? record.pReleaseDateString : text;
}

}  // namespace update
