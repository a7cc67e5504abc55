// The menu bar's items as a table: names, captions, actions, shortcuts,
// icons and kinds, in the order the bar is built.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace menus {

enum class ItemKind {
  Menu,                 // a top-level menu
  Submenu,              // an item that opens a menu of its own
  Command,              // an item that runs a command
  Separator,            // caption "-"
};

struct MenuEntry {
  std::string name;
  std::string parent;    // empty for a top-level menu
  std::string caption;   // "&" marks the mnemonic
  std::string action;    // "app.about", "win.copy-html" ... for a command
  std::string shortcut;  // in GTK's notation ("<Primary>z") or empty
  std::string icon;      // picture name or empty
  ItemKind kind;
};

// Every item of the bar in construction order, captions looked up now in
// the desktop's language.
std::vector<MenuEntry> menuBarEntries();

// A shortcut no menu item shows: every window closes itself with Ctrl+W.
inline constexpr const char* kCloseAction = "win.close";
inline constexpr const char* kCloseShortcut = "<Primary>w";

// The Edit items that act on the focused text through the toolkit.
bool isEditCommand(std::string_view name);

}  // namespace menus
