// Sets the locale variables GLib reads for the user's languages, and puts the
// previous values back at the end of the scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ScopedDesktopLanguage {
 public:
  // An empty value unsets the variable.
  ScopedDesktopLanguage(const std::string& language, const std::string& lcAll,
                        const std::string& lang = "") {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    set("LANGUAGE", language);
    set("LC_ALL", lcAll);
    set("LC_MESSAGES", "");
    set("LANG", lang);
  }

  ~ScopedDesktopLanguage() {
    for (const auto& [name, value] : saved_) set(name, value.value_or(""));
  }

  ScopedDesktopLanguage(const ScopedDesktopLanguage&) = delete;
  ScopedDesktopLanguage& operator=(const ScopedDesktopLanguage&) = delete;

 private:
  static void set(const std::string& name, const std::string& value) {
    if (value.empty()) {
      unsetenv(name.c_str());
    } else {
      setenv(name.c_str(), value.c_str(), 1);
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
