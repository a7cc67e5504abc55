// The program's one menu bar: the Edit menu and the Help menu ("Tarnel")
// with everything else. The main window shows it; its items are found by
// name, and a chosen item goes to the handlers bound for that name.
#pragma once

#include <gtkmm.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/menus/MenuHandlers.h"
#include "ui/menus/MenuTable.h"

class MainMenuBar : public Gtk::MenuBar {
 public:
  // The shared bar, built on first use and kept for the whole run.
  static MainMenuBar& instance();

  // An item by name (menus and separators included); nullptr once removed.
  Gtk::MenuItem* item(std::string_view name) const;
  // The names of a menu's items in their current order.
  std::vector<std::string> itemNames(std::string_view menu) const;
  // Removes the item at that position of the menu; nothing when there is none.
  void removeItemAt(std::string_view menu, int position);

  // The 16-pixel picture shown beside an item, by picture name.
  void setIcon(std::string_view name, const std::string& picture);
  Gtk::Image* iconImage(std::string_view name) const;

  // The application's handlers, bound once at start-up.
  menus::MenuHandlers& applicationHandlers() { return applicationHandlers_; }
  // The commands the window showing the bar handles itself.
  std::vector<std::string> windowHandlerNames() const { return windowHandlers_.names(); }

  // Puts the bar at the top of the window's box, gives the window the
  // shortcuts and binds the window's handlers; all three end when the window
  // hides. Returns the bar's height.
  int installIn(Gtk::Window& window, Gtk::Box& box, menus::MenuHandlers windowHandlers);
  Gtk::Window* window() const { return window_; }

  // Lets the bar's shortcuts work while another window of the program has
  // the focus; a chosen item then goes to that window (which has no handlers
  // of its own) and to the application.
  void shareShortcutsWith(Gtk::Window& window);

  // Re-judges the Edit items for the focused control (done whenever the Edit
  // menu opens).
  void updateEditItems();

 private:
  struct Item {
    std::string name;
    std::string parent;
    Gtk::MenuItem* widget;
    Gtk::Image* icon = nullptr;
  };

  MainMenuBar();
  void build();
  Gtk::MenuItem* makeItem(const menus::MenuEntry& entry, Item& record);
  Gtk::MenuShell* shellOf(std::string_view menu) const;
  const Item* find(std::string_view name) const;
  void itemChosen(const std::string& name);
  // The window a chosen item is meant for.
  Gtk::Window* commandWindow() const;
  void release(Gtk::Window& window);
  void setEditSensitivity();

  std::vector<Item> items_;
  Glib::RefPtr<Gtk::AccelGroup> accels_;
  menus::MenuHandlers applicationHandlers_;
  menus::MenuHandlers windowHandlers_;
  Gtk::Window* window_ = nullptr;
  sigc::connection windowHidden_;
  bool clipboardHasText_ = false;
};
