// Opens the real main window for a test and closes it afterwards.
#pragma once

#include <gtest/gtest.h>

#include "testing/MainLoop.h"
#include "ui/Window1.h"

namespace testing_env {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &Window1::instance();
    window->show();
    waitUntil([this] { return window->get_mapped(); });
    pumpFor(50);
  }
  void TearDown() override {
    if (Window1::existing()) Window1::existing()->hide();
    pumpFor(20);
  }

  std::string previewText() const {
    return window->taPreview.get_buffer()->get_text();
  }
  // The clipboard's text, read back through the display server.
  static std::string clipboardText() {
    auto text = Gtk::Clipboard::get()->wait_for_text();
    return text;
  }

  Window1* window = nullptr;
};

}  // namespace testing_env
