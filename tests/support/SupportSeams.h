// Puts fixed answers behind the shell and screen seams for one test and
// restores the real ones afterwards; records the shell commands asked for.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ShellRunner.h"
#include "support/ScreenSource.h"

namespace support_testing {

class SupportSeams : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setShellHandler([this](const std::string& command, int timeoutMs) {
      commands.push_back({command, timeoutMs});
      return command == "uname -s -r" ? unameOutput : profilerOutput;
    });
    support::setScreenSource([this] { return screens; });
  }
  void TearDown() override {
    platform::setShellHandler({});
    support::setScreenSource({});
  }

  struct Command {
    std::string line;
    int timeoutMs;
  };
  std::vector<Command> commands;
  std::string unameOutput = "Linux 6.1.0-18-amd64\n";
  std::string profilerOutput = "Hardware Overview:\n  Model Name: Test Box";
  std::vector<support::ScreenInfo> screens = {{1920, 1080, 24}};
};

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
    lines.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  lines.push_back(text.substr(from));
  return lines;
}

}  // namespace support_testing
