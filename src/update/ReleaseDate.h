// Reading and showing a manifest's release date in the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "update/UpdateClass.h"

namespace update {

// The ICU locale for dates: LC_TIME as set by setlocale when it names a real
// locale, otherwise ICU's default (which follows LC_ALL, LC_MESSAGES, LANG).
std::string dateLocale();

// Reads an ISO 8601 day ("2026-11-30") or the locale's short, medium or long
// date form, strictly and in full. Empty locale: dateLocale().
std::optional<CalendarDate> parseReleaseDate(std::string_view text, const std::string& locale = {});

// The date in the locale's short form, or its abbreviated (medium) form.
std::string formatReleaseDate(const CalendarDate& date, bool abbreviated,
                              const std::string& locale = {});

// What the release-date label shows: the formatted date, or the manifest's
// date text as it stands when it did not parse.
std::string displayDate(const UpdateClass& record, bool abbreviated,
                        const std::string& locale = {});

}  // namespace update
