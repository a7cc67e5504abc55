// Saving the contact fields when they are left, and the e-mail check.
#include <gdk/gdkkeysyms.h>

#include <memory>
#include <optional>

#include "i18n/Language.h"
#include "imprint/EmailCheck.h"
#include "platform/EmailVerifier.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/settings/ReadWritePrefs.h"
#include "ui/windows/MainWindow.h"

void MainWindow::connectContactHandlers() {
  // Leaving one of the ten fields other than the e-mail field saves all.
  for (Gtk::Entry* field : contactFields_) {
    if (field == &tfEmail) continue;
    field->signal_focus_out_event().connect([this](GdkEventFocus*) {
      contactFieldLeft();
      return false;
    });
    saveLatePastes(*field);
  }
  tfEmail.signal_key_press_event().connect(sigc::mem_fun(*this, &MainWindow::tfEmail_KeyDown),
                                           false);
  // The e-mail field is entered and left when the window's focus moves into
  // or out of it. Another program in front for a moment takes GTK's focus
  // from the field and gives it back, but the user never left it: that
  // neither re-arms the check after ESC nor checks the address.
  emailFocusWatch_ = signal_set_focus().connect([this](Gtk::Widget* focus) {
    const bool inField = focus == &tfEmail;
    if (inField == emailFieldEntered_) return;
    emailFieldEntered_ = inField;
    if (inField)
      tfEmail_GotFocus();
    else
      tfEmail_LostFocus();
  });
}

void MainWindow::contactFieldLeft() {
  // Saved also when another program comes to the front: typing is never lost.
  ui::saveChangedFields(state_);
}

// A paste arrives some time after it was asked for, a large one especially:
// the field may have been left, and saved, in between. Its text is then saved
// once it has arrived (after the whole replacement, on the next idle turn).
// Pastes that arrive while the field is still being edited are saved by the
// leave as usual.
void MainWindow::saveLatePastes(Gtk::Entry& field) {
  auto underWay = std::make_shared<bool>(false);
  // gtkmm has no wrapper for this key binding's signal (Ctrl+V, the Paste menu items).
  g_signal_connect_data(
      field.gobj(), "paste-clipboard", G_CALLBACK(+[](GtkEntry*, gpointer flag) {
        **static_cast<std::shared_ptr<bool>*>(flag) = true;
      }),
      new std::shared_ptr<bool>(underWay),
      [](gpointer flag, GClosure*) { delete static_cast<std::shared_ptr<bool>*>(flag); },
      GConnectFlags(0));
  field.signal_button_press_event().connect(
      [underWay](GdkEventButton* press) {
        if (press->button == GDK_BUTTON_MIDDLE) *underWay = true;  // the primary selection
        return false;
      },
      false);
  field.signal_changed().connect([this, &field, underWay] {
    if (!*underWay) return;
    *underWay = false;
    if (!field.has_focus())
      Glib::signal_idle().connect_once(sigc::mem_fun(*this, &MainWindow::contactFieldLeft));
  });
}

bool MainWindow::tfEmail_KeyDown(GdkEventKey* key) {
  if (key->keyval == GDK_KEY_Escape) EmailEditOFF = true;
  return false;  // the field still gets every key
}

void MainWindow::tfEmail_LostFocus() {
  if (EmailEditOFF) {
    keepAddressAsTyped();
    return;
  }
  // A modal box must not run inside GTK's focus change: check once it is
  // done, and only if the focus did not come straight back.
  // Bound to the window, so the callback goes with it if the window closes first.
  Glib::signal_idle().connect_once(sigc::bind(sigc::mem_fun(*this, &MainWindow::checkLeftAddress),
                                              std::string(tfEmail.get_text())));
}

void MainWindow::checkLeftAddress(const std::string& address) {
  // Back in the field before the check ran: the address is being edited again.
  if (!emailFieldEntered_) CheckValidEmail(address);
}

void MainWindow::CheckValidEmail(const std::string& address) {
  const int code = platform::verifyEmail(address, false);
  const auto message = code == 0 ? std::nullopt : imprint::emailCheckMessage(code);
  if (!message) {
    keepAddressAsTyped();
    return;
  }
  ui::showErrorBox(Language::langEmailErrorTitle(), *message);
  // The field may lie on a tab that is no longer in front: bring it back so
  // that the user sees where the focus goes.
  bringImprintTabBack();
  tfEmail.grab_focus();
}

void MainWindow::keepAddressAsTyped() {
  // The address the user left stands in the preview as it will be copied,
  // and comes back at the next start.
  ReplaceHTML(false);
  ui::saveChangedFields(state_);
}

void MainWindow::saveFieldBeingEdited() {
  Gtk::Widget* focused = get_focus();
  for (Gtk::Entry* field : contactFields_)
    if (field == focused) ui::saveChangedFields(state_);
  for (Gtk::Entry* field : companyTab.textFields())
    if (field && field == focused) ui::saveChangedFields(state_);
}

std::string MainWindow::recordText(std::size_t field) const {
  return contactFields_.at(field)->get_text();
}

void MainWindow::showRecordText(std::size_t field, const std::string& text) {
  contactFields_.at(field)->set_text(text);
}

imprint::CompanyDetailTexts MainWindow::companyDetailTexts() const {
  return companyTab.detailTexts();
}

void MainWindow::showCompanyDetailTexts(const imprint::CompanyDetailTexts& texts) {
  companyTab.setDetailTexts(texts);
}

void MainWindow::tellUser(const std::string& message) { ui::showInfoLine(message); }
