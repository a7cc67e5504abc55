// Records the addresses the program asks the desktop to open.
#pragma once

#include <string>
#include <vector>

#include "platform/AddressOpener.h"

namespace testing_env {

class RecordingOpener {
 public:
  RecordingOpener() {
    platform::setAddressHandler([this](const std::string& a) { opened.push_back(a); });
  }
  ~RecordingOpener() { platform::setAddressHandler({}); }
  RecordingOpener(const RecordingOpener&) = delete;
  RecordingOpener& operator=(const RecordingOpener&) = delete;

  std::vector<std::string> opened;
};

}  // namespace testing_env
