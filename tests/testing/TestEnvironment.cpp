#include "testing/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_env {
namespace {
std::string home;
}

void isolateHome() {
  std::string templ = (std::filesystem::temp_directory_path() / "kalvento-test-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("cannot create a temporary HOME");
  home = templ;
  for (const char* sub : {"config", "data", "cache"})
    std::filesystem::create_directories(home + "/" + sub);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
}

const std::string& homeDir() { return home; }

void removeHome() {
  if (home.empty()) return;
  std::error_code ignored;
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

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

}  // namespace testing_env
