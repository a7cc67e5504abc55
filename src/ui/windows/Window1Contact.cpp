// Saving the contact fields when they are left, and the e-mail check.
#include <gdk/gdkkeysyms.h>

#include <memory>
#include <optional>

#include "i18n/Language.h"
#include "imprint/EmailCheck.h"
#include "platform/EmailVerifier.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/settings/ReadWritePrefs.h"
#include "ui/windows/Window1.h"

void Window1::connectContactHandlers() {
  const std::pair<Gtk::Entry*, void (Window1::*)()> leaveHandlers[] = {
      {&tfCompany, &Window1::tfCompany_LostFocus},
      {&tfFirstName, &Window1::tfFirstName_LostFocus},
      {&tfLastName, &Window1::tfLastName_LostFocus},
      {&tfStreet, &Window1::tfStreet_LostFocus},
      {&tfZIP, &Window1::tfZIP_LostFocus},
      {&tfCity, &Window1::tfCity_LostFocus},
      {&tfCountry, &Window1::tfCountry_LostFocus},
      {&tfPhone, &Window1::tfPhone_LostFocus},
      {&tfConsulting, &Window1::tfConsulting_LostFocus},
      {&tfHosting, &Window1::tfHosting_LostFocus},
  };
  for (const auto& [field, handler] : leaveHandlers) {
    field->signal_focus_out_event().connect([this, handler = handler](GdkEventFocus*) {
      (this->*handler)();
      return false;
    });
    saveLatePastes(*field);
  }
  tfEmail.signal_key_press_event().connect(sigc::mem_fun(*this, &Window1::tfEmail_KeyDown), false);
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

void Window1::contactFieldLeft() {
  // Saved also when another program comes to the front: typing is never lost.
  Module1::saveChangedFields();
}

// A paste arrives some time after it was asked for, a large one especially:
// the field may have been left, and saved, in between. Its text is then saved
// once it has arrived (after the whole replacement, on the next idle turn).
// Pastes that arrive while the field is still being edited are saved by the
// leave as usual.
void Window1::saveLatePastes(Gtk::Entry& field) {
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
      Glib::signal_idle().connect_once(sigc::mem_fun(*this, &Window1::contactFieldLeft));
  });
}

bool Window1::tfEmail_KeyDown(GdkEventKey* key) {
  if (key->keyval == GDK_KEY_Escape) EmailEditOFF = true;
  return false;  // the field still gets every key
}

void Window1::tfEmail_LostFocus() {
  if (EmailEditOFF) {
    keepAddressAsTyped();
    return;
  }
  // A modal box must not run inside GTK's focus change: check once it is
  // done, and only if the focus did not come straight back.
  // Bound to the window, so the callback goes with it if the window closes first.
  Glib::signal_idle().connect_once(sigc::bind(sigc::mem_fun(*this, &Window1::checkLeftAddress),
                                              std::string(tfEmail.get_text())));
}

void Window1::checkLeftAddress(const std::string& address) {
  // Back in the field before the check ran: the address is being edited again.
  if (!emailFieldEntered_) CheckValidEmail(address);
}

void Window1::CheckValidEmail(const std::string& address) {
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

void Window1::keepAddressAsTyped() {
  // The address the user left stands in the preview as it will be copied,
  // and comes back at the next start.
  ReplaceHTML(false);
  Module1::saveChangedFields();
}

void Window1::saveFieldBeingEdited() {
  Gtk::Widget* focused = get_focus();
  for (Gtk::Entry* field : contactFields_)
    if (field == focused) Module1::saveChangedFields();
  for (Gtk::Entry* field : companyTab.textFields())
    if (field && field == focused) Module1::saveChangedFields();
}

std::string Window1::recordText(std::size_t field) const {
  return contactFields_.at(field)->get_text();
}

void Window1::showRecordText(std::size_t field, const std::string& text) {
  contactFields_.at(field)->set_text(text);
}

imprint::CompanyDetailTexts Window1::companyDetailTexts() const { return companyTab.detailTexts(); }

void Window1::showCompanyDetailTexts(const imprint::CompanyDetailTexts& texts) {
  companyTab.setDetailTexts(texts);
}

void Window1::tellUser(const std::string& message) { Module1::ShowInfoLine(message); }
