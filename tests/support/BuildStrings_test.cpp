/*
 * Tests the version, platform and hardware texts that ModuleError writes into ProgramStrings.
 * buildStringFor formats a short or long version line from explicit numbers, and MakeBuildString
 * fills BuildString from this build's numbers. MakePlatformString and GetHWDetails take the kernel
 * name, screen list and machine overview from the seams that the ReportStrings fixture fills with
 * fixed answers.
 */
#include "support/BuildStrings.h"

#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "SupportSeams.h"

namespace {

using support_testing::linesOf;
// The platform and hardware texts, made through the shell and screen seams.
class ReportStrings : public support_testing::SupportSeams {
 protected:
  // Each test gets a fresh fixture and therefore a fresh ProgramStrings, so no earlier report text
  // carries over.
  ModuleError::ProgramStrings strings;
};

TEST(BuildString, ShortAndLongForms) {
  struct Case {
    int detail, day, month, year, hour, minute;
    const char* expected;
  };
  // A detail of 0 gives the short form ending in "64 Bit", and 1, -1 and 7 all give the long form
  // with the build date. Day and month stay unpadded while hour and minute get two digits, so 9
  // and 5 become "09:05". The last argument ends the long line.
  const Case cases[] = {
      {0, 15, 3, 2021, 7, 56, "Version: 1.3.2  64 Bit"},
      {1, 15, 3, 2021, 7, 56, "Version: 1.3.2    Builddate: 15.3.2021  07:56 2020.021"},
      {1, 1, 2, 2022, 9, 5, "Version: 1.3.2    Builddate: 1.2.2022  09:05 2020.021"},
      {-1, 31, 12, 2023, 0, 0, "Version: 1.3.2    Builddate: 31.12.2023  00:00 2020.021"},
      {7, 10, 10, 2020, 23, 59, "Version: 1.3.2    Builddate: 10.10.2020  23:59 2020.021"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ModuleError::buildStringFor(c.detail, 1, 3, 2, c.day, c.month, c.year, c.hour,
                                          c.minute, "2020.021"),
              c.expected);
}

TEST(BuildString, MakeBuildStringUsesThisBuildAndReplacesTheOldValue) {
  ModuleError::ProgramStrings strings;
  strings.ToolkitVersion = "3.24.38";
  ModuleError::MakeBuildString(strings, 1);
  const std::string longForm = strings.BuildString;
  EXPECT_EQ(longForm, ModuleError::buildStringFor(1, build::versionMajor, build::versionMinor,
                                                  build::versionBugfix, build::buildDay,
                                                  build::buildMonth, build::buildYear,
                                                  build::buildHour, build::buildMinute, "3.24.38"));
  EXPECT_NE(longForm.find("    Builddate: "), std::string::npos);
  EXPECT_TRUE(longForm.ends_with(" 3.24.38")) << longForm;
  // A second call with detail 0 must replace the long form entirely, not append to it.
  ModuleError::MakeBuildString(strings, 0);
  EXPECT_EQ(strings.BuildString, "Version: " + std::to_string(build::versionMajor) + "." +
                                          std::to_string(build::versionMinor) + "." +
                                          std::to_string(build::versionBugfix) + "  64 Bit");
}

TEST_F(ReportStrings, PlatformStringNamesTheKernelWithoutLineFeeds) {
  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"Linux 6.1.0-18-amd64", "Platform: Linux 6.1.0-18-amd64"},
      {"Linux\n6.1.0\n\n", "Platform: Linux6.1.0"},
      {"", "Platform: "},
  };
  for (const Case& c : cases) {
    systemName = c.name;
    ModuleError::MakePlatformString(strings);
    EXPECT_EQ(strings.PlatformString, c.expected);
  }
}

TEST_F(ReportStrings, HardwareReportListsEveryScreenAndTheOverview) {
  screens = {{2560, 1440, 30}, {1280, 1024, 24}};
  ModuleError::GetHWDetails(strings);
  const std::string stars(54, '*');
  // Screens are numbered from 1 and shown as width x height and colour depth. The overview lines
  // appear between two lines of 54 stars, and the final "" comes from the text ending in an LF.
  EXPECT_EQ(linesOf(strings.ReportString),
            (std::vector<std::string>{"My Hardware details:", "", "Screen count: 2",
                                      "Screen 1 resolution: 2560x1440 \u2022 30 Bit",
                                      "Screen 2 resolution: 1280x1024 \u2022 24 Bit", stars,
                                      "Machine: Muster Computer X1", "Memory: 15.5 GiB", stars,
                                      ""}));
}

TEST_F(ReportStrings, HardwareReportWithoutScreensOrOverviewKeepsItsFrame) {
  screens.clear();
  overview.clear();
  ModuleError::GetHWDetails(strings);
  const std::string stars(54, '*');
  // With no screens and an empty overview, the count line and both star lines remain, with the
  // empty overview between them.
  EXPECT_EQ(strings.ReportString,
            "My Hardware details:\n\nScreen count: 0\n" + stars + "\n\n" + stars + "\n");
}

TEST_F(ReportStrings, HardwareReportIsRemadeNotAppended) {
  ModuleError::GetHWDetails(strings);
  const std::string first = strings.ReportString;
  // Calling again with the same seams must give identical text, so GetHWDetails overwrites
  // ReportString instead of adding to it.
  ModuleError::GetHWDetails(strings);
  EXPECT_EQ(strings.ReportString, first);
}

}  // namespace
