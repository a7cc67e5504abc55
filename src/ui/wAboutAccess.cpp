// The about window for keyboard and screen reader users: the homepage, the
// mail address, the description and the version are controls Tab reaches
// and Space or Return presses; the pictures have names; Escape closes.
#include <atk/atk.h>

#include "i18n/AccessibleText.h"
#include "ui/AccessKeyLabels.h"
#include "ui/wAbout.h"

namespace {

// What a mouse press hands the handlers, for a press by keyboard.
GdkEventButton* keyboardPress() {
  static GdkEventButton press{};
  press.type = GDK_BUTTON_PRESS;
  press.button = 1;
  return &press;
}

void nameImage(Gtk::Widget& picture, const std::string& name) {
  auto accessible = picture.get_accessible();
  atk_object_set_role(accessible->gobj(), ATK_ROLE_IMAGE);
  accessible->set_name(name);
}

}  // namespace

void wAbout::makeAccessible() {
  BrelioHomepage.setRole(ATK_ROLE_LINK);
  BrelioMail.setRole(ATK_ROLE_LINK);
  // White text on the dark band: the focus indicator is drawn light there.
  BrelioHomepage.setFocusOnDark(true);
  BrelioMail.setFocusOnDark(true);
  BrelioHomepage.signal_pressed().connect([this] { BrelioHomepage_MouseDown(keyboardPress()); });
  BrelioMail.signal_pressed().connect([this] { BrelioMail_MouseDown(keyboardPress()); });
  LabelAppInfo.signal_pressed().connect([this] { LabelAppInfo_MouseDown(keyboardPress()); });
  VersionsText.signal_pressed().connect([this] { VersionsText_MouseDown(keyboardPress()); });
  nameImage(cvQR1, AccessibleText::langQrCode());
  nameImage(cvApp, AccessibleText::langMakerLogo());
  ui::closeOnEscape(*this);
}
