/*
 * Tests parseReleaseDate, which reads a release date in ISO form or in a locale's short or long
 * form. It returns an empty optional unless the whole text names one real calendar day. The file
 * also tests formatReleaseDate and displayDate, which render a CalendarDate for a locale in short
 * or abbreviated form.
 */
#include "update/ReleaseDate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using update::CalendarDate;
using update::parseReleaseDate;

TEST(ReleaseDate, ParsesIsoAndTheLocalesDateForms) {
  struct Case {
    const char* locale;
    const char* text;
    std::optional<CalendarDate> date;
  };
  const CalendarDate nov30{2026, 11, 30};
  // ISO form needs a two-digit month and tolerates whitespace around it. Days that do not exist
  // are refused rather than rolled over, such as a 29 February outside a leap year or a 31st in a
  // 30-day month, and so is any text after the date.
  const Case cases[] = {
      {"en_US", "2026-11-30", nov30},
      {"de_DE", " 2026-11-30\n", nov30},
      {"en_US", "2028-02-29", CalendarDate{2028, 2, 29}},
      {"en_US", "2026-02-29", std::nullopt},
      {"en_US", "2026-13-01", std::nullopt},
      {"en_US", "2026-1-30", std::nullopt},
      {"en_US", "11/30/26", nov30},
      {"en_US", "Nov 30, 2026", nov30},
      {"en_US", "November 30, 2026", nov30},
      {"de_DE", "30.11.26", nov30},
      {"de_DE", "30.11.2026", nov30},
      {"de_DE", "30. November 2026", nov30},
      {"de_DE", "31.11.2026", std::nullopt},  // lenient parsing would roll into December
      {"en_US", "Nov 30, 2026 or so", std::nullopt},
      {"en_US", "soon", std::nullopt},
      {"en_US", "", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parseReleaseDate(c.text, c.locale), c.date) << c.locale << " \"" << c.text << '"';
}

// After the fixed expectations, every form from every listed locale must read back to the same
// day, including locales with no hand-written expectation.
TEST(ReleaseDate, FormatsShortAndAbbreviated) {
  const CalendarDate date{2026, 3, 5};
  EXPECT_EQ(update::formatReleaseDate(date, false, "en_US"), "3/5/26");
  EXPECT_EQ(update::formatReleaseDate(date, true, "en_US"), "Mar 5, 2026");
  EXPECT_EQ(update::formatReleaseDate(date, false, "de_DE"), "05.03.26");
  EXPECT_EQ(update::formatReleaseDate(date, true, "de_DE"), "05.03.2026");
  // What is shown reads back as the same day.
  for (const bool abbreviated : {false, true})
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "ja_JP"})
      EXPECT_EQ(parseReleaseDate(update::formatReleaseDate(date, abbreviated, locale), locale),
                date)
          << locale << ' ' << abbreviated;
}

TEST(ReleaseDate, DisplayFallsBackToTheManifestText) {
  UpdateClass record;
  record.pReleaseDateString = "Ende November";
  // With no parsed ReleaseDate, the manifest's text is shown as it stands, whichever form is asked
  // for.
  EXPECT_EQ(update::displayDate(record, true, "de_DE"), "Ende November");
  record.pReleaseDateString = "2026-11-30";
  record.ReleaseDate = CalendarDate{2026, 11, 30};
  EXPECT_EQ(update::displayDate(record, false, "de_DE"), "30.11.26");
  EXPECT_EQ(update::displayDate(record, true, "en_US"), "Nov 30, 2026");
}

}  // namespace
