/*
 * Gives a test process a home of its own and small file helpers. isolateHome makes two temporary
 * folders with mkdtemp, points HOME, the three XDG folders and XDG_RUNTIME_DIR at them, and keeps
 * their paths in the file-local home and runtime. homeDir, settingsPath and removeHome read those
 * paths, so they are meaningful only after isolateHome has run. readFile and writeFile move whole
 * files unchanged in binary mode.
 */
#include "testing/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_env {
namespace {
std::string home;
std::string runtime;

// The name ends in XXXXXX, which mkdtemp replaces in place in the string's own buffer while it
// creates the folder; on failure this throws rather than leaving HOME unchanged.
std::string temporaryFolder(const char* name) {
  std::string templ = (std::filesystem::temp_directory_path() / name).string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("cannot create a temporary folder");
  return templ;
}
}  // namespace

void isolateHome() {
  home = temporaryFolder("kalvento-test-XXXXXX");
  for (const char* sub : {"config", "data", "cache"})
    std::filesystem::create_directories(home + "/" + sub);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
  // Sockets of what the session bus starts (the accessibility bus a web
  // process asks for) go here, not into HOME, as on a desktop.
  runtime = temporaryFolder("kalvento-runtime-XXXXXX");
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

const std::string& homeDir() { return home; }

// Every error only lands in ignored, so the clean-up at the end of the process never throws; with
// no isolateHome, home is empty and nothing further is touched.
void removeHome() {
  std::error_code ignored;
  if (!runtime.empty()) std::filesystem::remove_all(runtime, ignored);
  if (home.empty()) return;
  // A test may have made the folder read-only; give the rights back first.
  for (auto& entry : std::filesystem::recursive_directory_iterator(home, ignored))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  std::filesystem::permissions(home, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(home, ignored);
}

std::string settingsPath() { return home + "/.Kalvento"; }

std::string settingsFile() { return readFile(settingsPath()); }

// When the file cannot be opened, nothing is inserted, so the stream fails quietly and an empty
// string comes back.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// trunc drops any earlier content, and binary keeps line endings exactly as given.
void writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

}  // namespace testing_env
