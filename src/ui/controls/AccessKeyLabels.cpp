#include "ui/controls/AccessKeyLabels.h"

#include "i18n/AccessKeys.h"

namespace ui {

std::vector<std::string> tieWithAccessKeys(const std::vector<std::string>& shownBeside,
                                           const std::vector<LabelTie>& ties) {
  std::vector<std::string> captions = shownBeside;
  for (const LabelTie& tie : ties) captions.push_back(tie.label.get_text());
  const std::vector<std::string> keyed = i18n::withAccessKeys(captions);
  for (std::size_t i = 0; i < ties.size(); ++i) {
    // Only the underline is new: the label keeps its text and attributes.
    ties[i].label.set_text_with_mnemonic(i18n::gtkMnemonic(keyed[shownBeside.size() + i]));
    if (&ties[i].control != &ties[i].label) ties[i].label.set_mnemonic_widget(ties[i].control);
    // A text field carries its label's text as its own name too: GTK gives
    // it only the labelled-by relation and names it by its hint (the e-mail
    // field's "Press ESC …"), so a reader of the name alone would find the
    // field unnamed. The hint stays its placeholder text.
    if (dynamic_cast<Gtk::Entry*>(&ties[i].control))
      ties[i].control.get_accessible()->set_name(ties[i].label.get_text());
  }
  return keyed;
}

LabelTie captionOf(Gtk::Button& button) {
  return {*dynamic_cast<Gtk::Label*>(button.get_child()), button};
}

void closeOnEscape(Gtk::Window& window) {
  window.signal_key_press_event().connect(
      [&window](GdkEventKey* key) {
        constexpr auto kModifiers = GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SHIFT_MASK;
        if (key->keyval != GDK_KEY_Escape || (key->state & kModifiers) != 0) return false;
        window.close();
        return true;
      },
      false);
}

}  // namespace ui
