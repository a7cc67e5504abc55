#include "testing/ProgramState.h"

#include <filesystem>

#include "disclaimer/LinkColours.h"
#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"
#include "imprint/Module1.h"
#include "platform/EmailVerifier.h"
#include "testing/MainLoop.h"
#include "testing/TestEnvironment.h"
#include "ui/dialogs/ColourChooser.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/web/HtmlViewer.h"
#include "ui/windows/VersionsCheckWindow.h"
#include "ui/windows/Window1.h"
#include "ui/windows/WindowSettings.h"
#include "ui/windows/wAbout.h"
#include "ui/windows/wAppInfo.h"
#include "update/ModuleUpdater.h"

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

void resetProgramState() {
  ui::closeModalDialogs();  // a message box shown without waiting goes too
  closeWindow<VersionsCheckWindow>();
  closeWindow<wAppInfo>();
  closeWindow<wAbout>();
  closeWindow<WindowSettings>();
  closeWindow<Window1>();
  pumpFor(30);

  ui::setMessageBoxHandler({});
  ui::setColourChooser({});
  platform::setEmailVerifier({});

  // The link colours belong to the run, not to one window.
  Window1::Color1 = disclaimer::kInitialColours[0];
  Window1::Color2 = disclaimer::kInitialColours[1];
  Window1::Color3 = disclaimer::kInitialColours[2];
  Window1::Color4 = disclaimer::kInitialColours[3];
  // Nothing stored: the next main window opens with empty fields.
  std::error_code ignored;
  std::filesystem::remove_all(settingsPath(), ignored);
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i) Module1::recordGlobal(i)->clear();
  Module1::companyDetails = {};
  Module1::DisclaimerLink = Module1::defaultDisclaimerLink();
  ModuleUpdater::UpdateWindowShown = false;
  ModuleUpdater::InitUpdateValues();
  ui::HtmlViewer::setWarmUpEnabled(true);
}

}  // namespace testing_env
