// The preferences window: edits the stored disclaimer link address.
#pragma once

#include <gtkmm.h>

#include "ui/layout/AnchoredLayout.h"
#include "ui/settings/AppState.h"
#include "ui/windowing/WindowLifetime.h"

class PreferencesWindow : public Gtk::Window, public ui::SingleInstance<PreferencesWindow> {
 public:
  Gtk::Label lbServiceHome;
  Gtk::Entry tfURL;
  Gtk::Button closeButton;

  void tfURL_TextChange();
  void closeButton_Action() { close(); }

 protected:
  void on_hide() override;

 private:
  friend class ui::SingleInstance<PreferencesWindow>;
  explicit PreferencesWindow(ui::AppState& state);
  ui::AppState& state_;  // the application's: the stored link lives there
  void Event_Open();

  ui::AnchoredLayout layout_;
};
