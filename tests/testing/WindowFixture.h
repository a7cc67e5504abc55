// Opens the real main window for a test and closes it afterwards.
#pragma once

#include <gtest/gtest.h>

#include "testing/MainLoop.h"
#include "ui/ColourChooser.h"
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

  // The link colours belong to the run, not to one window: a test that
  // looks at them starts from the initial ones.
  static void resetLinkColours() {
    Window1::Color1 = 0xFFFFFF;
    Window1::Color2 = 0x000000;
    Window1::Color3 = 0x0000A0;
    Window1::Color4 = 0x008040;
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

// The main window for a test of the Disclaimer tab: the link colours start
// at their initial values and the colour chooser is the real one afterwards.
class DisclaimerWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    resetLinkColours();
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    ui::setColourChooser({});
    MainWindowTest::TearDown();
  }
};

}  // namespace testing_env
