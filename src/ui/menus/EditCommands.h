// The Edit menu's standard commands, run on the focused text field, text
// area or web page through the toolkit's own edit actions.
#pragma once

#include <gtkmm.h>

#include <string_view>

namespace menus {

// What the focused control offers, as GTK's own context menus judge it.
struct EditContext {
  enum class Kind { None, Text, Page } kind = Kind::None;
  bool editable = false;
  bool hasSelection = false;
  bool hasText = false;
  bool clipboardHasText = false;
  // What the field's own history holds (ui/controls/FieldHistory).
  bool canUndo = false;
  bool canRedo = false;
};

// Whether the Edit item would do something in that context.
bool editItemEnabled(std::string_view name, const EditContext& context);

// The context of the window's focused control; the clipboard is not asked.
EditContext editContextOf(Gtk::Window& window);

// Runs the Edit item on the window's focused control.
void runEditCommand(std::string_view name, Gtk::Window& window);

}  // namespace menus
