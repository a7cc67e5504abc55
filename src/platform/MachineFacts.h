// What the problem report tells about the machine: the operating system's
// name and release, and a short hardware overview read from the kernel's own
// files. Serial numbers and UUIDs are never read.
#pragma once

#include <functional>
#include <string>

namespace platform {

// The kernel's name and release as uname(2) gives them: "Linux 6.1.0-18-amd64".
std::string systemNameAndRelease();

// A few lines, each ending in a line feed: "Machine: " with the vendor and
// model (/sys/class/dmi/id), "Processor: " with the model and the number of
// logical processors (/proc/cpuinfo), "Memory: " with the total in GiB
// (/proc/meminfo). A line whose facts cannot be read is left out. `root`
// prefixes every path (tests give a folder of their own).
std::string hardwareOverview(const std::string& root = {});

// Replaces both readers (tests). Empty functions restore the real ones.
void setMachineFacts(std::function<std::string()> systemName,
                     std::function<std::string()> overview);

}  // namespace platform
