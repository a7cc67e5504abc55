#include "testing/ProgramState.h"

#include <filesystem>

#include "disclaimer/LinkColours.h"
#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"
#include "platform/EmailVerifier.h"
#include "testing/MainLoop.h"
#include "testing/TestEnvironment.h"
#include "ui/dialogs/ColourChooser.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/web/HtmlViewer.h"
#include "ui/windows/UpdateWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/PreferencesWindow.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/DescriptionWindow.h"
#include "update/UpdateSettings.h"

namespace testing_env {
namespace {

template <typename Window>
void closeWindow() {
  Window* window = Window::existing();
  if (!window) return;
  if (window->get_visible())
    window->hide();  // forgotten, and deleted on the next idle turn, as when the user closes it
  else
    delete window;  // made but never shown: reading the stored settings makes the main window
}

}  // namespace

ui::AppState& programState() {
  static ui::AppState state;
  return state;
}

void resetProgramState() {
  ui::closeModalDialogs();  // a message box shown without waiting goes too
  closeWindow<UpdateWindow>();
  closeWindow<DescriptionWindow>();
  closeWindow<AboutWindow>();
  closeWindow<PreferencesWindow>();
  closeWindow<MainWindow>();
  pumpFor(30);

  ui::setMessageBoxHandler({});
  ui::setColourChooser({});
  platform::setEmailVerifier({});

  // Nothing stored: the next main window opens with empty fields. The link
  // colours, the stored link and the update values belong to the run, not
  // to one window: they start anew.
  std::error_code ignored;
  std::filesystem::remove_all(settingsPath(), ignored);
  programState() = ui::AppState{};
  ui::HtmlViewer::setWarmUpEnabled(true);
}

}  // namespace testing_env
