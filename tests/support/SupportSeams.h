// Puts fixed answers behind the machine-facts and screen seams for one test
// and restores the real ones afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MachineFacts.h"
#include "support/ScreenSource.h"

namespace support_testing {

class SupportSeams : public ::testing::Test {
 protected:
  // The installed lambdas read the fixture's fields at call time, so a test may change systemName,
  // overview or screens after SetUp. Each overview read also counts up overviewReads.
  void SetUp() override {
    platform::setMachineFacts([this] { return systemName; },
                              [this] {
                                ++overviewReads;
                                return overview;
                              });
    support::setScreenSource([this] { return screens; });
  }
  void TearDown() override {
    // Empty functions hand the seams back, so no lambda capturing this fixture outlives it.
    platform::setMachineFacts({}, {});
    support::setScreenSource({});
  }

  std::string systemName = "Linux 6.1.0-18-amd64";
  std::string overview = "Machine: Muster Computer X1\nMemory: 15.5 GiB\n";
  int overviewReads = 0;
  std::vector<support::ScreenInfo> screens = {{1920, 1080, 24}};
};

// Splits on LF only, and the text after the last LF is always pushed. So "a\nb\n" gives {"a", "b",
// ""}, and an empty text gives one empty line.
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
