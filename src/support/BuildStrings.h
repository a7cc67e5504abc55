// The texts that describe the running program and the machine: the build
// string, the platform string and the hardware report.
#pragma once

#include <string>
#include <string_view>

namespace ModuleError {

// What the about window shows and the support mails carry of the program and
// the machine, kept for the run (in the application's state). Each is empty
// at start and replaced whole by its maker.
struct ProgramStrings {
  std::string BuildString;     // "Version: ...", made by MakeBuildString.
  std::string PlatformString;  // "Platform: ...", made by MakePlatformString.
  std::string ReportString;    // The hardware report, made by GetHWDetails.
  // The version of the GUI toolkit the program runs with, such as "3.24.38".
  // The application tells it at start-up, before the first build string.
  std::string ToolkitVersion;
};

// Detail 0: the short form ("Version: 1.3.2  64 Bit"); any other value the
// long form with build date, time and ToolkitVersion.
void MakeBuildString(ProgramStrings& strings, int detail);

// "Platform: " and the kernel's name and release ("Linux 6.1.0-18-amd64").
void MakePlatformString(ProgramStrings& strings);

// The screens and a short hardware overview (machine, processor, memory;
// no serial numbers), for the problem report.
void GetHWDetails(ProgramStrings& strings);

// The build string for the given version, build moment and toolkit version.
std::string buildStringFor(int detail, int major, int minor, int patch, int day, int month,
                           int year, int hour, int minute, std::string_view toolkitVersion);

}  // namespace ModuleError
