// The program's modal dialogs never hold it up: Ctrl+Q works in them and
// closes them, whether their caller waits for them or not, and the main
// window closes while one is up.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "testing/MainLoop.h"
#include "testing/UserInput.h"
#include "testing/WindowFixture.h"
#include "ui/dialogs/ColourChooser.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/windows/MainWindow.h"

namespace {

using testing_env::waitUntil;

Gtk::Dialog* modalDialogOnScreen() {
  for (Gtk::Window* window : Gtk::Window::list_toplevels())
    if (auto* dialog = dynamic_cast<Gtk::Dialog*>(window))
      if (dialog->get_visible() && dialog->get_modal()) return dialog;
  return nullptr;
}

struct Kind {
  const char* name;
  std::function<void()> open;  // returns when the dialog has gone, or at once
};

const Kind kKinds[] = {
    {"message box, waited for", [] { ui::showMessageBox("Waited for"); }},
    {"message box, not waited for", [] { ui::showMessageBoxWithoutWaiting("Not waited for"); }},
    {"colour picker", [] { EXPECT_EQ(ui::chooseColour("Select Color", 0x123456), std::nullopt); }},
};

class ModalDialogsTest : public testing_env::MainWindowTest {
 protected:
  // Opens the dialog from the main loop, as an event handler does, and acts
  // on it from the main loop too, which may then be the dialog's own.
  // Returns when the call that opened it has returned; a dialog the action
  // left open is answered after a while, so that a failing test ends.
  void openAndThen(const Kind& kind, std::function<void(Gtk::Dialog&)> act) {
    bool acted = false, returned = false, leftOpen = false;
    sigc::connection rescue = Glib::signal_timeout().connect_seconds(
        [&] {
          if (Gtk::Dialog* dialog = acted ? modalDialogOnScreen() : nullptr) {
            leftOpen = true;
            dialog->response(Gtk::RESPONSE_CANCEL);
          }
          return true;
        },
        3);
    sigc::connection watch = Glib::signal_timeout().connect(
        [&] {
          Gtk::Dialog* dialog = modalDialogOnScreen();
          if (!dialog) return true;
          acted = true;
          act(*dialog);
          return false;
        },
        20);
    Glib::signal_idle().connect_once([&] {
      kind.open();
      returned = true;
    });
    EXPECT_TRUE(waitUntil([&] { return acted && returned; }, 10000));
    watch.disconnect();
    rescue.disconnect();
    EXPECT_FALSE(leftOpen) << "the dialog stayed open";
  }
};

TEST_F(ModalDialogsTest, CtrlQInADialogClosesIt) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    openAndThen(kind, [](Gtk::Dialog& dialog) {
      // The quit command's shortcut, typed in the dialog.
      testing_env::queueKeystroke(dialog, GDK_KEY_q, GDK_CONTROL_MASK);
    });
    EXPECT_TRUE(waitUntil([] { return modalDialogOnScreen() == nullptr; }));
  }
}

// A window manager's close button on the main window, pressed while the
// dialog holds GTK's grab, which alone would drop the request.
TEST_F(ModalDialogsTest, TheMainWindowClosesWhileADialogIsUp) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    MainWindow& main = MainWindow::instance(testing_env::programState());
    main.show();
    ASSERT_TRUE(waitUntil([&] { return main.get_mapped(); }));
    openAndThen(kind, [&main](Gtk::Dialog&) {
      GdkEvent* close = gdk_event_new(GDK_DELETE);
      close->any.window = GDK_WINDOW(g_object_ref(main.get_window()->gobj()));
      close->any.send_event = TRUE;
      gdk_event_put(close);
      gdk_event_free(close);
    });
    EXPECT_TRUE(waitUntil([] { return MainWindow::existing() == nullptr; }));
    EXPECT_EQ(modalDialogOnScreen(), nullptr);
  }
}

}  // namespace
