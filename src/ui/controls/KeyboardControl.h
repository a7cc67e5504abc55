// Custom-drawn controls that a keyboard and a screen reader can use: they
// take the focus, draw GTK's focus indicator inside their rectangle, answer
// Space and Return as a click, and show themselves to assistive technology
// with a role, a name, a description, a "click" action and, for a radio
// group, the checked state.
#pragma once

#include <atk/atk.h>
#include <glibmm/extraclassinit.h>
#include <gtkmm.h>

#include <string>

namespace ui {

// The per-control part, kept on the widget so that its accessible object
// (a C type GTK creates) can reach it.
class KeyboardBehaviour {
 public:
  explicit KeyboardBehaviour(Gtk::Widget& widget);
  KeyboardBehaviour(const KeyboardBehaviour&) = delete;
  KeyboardBehaviour& operator=(const KeyboardBehaviour&) = delete;

  // Raised by Space, Return and the accessible "click" action. A mouse
  // press keeps its own handler.
  sigc::signal<void()>& signal_pressed() { return pressed_; }

  void setRole(AtkRole role);
  void setAccessibleName(const std::string& name);
  void setAccessibleDescription(const std::string& description);
  // Makes the control one of a radio group and sets whether it is chosen.
  void setChecked(bool checked);
  bool checkable() const { return checkable_; }
  bool checked() const { return checked_; }
  // The focus indicator in a light colour, for a control painted dark.
  void setFocusOnDark(bool dark);

  // Runs the press; the accessible action calls it.
  void press() { pressed_.emit(); }
  static KeyboardBehaviour* of(GtkWidget* widget);

 private:
  bool onKey(GdkEventKey* event);
  bool drawFocus(const Cairo::RefPtr<Cairo::Context>& cr);

  Gtk::Widget& widget_;
  sigc::signal<void()> pressed_;
  bool checkable_ = false;
  bool checked_ = false;
  Glib::RefPtr<Gtk::CssProvider> focusColour_;
  bool focusOnDark_ = false;
  bool focusDrawing_ = false;
};

// Gives the widget class of a control the accessible type with the "click"
// action and the checked state.
class ControlAccessibleInit : public Glib::ExtraClassInit {
 public:
  ControlAccessibleInit();
};

// A widget of kind Base made a keyboard control. Each concrete class names
// its own GType (Glib::ObjectBase("…")) so that the accessible type applies.
template <typename Base>
class KeyboardControl : public ControlAccessibleInit, public Base, public KeyboardBehaviour {
 public:
  KeyboardControl()
      : ControlAccessibleInit(), Base(), KeyboardBehaviour(static_cast<Gtk::Widget&>(*this)) {}
};

}  // namespace ui
