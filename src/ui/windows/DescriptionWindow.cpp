#include "ui/windows/DescriptionWindow.h"

#include "i18n/AccessibleText.h"
#include "i18n/Language.h"
#include "ui/controls/AccessKeyLabels.h"
#include "ui/layout/TextScale.h"
#include "ui/layout/WorkArea.h"
#include "ui/look/Appearance.h"
#include "ui/windowing/WindowLifetime.h"
#include "ui/windows/AboutWindow.h"

using ui::B;
using ui::L;
using ui::R;
using ui::T;

DescriptionWindow::DescriptionWindow() : layout_({600, 250}), colours_(Gtk::CssProvider::create()) {
  ui::addToApplication(*this);
  // A sheet of the about window: a dialog tied to it.
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  if (AboutWindow* about = AboutWindow::existing()) set_transient_for(*about);
  set_title(AccessibleText::langProgramDescription());
  const ui::Size size = ui::scaledWindowSize({600, 250});
  set_default_size(size.width, size.height);
  set_resizable(true);
  layout_.setSmallestSize({64, 64});
  ui::keepInsideWorkArea(*this, layout_);
  add(layout_);

  TextArea1.set_editable(false);
  TextArea1.set_cursor_visible(false);  // read-only: no caret to suggest typing
  // Inner margins as a dialog's content has them.
  constexpr int kMargin = 12;
  TextArea1.set_left_margin(ui::scaled(kMargin));
  TextArea1.set_right_margin(ui::scaled(kMargin));
  TextArea1.set_top_margin(ui::scaled(kMargin));
  TextArea1.set_bottom_margin(ui::scaled(kMargin));
  TextArea1.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  TextArea1.set_tooltip_text(Language::langClickToClose());
  TextArea1Scroll.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_ALWAYS);
  TextArea1Scroll.set_shadow_type(Gtk::SHADOW_IN);
  TextArea1Scroll.add(TextArea1);
  layout_.place(TextArea1Scroll, {0, 0, 600, 250}, L | T | R | B);
  TextArea1_Open();

  TextArea1.signal_button_press_event().connect(
      sigc::mem_fun(*this, &DescriptionWindow::TextArea1_MouseDown), false);
  // For keyboard and screen reader users: a name, Tab leaves, Escape closes.
  TextArea1.get_accessible()->set_name(AccessibleText::langProgramDescription());
  TextArea1.set_accepts_tab(false);
  TextArea1Scroll.set_can_focus(false);
  ui::closeOnEscape(*this);
  show_all_children();
  show();
}

void DescriptionWindow::TextArea1_Open() {
  TextArea1.get_buffer()->set_text(Language::langAppInfoTextString());
  const bool dark = ui::isDarkAppearance();
  colours_->load_from_data(dark ? "textview, textview text { background-color: #252525; "
                                  "color: #FFFEFE; }"
                                : "textview, textview text { background-color: #E6E6E6; "
                                  "color: #000000; }");
  TextArea1.get_style_context()->add_provider(colours_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

bool DescriptionWindow::TextArea1_MouseDown(GdkEventButton*) {
  close();
  return true;
}

void DescriptionWindow::on_hide() {
  Gtk::Window::on_hide();
  // Closed (Esc, a click in the text), the sheet gives the focus back to the
  // about window it was opened from, not to the main window behind it.
  if (AboutWindow* about = AboutWindow::existing(); about && about->get_visible()) about->present();
  releaseInstance();
}
