/*
 * Runs the Edit menu's commands and decides which are enabled, for whichever widget has the
 * window's focus. editContextOf and runEditCommand test the focus in the same order: GTK entry,
 * then text view, then an HtmlViewer holding the focus. So the context that enables an item and
 * the command that runs always refer to the same control. Undo and Redo go to the field's
 * FieldHistory; Cut, Copy and Paste emit GTK's own key-binding signals. On a page, the command is
 * passed on by the name the viewer uses.
 */
#include "ui/menus/EditCommands.h"

#include "ui/controls/FieldHistory.h"
#include "ui/web/HtmlViewer.h"

namespace menus {
namespace {

using Kind = EditContext::Kind;

// Walks up from the focused widget so that focus inside a web view still finds its enclosing
// HtmlViewer. A null widget gives null.
ui::HtmlViewer* pageHolding(Gtk::Widget* widget) {
  for (; widget; widget = widget->get_parent())
    if (auto* page = dynamic_cast<ui::HtmlViewer*>(widget)) return page;
  return nullptr;
}

// Any other name, EditRedo included, yields nullptr.
const char* pageCommandFor(std::string_view name) {
  if (name == "EditCut") return "Cut";
  if (name == "EditCopy") return "Copy";
  if (name == "EditPaste") return "Paste";
  if (name == "EditClear") return ui::HtmlViewer::kClearCommand;
  if (name == "EditSelectAll") return "SelectAll";
  if (name == "EditUndo") return "Undo";
  return nullptr;
}

// The key-binding signals GTK's entries and text views answer themselves.
const char* clipboardSignalFor(std::string_view name) {
  if (name == "EditCut") return "cut-clipboard";
  if (name == "EditCopy") return "copy-clipboard";
  if (name == "EditPaste") return "paste-clipboard";
  return nullptr;
}

// Undo and Redo take the field's own history; true when the item was one of them.
bool runOnHistory(std::string_view name, Gtk::Widget& field) {
  // Returning true even when the field has no history keeps Undo and Redo from falling through to
  // the clipboard or selection branches.
  if (name != "EditUndo" && name != "EditRedo") return false;
  if (ui::FieldHistory* history = ui::editHistoryOf(&field))
    name == "EditUndo" ? history->undo() : history->redo();
  return true;
}

void runOnEntry(std::string_view name, Gtk::Entry& entry) {
  if (runOnHistory(name, entry)) return;
  // Emitting the signal lets the entry apply its own rules, such as not copying hidden text and
  // not cutting from a read-only field.
  if (const char* signal = clipboardSignalFor(name))
    g_signal_emit_by_name(entry.gobj(), signal);
  else if (name == "EditClear")
    entry.delete_selection();
  else if (name == "EditSelectAll")
    entry.select_region(0, -1);
}

void runOnTextView(std::string_view name, Gtk::TextView& view) {
  if (runOnHistory(name, view)) return;
  if (const char* signal = clipboardSignalFor(name))
    g_signal_emit_by_name(view.gobj(), signal);
  else if (name == "EditClear")
    view.get_buffer()->erase_selection(true, view.get_editable());
  else if (name == "EditSelectAll")
    g_signal_emit_by_name(view.gobj(), "select-all", TRUE);
}

}  // namespace

// Items not known here are always disabled, and with no usable focus every item is disabled.
bool editItemEnabled(std::string_view name, const EditContext& context) {
  switch (context.kind) {
    case Kind::None:
      return false;
    case Kind::Page:
      // The preview page is read-only: it can be selected and copied.
      return name == "EditCopy" || name == "EditSelectAll";
    case Kind::Text:
      break;
  }
  if (name == "EditCut" || name == "EditClear") return context.editable && context.hasSelection;
  if (name == "EditCopy") return context.hasSelection;
  if (name == "EditPaste") return context.editable && context.clipboardHasText;
  if (name == "EditSelectAll") return context.hasText;
  // Undo and Redo depend on the history that editContextOf reads, so they stay disabled in a field
  // without a FieldHistory.
  if (name == "EditUndo") return context.editable && context.canUndo;
  if (name == "EditRedo") return context.editable && context.canRedo;
  return false;
}

EditContext editContextOf(Gtk::Window& window) {
  EditContext context;
  // With no focus, every dynamic_cast below yields null and the context stays Kind::None.
  Gtk::Widget* focus = window.get_focus();
  if (auto* entry = dynamic_cast<Gtk::Entry*>(focus)) {
    int start = 0, end = 0;
    context.kind = Kind::Text;
    context.editable = entry->get_editable();
    // A hidden (password) text may not be copied out.
    context.hasSelection = entry->get_selection_bounds(start, end) && entry->get_visibility();
    context.hasText = entry->get_text_length() > 0;
  } else if (auto* view = dynamic_cast<Gtk::TextView*>(focus)) {
    auto buffer = view->get_buffer();
    context.kind = Kind::Text;
    context.editable = view->get_editable();
    context.hasSelection = buffer->get_has_selection();
    context.hasText = buffer->size() > 0;
  } else if (auto* page = pageHolding(focus); page && page->hasFocus()) {
    context.kind = Kind::Page;
  }
  // This is checked for any focused widget, not only text fields; clipboardHasText is left for the
  // caller to fill in.
  if (const ui::FieldHistory* history = ui::editHistoryOf(focus)) {
    context.canUndo = history->canUndo();
    context.canRedo = history->canRedo();
  }
  return context;
}

void runEditCommand(std::string_view name, Gtk::Window& window) {
  Gtk::Widget* focus = window.get_focus();
  if (auto* entry = dynamic_cast<Gtk::Entry*>(focus))
    runOnEntry(name, *entry);
  else if (auto* view = dynamic_cast<Gtk::TextView*>(focus))
    runOnTextView(name, *view);
  else if (auto* page = pageHolding(focus); page && page->hasFocus())
    page->runEditCommand(pageCommandFor(name));
}

}  // namespace menus
