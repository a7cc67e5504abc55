// The baseline of the start-up benchmark: a plain gtkmm window with about the
// controls of Kalvento's main window and nothing else.
#include <gtkmm.h>

namespace {

class PlainWindow : public Gtk::ApplicationWindow {
 public:
  PlainWindow() {
    set_title("Plain");
    set_default_size(680, 900);
    auto* form = Gtk::make_managed<Gtk::Grid>();
    // Eleven fields, two per row, with each label above its entry. For example, i = 5 goes to
    // column 1 with the label on row 4 and the entry on row 5.
    for (int i = 0; i < 11; ++i) {
      auto* label = Gtk::make_managed<Gtk::Label>("Field " + std::to_string(i));
      auto* entry = Gtk::make_managed<Gtk::Entry>();
      form->attach(*label, i % 2, (i / 2) * 2, 1, 1);
      form->attach(*entry, i % 2, (i / 2) * 2 + 1, 1, 1);
    }
    auto* page = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    page->pack_start(*form, Gtk::PACK_SHRINK);
    auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
    auto* text = Gtk::make_managed<Gtk::TextView>();
    // Text with placeholders, in the manner of the main window's imprint page.
    text->get_buffer()->set_text("Imprint\n\n#COMPANY#\n#FIRSTNAME# #FULLNAME#");
    scroll->add(*text);
    page->pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);
    auto* languages = Gtk::make_managed<Gtk::Box>();
    languages->pack_start(*Gtk::make_managed<Gtk::ToggleButton>("DE"), Gtk::PACK_SHRINK);
    languages->pack_start(*Gtk::make_managed<Gtk::ToggleButton>("EN"), Gtk::PACK_SHRINK);
    page->pack_start(*languages, Gtk::PACK_SHRINK);
    notebook_.append_page(*page, "Imprint");
    notebook_.append_page(*Gtk::make_managed<Gtk::Label>("Disclaimer"), "Disclaimer");
    box_.pack_start(notebook_, Gtk::PACK_EXPAND_WIDGET);
    // An empty label under the notebook, in the main window's layout.
    box_.pack_start(*Gtk::make_managed<Gtk::Label>(""), Gtk::PACK_SHRINK);
    add(box_);
    // All children are shown before present, so the first frame already holds every control.
    show_all_children();
  }

 private:
  Gtk::Box box_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Notebook notebook_;
};

}  // namespace

int main(int argc, char** argv) {
  auto app = Gtk::Application::create("example.orvik.PlainWindow");
  PlainWindow* window = nullptr;
  // activate may be emitted more than once; the window is built only the first time and presented
  // each time.
  app->signal_activate().connect([&] {
    if (!window) {
      window = new PlainWindow();
      app->add_window(*window);
    }
    window->present();
  });
  const int result = app->run(argc, argv);
  // The window was made with plain new and is not managed, so it is deleted here once run has
  // returned.
  delete window;
  return result;
}
