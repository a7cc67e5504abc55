/*
 * Attaches an undo history to a text entry or text area, stored on the widget's GObject so that it
 * is deleted with the widget. Subclasses turn the widget's insert and erase signals into TextEdit
 * records that collect gathers, and changeComplete files them as one step once the widget reports
 * the change is over. undo and redo fetch edits from history_ and replay them through apply with
 * replaying_ set, so the signals the replay raises are not recorded again. The key handler catches
 * Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y before the widget does, and leaving the field seals the current
 * step.
 */
#include "ui/controls/FieldHistory.h"

#include <gdk/gdkkeysyms.h>

#include <memory>

namespace ui {

namespace {

using editing::TextEdit;
using Kind = TextEdit::Kind;

// Key under which the history pointer is stored on the widget's GObject.
constexpr const char* kHistoryKey = "kalvento-field-history";

// With g_object_set_data_full the GObject owns the history: the destroy function deletes it when
// the object is finalized or the key is set again.
void attach(Gtk::Widget& field, FieldHistory* history) {
  // Goes with the field.
  g_object_set_data_full(G_OBJECT(field.gobj()), kHistoryKey, history,
                         [](gpointer data) { delete static_cast<FieldHistory*>(data); });
}

// An entry reports each change (a key, a paste over a selection, a cut) as
// its deletions and insertions followed by one "changed".
class EntryHistory : public FieldHistory {
 public:
  explicit EntryHistory(Gtk::Entry& entry) : FieldHistory(entry), entry_(entry) {
    entry.signal_insert_text().connect(
        [this](const Glib::ustring& text, int* position) {
          // Connected to run before the default handler, so *position is where the text is about
          // to go.
          if (!replaying()) collect({Kind::Insert, *position, text});
        },
        false);
    entry.signal_delete_text().connect(
        [this](int start, int end) {
          if (replaying()) return;
          // A negative end stands for the text's end. Running before the default handler means the
          // characters about to be removed can still be read here.
          if (end < 0) end = entry_.get_text_length();
          // An empty range records nothing.
          if (start < end) collect({Kind::Erase, start, entry_.get_chars(start, end)});
        },
        false);
    entry.signal_changed().connect([this] { changeComplete(); });
  }

 protected:
  // insert_text advances position past the inserted text, so the caret lands after it: inserting
  // "ab" at 3 leaves it at 5. An erase leaves position at the start of the range.
  void apply(const TextEdit& edit) override {
    int position = static_cast<int>(edit.position);
    if (edit.kind == Kind::Insert) {
      entry_.insert_text(edit.text, static_cast<int>(edit.text.size()), position);
    } else {
      // The text is UTF-8 bytes while positions count characters, so the end is the start plus the
      // character count: erasing "äb" at 2 gives 4, not 5.
      const int end = position + static_cast<int>(g_utf8_strlen(edit.text.c_str(), -1));
      entry_.delete_text(position, end);
    }
    entry_.set_position(position);
  }

 private:
  Gtk::Entry& entry_;
};

// A text area's user changes are its buffer's user actions; any other change
// is the program's, which replaces what could be undone.
class TextViewHistory : public FieldHistory {
 public:
  explicit TextViewHistory(Gtk::TextView& view) : FieldHistory(view), buffer_(view.get_buffer()) {
    connections_.push_back(buffer_->signal_insert().connect(
        [this](const Gtk::TextIter& at, const Glib::ustring& text, int) {
          // Offsets are taken before the default handler changes the buffer, as with the entry.
          changed({Kind::Insert, at.get_offset(), text});
        },
        false));
    connections_.push_back(buffer_->signal_erase().connect(
        [this](const Gtk::TextIter& start, const Gtk::TextIter& end) {
          // The erased text is read while it is still in the buffer, so an undo can insert it
          // back.
          changed({Kind::Erase, start.get_offset(), buffer_->get_text(start, end, true)});
        },
        false));
    connections_.push_back(buffer_->signal_begin_user_action().connect([this] {
      userAction_ = true;
    }));
    // The end of a user action closes the step, so everything one action inserted or erased is
    // undone together.
    connections_.push_back(buffer_->signal_end_user_action().connect([this] {
      userAction_ = false;
      changeComplete();
    }));
  }
  ~TextViewHistory() override {
    // The buffer may outlive its view.
    for (auto& connection : connections_) connection.disconnect();
  }

 protected:
  void apply(const TextEdit& edit) override {
    auto at = buffer_->get_iter_at_offset(static_cast<int>(edit.position));
    if (edit.kind == Kind::Insert) {
      at = buffer_->insert(at, edit.text);
    } else {
      auto end = buffer_->get_iter_at_offset(
          static_cast<int>(edit.position + g_utf8_strlen(edit.text.c_str(), -1)));
      at = buffer_->erase(at, end);
    }
    buffer_->place_cursor(at);
  }

 private:
  // A change made outside a user action clears the whole history, because the offsets of earlier
  // steps would no longer fit the text.
  void changed(TextEdit edit) {
    if (replaying()) return;
    if (userAction_)
      collect(std::move(edit));
    else
      forget();
  }

  Glib::RefPtr<Gtk::TextBuffer> buffer_;
  std::vector<sigc::connection> connections_;
  bool userAction_ = false;
};

}  // namespace

// The history is bound to the field by reference; this holds only because attach deletes it
// together with the field.
FieldHistory::FieldHistory(Gtk::Widget& field) {
  field.signal_key_press_event().connect(sigc::mem_fun(*this, &FieldHistory::onKey), false);
  // Typing after the field was left again is a step of its own.
  field.signal_focus_out_event().connect([this](GdkEventFocus*) {
    history_.seal();
    return false;
  });
}

void FieldHistory::collect(TextEdit edit) { change_.push_back(std::move(edit)); }

// After the move, clear() leaves change_ empty again, since a moved-from vector's contents are not
// guaranteed.
void FieldHistory::changeComplete() {
  if (change_.empty()) return;
  history_.record(std::move(change_));
  change_.clear();
}

void FieldHistory::forget() {
  change_.clear();
  history_.clear();
}

void FieldHistory::undo() { applyAll(history_.undo()); }

void FieldHistory::redo() { applyAll(history_.redo()); }

// Pending edits are filed first so they are not mixed into the replay. replaying_ stays true
// across all apply calls so the signals they raise are ignored.
void FieldHistory::applyAll(const std::vector<TextEdit>& edits) {
  changeComplete();
  replaying_ = true;
  for (const TextEdit& edit : edits) apply(edit);
  replaying_ = false;
}

// The shortcuts also work while the Edit menu's items, judged when the menu
// last opened, are greyed: the key then reaches the field.
bool FieldHistory::onKey(GdkEventKey* key) {
  // Only the default modifier mask counts, so a lock key does not block the shortcut. Lowering the
  // keyval lets Ctrl+Shift+Z, which reports an upper-case Z, still match GDK_KEY_z.
  const auto modifiers = key->state & gtk_accelerator_get_default_mod_mask();
  const guint keyval = gdk_keyval_to_lower(key->keyval);
  const bool control = modifiers & GDK_CONTROL_MASK, shift = modifiers & GDK_SHIFT_MASK;
  // Control is required; any other modifier besides Shift, Alt for example, lets the key pass on
  // to the field.
  if (!control || (modifiers & ~(GDK_CONTROL_MASK | GDK_SHIFT_MASK))) return false;
  if (keyval == GDK_KEY_z && !shift)
    undo();
  else if ((keyval == GDK_KEY_z && shift) || (keyval == GDK_KEY_y && !shift))
    redo();
  else
    return false;
  return true;
}

void keepEditHistory(Gtk::Entry& field) {
  // The check keeps a second call from creating a second history on the same widget.
  if (!editHistoryOf(&field)) attach(field, new EntryHistory(field));
}

void keepEditHistory(Gtk::TextView& area) {
  if (!editHistoryOf(&area)) attach(area, new TextViewHistory(area));
}

// Recurses into every container, so fields nested at any depth get a history.
void keepEditHistories(Gtk::Widget& root) {
  if (auto* entry = dynamic_cast<Gtk::Entry*>(&root)) keepEditHistory(*entry);
  if (auto* area = dynamic_cast<Gtk::TextView*>(&root)) keepEditHistory(*area);
  if (auto* container = dynamic_cast<Gtk::Container*>(&root))
    for (Gtk::Widget* child : container->get_children()) keepEditHistories(*child);
}

// Both a null widget and a widget without a history yield nullptr.
FieldHistory* editHistoryOf(Gtk::Widget* field) {
  if (!field) return nullptr;
  return static_cast<FieldHistory*>(g_object_get_data(G_OBJECT(field->gobj()), kHistoryKey));
}

}  // namespace ui
