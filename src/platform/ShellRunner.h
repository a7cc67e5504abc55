// Runs a fixed command line through /bin/sh and returns what it printed.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Runs the command synchronously and returns its standard output and standard
// error as printed. timeoutMs 0 means no limit; past a limit the command is
// killed and what it printed until then is returned. Never throws.
std::string runShellCommand(const std::string& commandLine, int timeoutMs);

// Replaces the real runner (tests). An empty function restores it.
using ShellHandler = std::function<std::string(const std::string& commandLine, int timeoutMs)>;
void setShellHandler(ShellHandler handler);

}  // namespace platform
