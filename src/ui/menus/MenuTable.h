// The menu bar's items as a table: names, captions, shortcuts, icons and
// kinds, in the order the bar is built.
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
  std::string shortcut;  // "Ctrl+Z" ... or empty
  std::string icon;      // picture name or empty
  ItemKind kind;
};

// Every item of the bar in construction order, captions looked up now in
// the desktop's language.
std::vector<MenuEntry> menuBarEntries();

// The caption in GTK's notation: "&" becomes "_", a literal "_" is doubled.

// "Ctrl+Z" in GTK's accelerator notation ("<Primary>z"); "Ctrl+," becomes
// "<Primary>comma", "Ctrl+Shift+C" "<Primary><Shift>c". Empty for no shortcut.
std::string acceleratorFor(std::string_view shortcut);

// The Edit items that act on the focused text through the toolkit.
bool isEditCommand(std::string_view name);

}  // namespace menus
