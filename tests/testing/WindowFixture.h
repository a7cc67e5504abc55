// Opens the real main window for a test and closes it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildConfig.h"
#include "testing/MainLoop.h"
#include "testing/ProgramState.h"
#include "ui/commands/ApplicationCommands.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/windows/MainWindow.h"

namespace testing_env {

// The application the windows join, with the program's commands and their
// shortcuts as the program installs them at start: registered once per
// process, without its event loop, as a non-unique application (tests side
// by side never hand their start-up to each other). Its ID is its own, so
// that it never stands for the program. A process that registered the
// program's application (tests/app/AppFixture.h) first uses that one; the
// program's cannot be registered after this one in the same process, which
// ctest never asks, as it runs each test in a process of its own.
// It is never finalised: the test's session bus stops before static objects
// are destroyed, and a registered application must not be taken down after
// its bus.
inline Gtk::Application& programApplication() {
  static const auto* application = new Glib::RefPtr<Gtk::Application>([] {
    if (auto running =
            Glib::RefPtr<Gtk::Application>::cast_dynamic(Gio::Application::get_default()))
      return running;
    auto created = Gtk::Application::create(std::string(build::appId) + "WindowTests",
                                            Gio::APPLICATION_NON_UNIQUE);
    created->register_application();  // raises the start-up
    g_application_set_default(G_APPLICATION(created->gobj()));
    AppCommands::installCommands(*created.operator->(), programState());
    return created;
  }());
  return *application->operator->();
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programApplication();
    window = &MainWindow::instance(testing_env::programState());
    window->show();
    waitUntil([this] { return window->get_mapped(); });
    pumpFor(50);
  }
  void TearDown() override { resetProgramState(); }

  std::string previewText() const { return window->taPreview.get_buffer()->get_text(); }
  // The clipboard's text, read back through the display server.
  static std::string clipboardText() {
    auto text = Gtk::Clipboard::get()->wait_for_text();
    return text;
  }

  MainWindow* window = nullptr;
};

// The main window in front, for tests of leaving its fields: the message
// boxes it would show are recorded instead.
class ActiveMainWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window->present();
    ASSERT_TRUE(waitUntil([this] { return window->is_active(); }));
    ui::setMessageBoxHandler([this](const std::string& text) { messages.push_back(text); });
  }
  // Moves the focus and waits until what leaving the field queued for the
  // main loop (the e-mail check) has run, however busy the machine: an idle
  // callback added now runs after those added before it.
  void moveFocusTo(Gtk::Widget& widget) {
    widget.grab_focus();
    bool queuedWorkDone = false;
    Glib::signal_idle().connect_once([&queuedWorkDone] { queuedWorkDone = true; });
    // Long: a field holding a megabyte is laid out before the loop is idle.
    ASSERT_TRUE(waitUntil([&queuedWorkDone] { return queuedWorkDone; }, 30000));
    pumpFor(30);
  }

  std::vector<std::string> messages;  // the message boxes' texts, in order
};

}  // namespace testing_env
