// Undo and Redo for the program's text fields and text areas: GTK 3 keeps
// no history of its own. Each field keeps one, bounded (editing/EditHistory);
// Ctrl+Z takes a step back, Ctrl+Shift+Z and Ctrl+Y make it again. An undo
// changes the field as typing does, so the field's change handlers run.
#pragma once

#include <gtkmm.h>

#include <vector>

#include "editing/EditHistory.h"

namespace ui {

class FieldHistory {
 public:
  virtual ~FieldHistory() = default;
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  void undo();
  void redo();

 protected:
  explicit FieldHistory(Gtk::Widget& field);
  // Applies one edit to the field; the cursor goes where it ends.
  virtual void apply(const editing::TextEdit& edit) = 0;
  // What the user is changing, until the change is complete.
  void collect(editing::TextEdit edit);
  void changeComplete();
  // The program replaced the text: what could be undone no longer fits it.
  void forget();
  bool replaying() const { return replaying_; }

 private:
  void applyAll(const std::vector<editing::TextEdit>& edits);
  bool onKey(GdkEventKey* key);

  editing::EditHistory history_;
  std::vector<editing::TextEdit> change_;
  bool replaying_ = false;
};

// Gives the field a history; nothing when it has one already.
void keepEditHistory(Gtk::Entry& field);
void keepEditHistory(Gtk::TextView& area);
// Gives every text field and text area inside the widget a history.
void keepEditHistories(Gtk::Widget& root);
// The field's history, or nullptr when it keeps none.
FieldHistory* editHistoryOf(Gtk::Widget* field);

}  // namespace ui
