#include "ui/controls/KeyboardControl.h"

#include <gtk/gtk-a11y.h>

#include <string>

namespace {

constexpr const char* kBehaviourKey = "kalvento-keyboard-behaviour";

// The accessible object of a keyboard control: GTK's accessible for its kind
// of widget (a plain widget or a container) with one "click" action and, for
// radio members, the checked state. GTK wants it derived from the accessible
// type the widget's parent class uses.

ui::KeyboardBehaviour* behaviourOf(AtkObject* accessible) {
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
  return widget ? ui::KeyboardBehaviour::of(widget) : nullptr;
}

AtkStateSet* controlRefStateSet(AtkObject* accessible) {
  auto* parentClass = ATK_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(accessible)));
  AtkStateSet* states = parentClass->ref_state_set(accessible);
  if (ui::KeyboardBehaviour* behaviour = behaviourOf(accessible);
      behaviour && behaviour->checkable()) {
    atk_state_set_add_state(states, ATK_STATE_CHECKABLE);
    if (behaviour->checked()) atk_state_set_add_state(states, ATK_STATE_CHECKED);
  }
  return states;
}

void controlAccessibleClassInit(gpointer klass, gpointer) {
  ATK_OBJECT_CLASS(klass)->ref_state_set = controlRefStateSet;
}

gint controlActionCount(AtkAction*) { return 1; }

gboolean controlDoAction(AtkAction* action, gint index) {
  if (index != 0) return FALSE;
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(action));
  if (!widget || !gtk_widget_is_sensitive(widget) || !gtk_widget_get_visible(widget)) return FALSE;
  // Run from the main loop, as GTK's own buttons do: the caller's request
  // returns before a dialog the press may open.
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        if (ui::KeyboardBehaviour* behaviour = ui::KeyboardBehaviour::of(GTK_WIDGET(data)))
          behaviour->press();
        return G_SOURCE_REMOVE;
      },
      g_object_ref(widget), g_object_unref);
  return TRUE;
}

const gchar* controlActionName(AtkAction*, gint index) { return index == 0 ? "click" : nullptr; }

void controlActionInit(gpointer interface, gpointer) {
  auto* iface = static_cast<AtkActionIface*>(interface);
  iface->do_action = controlDoAction;
  iface->get_n_actions = controlActionCount;
  iface->get_name = controlActionName;
}

// The control accessible type derived from the one given, made once.
GType controlAccessibleType(GType parent) {
  const std::string name = std::string("KalventoControl") + g_type_name(parent);
  if (GType made = g_type_from_name(name.c_str())) return made;
  GTypeQuery query;
  g_type_query(parent, &query);
  GTypeInfo info{};
  info.class_size = static_cast<guint16>(query.class_size);
  info.class_init = controlAccessibleClassInit;
  info.instance_size = static_cast<guint16>(query.instance_size);
  const GType type = g_type_register_static(parent, name.c_str(), &info, GTypeFlags(0));
  const GInterfaceInfo action{controlActionInit, nullptr, nullptr};
  g_type_add_interface_static(type, ATK_TYPE_ACTION, &action);
  return type;
}

void useControlAccessible(void* g_class, void*) {
  const bool container = g_type_is_a(G_TYPE_FROM_CLASS(g_class), GTK_TYPE_CONTAINER);
  gtk_widget_class_set_accessible_type(
      GTK_WIDGET_CLASS(g_class), controlAccessibleType(container ? GTK_TYPE_CONTAINER_ACCESSIBLE
                                                                 : GTK_TYPE_WIDGET_ACCESSIBLE));
}

bool isPressKey(guint key) {
  return key == GDK_KEY_space || key == GDK_KEY_KP_Space || key == GDK_KEY_Return ||
         key == GDK_KEY_KP_Enter || key == GDK_KEY_ISO_Enter;
}

}  // namespace

namespace ui {

ControlAccessibleInit::ControlAccessibleInit() : Glib::ExtraClassInit(useControlAccessible) {}

KeyboardBehaviour::KeyboardBehaviour(Gtk::Widget& widget) : widget_(widget) {
  g_object_set_data(G_OBJECT(widget.gobj()), kBehaviourKey, this);
  widget.set_can_focus(true);
  widget.add_events(Gdk::KEY_PRESS_MASK | Gdk::FOCUS_CHANGE_MASK);
  widget.signal_key_press_event().connect(sigc::mem_fun(*this, &KeyboardBehaviour::onKey), false);
  // The focus indicator is drawn last, over the owner's own painting, which
  // is connected once the control exists: join the draw signal when mapped.
  widget.signal_map().connect([this] {
    if (focusDrawing_) return;
    focusDrawing_ = true;
    widget_.signal_draw().connect(sigc::mem_fun(*this, &KeyboardBehaviour::drawFocus), true);
  });
  auto redraw = [this](GdkEventFocus*) {
    widget_.queue_draw();
    return false;
  };
  widget.signal_focus_in_event().connect(redraw);
  widget.signal_focus_out_event().connect(redraw);
}

KeyboardBehaviour* KeyboardBehaviour::of(GtkWidget* widget) {
  return static_cast<KeyboardBehaviour*>(g_object_get_data(G_OBJECT(widget), kBehaviourKey));
}

void KeyboardBehaviour::setRole(AtkRole role) {
  atk_object_set_role(widget_.get_accessible()->gobj(), role);
}

void KeyboardBehaviour::setAccessibleName(const std::string& name) {
  widget_.get_accessible()->set_name(name);
}

void KeyboardBehaviour::setAccessibleDescription(const std::string& description) {
  widget_.get_accessible()->set_description(description);
}

void KeyboardBehaviour::setChecked(bool checked) {
  const bool changed = !checkable_ || checked_ != checked;
  checkable_ = true;
  checked_ = checked;
  if (changed)
    atk_object_notify_state_change(widget_.get_accessible()->gobj(), ATK_STATE_CHECKED, checked);
}

void KeyboardBehaviour::setFocusOnDark(bool dark) {
  if (focusColour_ && dark == focusOnDark_) return;  // a swatch asks at every new colour
  focusOnDark_ = dark;
  if (!focusColour_) {
    focusColour_ = Gtk::CssProvider::create();
    widget_.get_style_context()->add_provider(focusColour_,
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  focusColour_->load_from_data(dark ? "* { outline-color: rgba(255, 255, 255, 0.8); }"
                                    : "* { outline-color: rgba(0, 0, 0, 0.6); }");
}

bool KeyboardBehaviour::onKey(GdkEventKey* event) {
  constexpr auto kModifiers = GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SHIFT_MASK;
  if (!isPressKey(event->keyval) || (event->state & kModifiers) != 0) return false;
  press();
  return true;
}

bool KeyboardBehaviour::drawFocus(const Cairo::RefPtr<Cairo::Context>& cr) {
  if (!widget_.has_visible_focus()) return false;
  const int width = widget_.get_allocated_width();
  const int height = widget_.get_allocated_height();
  // GTK's own focus rendering, inside the control's rectangle.
  widget_.get_style_context()->render_focus(cr, 0, 0, width, height);
  return false;
}

}  // namespace ui
