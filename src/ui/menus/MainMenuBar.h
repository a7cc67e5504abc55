// The program's one menu bar: the Edit menu and the Help menu ("Tarnel")
// with everything else. The main window shows it; its items are found by
// name, and each command item runs its GIO action (ui/menus/MenuActions).
#pragma once

#include <gtkmm.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/menus/MenuTable.h"

class MainMenuBar : public Gtk::MenuBar {
 public:
  // The shared bar, built on first use and kept for the whole run.
  static MainMenuBar& instance();

  // An item by name (menus and separators included); nullptr for none.
  Gtk::MenuItem* item(std::string_view name) const;
  // The names of a menu's items in their order.
  std::vector<std::string> itemNames(std::string_view menu) const;

  // The 16-pixel picture shown beside an item, by picture name.
  void setIcon(std::string_view name, const std::string& picture);
  Gtk::Image* iconImage(std::string_view name) const;

  // Puts the bar at the top of the window's box and gives the window the
  // Edit actions, which act on its focused control; both end when the
  // window hides. Returns the bar's height.
  int installIn(Gtk::ApplicationWindow& window, Gtk::Box& box);
  Gtk::Window* window() const { return window_; }

  // Re-judges the Edit actions for the focused control (done whenever the
  // Edit menu opens).
  void updateEditItems();

 private:
  struct Item {
    std::string name;
    std::string parent;
    std::string action;  // without its "win." or "app." prefix
    Gtk::MenuItem* widget;
    Gtk::Image* icon = nullptr;
  };

  MainMenuBar();
  void build();
  Gtk::MenuItem* makeItem(const menus::MenuEntry& entry, Item& record);
  Gtk::MenuShell* shellOf(std::string_view menu) const;
  const Item* find(std::string_view name) const;
  void release(Gtk::ApplicationWindow& window);
  void setEditSensitivity();

  std::vector<Item> items_;
  Gtk::ApplicationWindow* window_ = nullptr;
  sigc::connection windowHidden_;
  bool clipboardHasText_ = false;
};
