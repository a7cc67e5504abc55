// The application object: one per process, owning the menu bar and raising
// the start-up steps.
#pragma once

#include <gtkmm.h>

class App : public Gtk::Application {
 public:
  static Glib::RefPtr<App> create();

  // Version numbers of this release.
  static constexpr int MajorVersion = 1, MinorVersion = 3, BugVersion = 2;
  static constexpr int StageCode = 3;  // final release
  static constexpr int NonReleaseVersion = 0;

  void Event_Open();
  void Event_Activate();
  void Event_NewDocument() { Event_Activate(); }

 protected:
  App();
  void on_startup() override;
  void on_activate() override;
};
