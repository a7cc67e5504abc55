// The about window for keyboard and screen reader users: the homepage, the
// mail address, the description and the version are controls Tab reaches
// and Space or Return presses; the pictures have names; Escape closes.
#include <atk/atk.h>

#include "i18n/AccessibleText.h"
#include "ui/controls/AccessKeyLabels.h"
#include "ui/windows/AboutWindow.h"

namespace {

void nameImage(Gtk::Widget& picture, const std::string& name) {
  auto accessible = picture.get_accessible();
  atk_object_set_role(accessible->gobj(), ATK_ROLE_IMAGE);
  accessible->set_name(name);
}

}  // namespace

void AboutWindow::makeAccessible() {
  // White text on the dark band: the focus indicator is drawn light there.
  BrelioHomepage.setFocusOnDark(true);
  BrelioMail.setFocusOnDark(true);
  nameImage(cvQR1, AccessibleText::langQrCode());
  nameImage(cvApp, AccessibleText::langMakerLogo());
  // The description is a button: a short name, the paragraph as its description.
  LabelAppInfo.setAccessibleName(AccessibleText::langProgramDescription());
  LabelAppInfo.setAccessibleDescription(LabelAppInfo.label().get_text());
  ui::closeOnEscape(*this);
}
