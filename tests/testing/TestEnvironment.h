// Isolates a test process from the real home directory.
#pragma once

#include <string>

namespace testing_env {

// Creates a fresh temporary folder and points HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME and XDG_CACHE_HOME into it, and XDG_RUNTIME_DIR at another.
// Call before any GLib call: GLib caches these at first use.
void isolateHome();

// The temporary HOME made by isolateHome().
const std::string& homeDir();

// Removes the temporary folders (at the end of the process).
void removeHome();

// The program's settings file in the temporary HOME, and its content (empty
// when there is none).
std::string settingsPath();
std::string settingsFile();

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

}  // namespace testing_env
