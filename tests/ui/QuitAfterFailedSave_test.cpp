// After a failed save, Quit and the main window's close request ask before
// what could not be saved is lost: save again, quit without saving, or stay.
#include "ui/settings/QuitAfterFailedSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "testing/TestEnvironment.h"
#include "testing/WindowFixture.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/settings/ReadWritePrefs.h"

namespace {

using testing_env::pumpFor;
using testing_env::settingsFile;
using testing_env::settingsPath;
using testing_env::waitUntil;

enum Answer { kTrySavingAgain = 1, kQuitWithoutSaving = 2 };

class QuitAfterFailedSaveTest : public testing_env::ActiveMainWindowTest {
 protected:
  // Types a company name that cannot be saved: a folder is where the file belongs.
  void failToSave() {
    std::filesystem::create_directory(settingsPath());
    moveFocusTo(window->tfCompany);
    window->tfCompany.set_text("Typed GmbH");
    moveFocusTo(window->tfCity);
    ASSERT_TRUE(ui::lastSaveFailed(testing_env::programState()));
  }

  // Runs the step, answering each question that comes up with the next of
  // the answers; returns how many were asked.
  int answering(std::vector<int> answers, const std::function<void()>& step) {
    int asked = 0;
    sigc::connection watch = Glib::signal_timeout().connect(
        [&] {
          for (Gtk::Window* shown : Gtk::Window::list_toplevels()) {
            auto* box = dynamic_cast<Gtk::MessageDialog*>(shown);
            if (!box || !box->get_visible() || box->get_title() != "The settings could not be saved")
              continue;
            EXPECT_TRUE(box->get_modal());
            const int answer = asked < int(answers.size()) ? answers[asked] : Gtk::RESPONSE_CANCEL;
            ++asked;
            box->response(answer);
          }
          return true;
        },
        50);
    step();
    pumpFor(100);
    watch.disconnect();
    return asked;
  }
};

TEST_F(QuitAfterFailedSaveTest, NothingIsAskedWhileTheLastSaveSucceeded) {
  moveFocusTo(window->tfCompany);
  window->tfCompany.set_text("Saved GmbH");
  moveFocusTo(window->tfCity);
  ASSERT_FALSE(ui::lastSaveFailed(testing_env::programState()));
  EXPECT_EQ(answering({}, [] { EXPECT_TRUE(ui::mayQuitAfterFailedSave(testing_env::programState())); }), 0);
}

TEST_F(QuitAfterFailedSaveTest, TheThreeAnswers) {
  failToSave();
  bool mayQuit = true;
  EXPECT_EQ(answering({Gtk::RESPONSE_CANCEL}, [&] { mayQuit = ui::mayQuitAfterFailedSave(testing_env::programState()); }), 1);
  EXPECT_FALSE(mayQuit) << "Cancel keeps the program";
  EXPECT_EQ(answering({kQuitWithoutSaving}, [&] { mayQuit = ui::mayQuitAfterFailedSave(testing_env::programState()); }), 1);
  EXPECT_TRUE(mayQuit);
  EXPECT_TRUE(std::filesystem::is_directory(settingsPath())) << "nothing was written";

  // Saving again while it still fails asks once more; once it works, the
  // typed text is stored and the program may end.
  EXPECT_EQ(answering({kTrySavingAgain, Gtk::RESPONSE_CANCEL},
                      [&] { mayQuit = ui::mayQuitAfterFailedSave(testing_env::programState()); }),
            2);
  EXPECT_FALSE(mayQuit);
  std::filesystem::remove(settingsPath());
  EXPECT_EQ(answering({kTrySavingAgain}, [&] { mayQuit = ui::mayQuitAfterFailedSave(testing_env::programState()); }), 1);
  EXPECT_TRUE(mayQuit);
  EXPECT_NE(settingsFile().find("impCompany=Typed GmbH\n"), std::string::npos);
  EXPECT_FALSE(ui::lastSaveFailed(testing_env::programState()));
}

// Quit (Ctrl+Q, the menu) and closing the window (its close button, Ctrl+W)
// both ask; cancelled, the window stays open with what was typed.
TEST_F(QuitAfterFailedSaveTest, QuitAndClosingTheWindowAsk) {
  failToSave();
  EXPECT_EQ(answering({Gtk::RESPONSE_CANCEL}, [] { ui::quitProgram(); }), 1);
  EXPECT_EQ(answering({Gtk::RESPONSE_CANCEL}, [&] { window->close(); }), 1);
  EXPECT_TRUE(window->get_visible());
  EXPECT_EQ(window->tfCompany.get_text(), "Typed GmbH");
  EXPECT_EQ(answering({kQuitWithoutSaving}, [&] { window->close(); }), 1);
  window = nullptr;  // closed, and deleted on the next idle turn
  EXPECT_TRUE(waitUntil([] { return MainWindow::existing() == nullptr; }));
}

}  // namespace
