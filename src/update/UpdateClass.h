// The values read from one update manifest.
#pragma once

#include <optional>
#include <string>

namespace update {

// A calendar day, free of time of day and time zone.
struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace update

// One manifest's release data, made anew for every manifest that is parsed.
struct UpdateClass {
  std::string BundleID;
  std::string pCreator;
  std::string productPageURLde;
  std::string pReleaseNotesDE;
  std::string pReleaseNotesEN;
  std::string pVersion;
  std::optional<update::CalendarDate> ReleaseDate;  // none when the date text does not parse
  std::string pReleaseDateString;
  std::string productPageURLen;
  std::string productDownloadURLlinux;
  std::string productDownloadURLwindows;
  std::string productDownloadURLarm;
};
