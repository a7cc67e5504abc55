/*
 * Assembles the about and support texts into ProgramStrings. The build string comes from the
 * compiled version and build moment. The platform line comes from the kernel's name and release.
 * The hardware report lists every screen from one snapshot, then frames the machine overview
 * between two lines of stars.
 */
#include "support/BuildStrings.h"

#include <string>
#include <vector>

#include "BuildConfig.h"
#include "i18n/ModuleErrorTexts.h"
#include "platform/MachineFacts.h"
#include "support/ScreenSource.h"

namespace ModuleError {

namespace {

constexpr const char* kEol = "\n";

// Pads to two digits: 7 becomes "07", 12 stays "12".
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string versionText(int major, int minor, int patch) {
  return "Version: " + std::to_string(major) + "." + std::to_string(minor) + "." +
         std::to_string(patch);
}

std::string withoutLineFeeds(std::string text) {
  std::erase(text, '\n');
  return text;
}

}  // namespace

std::string buildStringFor(int detail, int major, int minor, int patch, int day, int month,
                           int year, int hour, int minute, std::string_view toolkitVersion) {
  std::string text = versionText(major, minor, patch);
  // Example: detail 0 with version 1.3.2 gives "Version: 1.3.2  64 Bit".
  if (detail == 0) return text + "  64 Bit";
  // Day and month are not padded but hour and minute are: day 5, month 3, hour 9, minute 7 give
  // "5.3.<year>  09:07 ".
  text += "    Builddate: " + std::to_string(day) + "." + std::to_string(month) + "." +
          std::to_string(year) + "  " + twoDigits(hour) + ":" + twoDigits(minute) + " ";
  text += toolkitVersion;
  return text;
}

void MakeBuildString(ProgramStrings& strings, int detail) {
  strings.BuildString =
      buildStringFor(detail, build::versionMajor, build::versionMinor, build::versionBugfix,
                     build::buildDay, build::buildMonth, build::buildYear, build::buildHour,
                     build::buildMinute, strings.ToolkitVersion);
}

void MakePlatformString(ProgramStrings& strings) {
  // Every line feed is dropped, not replaced, so a two-line answer joins into a single line with
  // no separator between its parts.
  strings.PlatformString = "Platform: " + withoutLineFeeds(platform::systemNameAndRelease());
}

void GetHWDetails(ProgramStrings& strings) {
  const std::string stars(54, '*');
  // One snapshot, so that the count and the screen lines always agree.
  const std::vector<support::ScreenInfo> screens = support::currentScreens();
  std::string report =
      langHWDetails() + kEol + kEol + "Screen count: " + std::to_string(screens.size()) + kEol;
  // Screens are numbered from 1 in the order the source reports them.
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const support::ScreenInfo& screen = screens[i];
    report += "Screen " + std::to_string(i + 1) + " resolution: " + std::to_string(screen.width) +
              "x" + std::to_string(screen.height) + " \u2022 " + std::to_string(screen.depth) +
              " Bit" + kEol;
  }
  report += stars + kEol;
  // The overview ends in a line feed of its own, as a command's output would.
  std::string overview = platform::hardwareOverview();
  // Only one trailing line feed is removed, so exactly one line feed separates the overview from
  // the closing line of stars.
  if (overview.ends_with('\n')) overview.pop_back();
  report += overview + kEol + stars + kEol;
  strings.ReportString = std::move(report);
}

}  // namespace ModuleError
