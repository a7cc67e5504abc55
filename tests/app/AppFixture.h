// Starts the real application object once per test process (without its
// event loop) and opens its main window for each test.
#pragma once

#include <gtest/gtest.h>

#include "app/App.h"
#include "testing/MainLoop.h"
#include "testing/ProgramState.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/AboutWindow.h"

namespace testing_env {

class AppTest : public ::testing::Test {
 protected:
  // Registered as a non-unique application: tests running side by side on
  // one session bus must not hand their start-up to each other.
  static App& app() {
    static Glib::RefPtr<App> instance = [] {
      auto created = App::create();
      created->set_flags(Gio::APPLICATION_NON_UNIQUE);
      created->register_application();  // raises the start-up
      return created;
    }();
    return *instance.operator->();
  }

  void SetUp() override {
    ASSERT_TRUE(app().is_registered());
    window = &MainWindow::instance(app().state());
    window->show();
    waitUntil([this] { return window->get_mapped(); });
    pumpFor(50);
  }
  void TearDown() override { resetProgramState(); }

  MainWindow* window = nullptr;
};

}  // namespace testing_env
