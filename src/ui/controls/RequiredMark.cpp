#include "ui/controls/RequiredMark.h"

#include <gtk/gtk-a11y.h>

#include <string>

namespace {

constexpr const char* kRequiredKey = "kalvento-required";
constexpr std::string_view kMark = " *";

AtkStateSet* (*entryRefStateSet)(AtkObject*) = nullptr;

// GTK's text field accessible with the "required" state of a marked field.
AtkStateSet* requiredRefStateSet(AtkObject* accessible) {
  AtkStateSet* states = entryRefStateSet(accessible);
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
  if (widget && g_object_get_data(G_OBJECT(widget), kRequiredKey))
    atk_state_set_add_state(states, ATK_STATE_REQUIRED);
  return states;
}

// GTK's text field accessible has no "required" state to set: its states
// are asked of the class each time. The class answers for marked fields
// too, installed once; unmarked fields answer as before.
void answerRequiredState() {
  static const bool installed = [] {
    auto* klass = ATK_OBJECT_CLASS(g_type_class_ref(GTK_TYPE_ENTRY_ACCESSIBLE));
    entryRefStateSet = klass->ref_state_set;
    klass->ref_state_set = requiredRefStateSet;
    return true;
  }();
  (void)installed;
}

}  // namespace

namespace ui {

void markRequired(Gtk::Label& label, Gtk::Entry& field, bool required) {
  answerRequiredState();
  std::string text = label.get_label();  // with its access key's underline
  const bool marked = text.ends_with(kMark);
  if (marked) text.resize(text.size() - kMark.size());
  if (required != marked) label.set_label(required ? text + std::string(kMark) : text);
  // Named by the text without the mark, by the label and by the field.
  std::string plain = label.get_text();
  if (required) plain.resize(plain.size() - kMark.size());
  // Set only when it changes: this runs with every key typed, and a screen
  // reader hears of every name set.
  if (label.get_accessible()->get_name() != plain) label.get_accessible()->set_name(plain);
  if (isMarkedRequired(field) == required) return;
  g_object_set_data(G_OBJECT(field.gobj()), kRequiredKey, required ? GINT_TO_POINTER(1) : nullptr);
  atk_object_notify_state_change(field.get_accessible()->gobj(), ATK_STATE_REQUIRED, required);
}

bool isMarkedRequired(const Gtk::Entry& field) {
  return g_object_get_data(G_OBJECT(const_cast<GtkEntry*>(field.gobj())), kRequiredKey);
}

}  // namespace ui
