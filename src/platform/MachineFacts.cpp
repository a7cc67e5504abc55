/*
 * Builds the machine facts of a problem report: uname gives the system name and release, and files
 * under a root folder give the "Machine:", "Processor:" and "Memory:" lines, each left out when
 * its facts come out empty. The two readers below, set by setMachineFacts, answer instead of uname
 * and the files while non-empty.
 */
#include "platform/MachineFacts.h"

#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::function<std::string()> systemNameReader;
std::function<std::string()> overviewReader;

// The file's first line without surrounding blanks; empty when unreadable.
std::string firstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  const auto begin = line.find_first_not_of(" \t");
  // Trailing CR is trimmed too, so "  Dell Inc.\r" gives "Dell Inc."; a file that cannot be opened
  // gives an empty line and so an empty result.
  const auto end = line.find_last_not_of(" \t\r");
  return begin == std::string::npos ? std::string() : line.substr(begin, end - begin + 1);
}

// The value after the first "key<blanks>: " line of a /proc file, and how
// many lines have that key.
std::string valueOf(const std::string& text, const std::string& key, int* count = nullptr) {
  std::istringstream in(text);
  std::string line, value;
  int found = 0;
  while (std::getline(in, line)) {
    if (!line.starts_with(key)) continue;
    const auto colon = line.find(':');
    // Only blanks may stand between the key and the colon, so key "processor" skips a line such as
    // "processor_id: 3".
    if (colon == std::string::npos || line.find_first_not_of(" \t", key.size()) != colon) continue;
    // Only the first matching line gives the value; later matches still raise the count.
    if (found++ == 0) {
      const auto start = line.find_first_not_of(" \t", colon + 1);
      value = start == std::string::npos ? "" : line.substr(start);
    }
  }
  if (count) *count = found;
  return value;
}

std::string wholeFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string machineLine(const std::string& root) {
  const std::string dmi = root + "/sys/class/dmi/id/";
  std::string machine = firstLine(dmi + "sys_vendor");
  const std::string model = firstLine(dmi + "product_name");
  if (!model.empty()) machine += (machine.empty() ? "" : " ") + model;
  return machine.empty() ? "" : "Machine: " + machine + "\n";
}

std::string processorLine(const std::string& root) {
  const std::string cpuinfo = wholeFile(root + "/proc/cpuinfo");
  int processors = 0;
  // One "processor" line per logical processor, so the count is the number of logical processors.
  valueOf(cpuinfo, "processor", &processors);
  std::string model = valueOf(cpuinfo, "model name");
  if (model.empty()) model = valueOf(cpuinfo, "Model");  // ARM boards
  if (model.empty() && processors == 0) return "";
  std::string line = "Processor: " + (model.empty() ? std::string("unknown model") : model);
  if (processors > 0) line += " (" + std::to_string(processors) + " logical processors)";
  return line + "\n";
}

std::string memoryLine(const std::string& root) {
  const std::string total = valueOf(wholeFile(root + "/proc/meminfo"), "MemTotal");
  // atoll reads the leading number only: "16318452 kB" gives 16318452 KiB, which prints as "15.6".
  const long long kib = std::atoll(total.c_str());
  if (kib <= 0) return "";
  char gib[32];
  std::snprintf(gib, sizeof gib, "%.1f", static_cast<double>(kib) / (1024.0 * 1024.0));
  return std::string("Memory: ") + gib + " GiB\n";
}

}  // namespace

std::string systemNameAndRelease() {
  if (systemNameReader) return systemNameReader();
  utsname names{};
  if (uname(&names) != 0) return "";
  return std::string(names.sysname) + " " + names.release;
}

std::string hardwareOverview(const std::string& root) {
  // The replacement is used only without a root, so a test's own folder is still read from disk.
  if (overviewReader && root.empty()) return overviewReader();
  return machineLine(root) + processorLine(root) + memoryLine(root);
}

void setMachineFacts(std::function<std::string()> systemName,
                     std::function<std::string()> overview) {
  systemNameReader = std::move(systemName);
  overviewReader = std::move(overview);
}

}  // namespace platform
