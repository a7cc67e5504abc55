#include "ui/controls/FocusFrame.h"

namespace ui {
namespace {

// In the theme's selection colour, which it gives its own focused entries'
// borders, in light and dark alike: two pixels, as the border and a line
// inside it.
Glib::RefPtr<Gtk::CssProvider> focusedFrameStyle() {
  static const Glib::RefPtr<Gtk::CssProvider> style = [] {
    auto css = Gtk::CssProvider::create();
    css->load_from_data(
        "scrolledwindow.frame.kalvento-focused {"
        "  border-color: @theme_selected_bg_color;"
        "  box-shadow: inset 0 0 0 1px @theme_selected_bg_color;"
        "}");
    return css;
  }();
  return style;
}

}  // namespace

void showFocusOnFrame(Gtk::ScrolledWindow& frame, Gtk::Widget& inner) {
  frame.get_style_context()->add_provider(focusedFrameStyle(),
                                          GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  inner.signal_focus_in_event().connect([&frame](GdkEventFocus*) {
    frame.get_style_context()->add_class(kFocusedFrameClass);
    return false;
  });
  inner.signal_focus_out_event().connect([&frame](GdkEventFocus*) {
    frame.get_style_context()->remove_class(kFocusedFrameClass);
    return false;
  });
}

}  // namespace ui
