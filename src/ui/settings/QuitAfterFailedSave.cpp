/*
 * Asks in a modal warning box whether to save again, quit without saving or stay, repeating until
 * a save succeeds or the user decides, and installs that question as the check run before
 * quitting.
 */
#include "ui/settings/QuitAfterFailedSave.h"

#include <gtkmm.h>

#include "i18n/Language.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/settings/ReadWritePrefs.h"

namespace ui {
namespace {

// Positive ids, so they never clash with GTK's negative response ids such as Cancel or a closed
// box.
enum Answer { kTrySavingAgain = 1, kQuitWithoutSaving = 2 };

int askUser() {
  Gtk::MessageDialog box(Language::langQuitUnsavedTitle(), false, Gtk::MESSAGE_WARNING,
                         Gtk::BUTTONS_NONE, true);
  box.set_secondary_text(Language::langQuitUnsavedText());
  box.set_title(Language::langQuitUnsavedTitle());
  box.add_button(Language::langQuitCancel(), Gtk::RESPONSE_CANCEL);
  box.add_button(Language::langQuitWithoutSaving(), kQuitWithoutSaving);
  box.add_button(Language::langQuitTrySavingAgain(), kTrySavingAgain);
  // A stray Return saves rather than throws away.
  box.set_default_response(kTrySavingAgain);
  // The box sits over the active window only when the default application is a Gtk::Application
  // that has one.
  if (auto app = Glib::RefPtr<Gtk::Application>::cast_dynamic(Gtk::Application::get_default()))
    if (Gtk::Window* parent = app->get_active_window()) box.set_transient_for(*parent);
  ui::prepareModalDialog(box);
  return box.run();
}

}  // namespace

bool mayQuitAfterFailedSave(AppState& state) {
  // The condition is read again after each retry: writePrefs clears saveFailed on success, which
  // ends the loop with true.
  while (lastSaveFailed(state)) {
    switch (askUser()) {
      case kTrySavingAgain:
        writePrefs(state);  // asks once more if it fails again
        break;
      case kQuitWithoutSaving:
        return true;
      default:  // Cancel, Escape, the box closed
        return false;
    }
  }
  return true;
}

void askBeforeQuittingAfterFailedSave(AppState& state) {
  // The check holds the state by reference, so the AppState must outlive it.
  ui::setQuitCheck([&state] { return mayQuitAfterFailedSave(state); });
}

}  // namespace ui
