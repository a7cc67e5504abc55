// What the program answers in a terminal: --version and --help, read by
// GApplication before anything needs a display.
#include <cstdio>

#include "BuildConfig.h"
#include "app/App.h"

void App::setUpCommandLine() {
  g_application_set_option_context_summary(
      G_APPLICATION(gobj()),
      "Writes the imprint a German website must publish, in German or English, and the "
      "HTML of a link to a disclaimer service.\nThe data typed is kept in ~/.Kalvento.");
  add_main_option_entry(Gio::Application::OPTION_TYPE_BOOL, "version", 'V',
                        "Show the program's version and exit");
  signal_handle_local_options().connect(sigc::mem_fun(*this, &App::Event_LocalOptions), false);
}

int App::Event_LocalOptions(const Glib::RefPtr<Glib::VariantDict>& options) {
  if (options->contains("version")) {
    std::printf("Kalvento %d.%d.%d\n", build::versionMajor, build::versionMinor,
                build::versionBugfix);
    return 0;
  }
  return -1;  // go on: open the window, or hand over to the running instance
}

void App::on_open(const type_vec_files&, const Glib::ustring&) {
  // The program opens no files: whatever a launcher passes besides options
  // opens the window, or brings the running instance to the front.
  activate();
}
