// The application object: one per process, owning the menu commands and raising
// the start-up steps.
#pragma once

#include "app/AppOnly.h"

#include <gtkmm.h>

#include "ui/settings/AppState.h"

class App : public Gtk::Application {
 public:
  static Glib::RefPtr<App> create();

  void Event_Open();
  void Event_Activate();
  void Event_AppearanceChanged() { AppearanceChanged(); }

  // The desktop switched between light and dark (AppAppearance.cpp).
  void AppearanceChanged();

  // What the program holds for the run; its windows are handed it.
  ui::AppState& state() { return state_; }

 protected:
  App();
  void on_startup() override;
  void on_activate() override;
  void on_open(const type_vec_files& files, const Glib::ustring& hint) override;
  void Event_Shutdown();
  // --version and --help (AppCommandLine.cpp).
  void setUpCommandLine();
  int Event_LocalOptions(const Glib::RefPtr<Glib::VariantDict>& options);
  // SIGTERM, SIGINT and SIGHUP save and quit (AppSignals.cpp).
  void endOnSignals();
  // The application's menu commands and shortcuts (ui/commands/ApplicationCommands),
  // the screens for the support mails, and the appearance watch (AppMenus.cpp).
  void setUpShell();

  ui::AppState state_;
};
