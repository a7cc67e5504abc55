#include "ui/windows/PreferencesWindow.h"

#include "i18n/Language.h"
#include "i18n/MakerAddresses.h"
#include "ui/controls/AccessKeyLabels.h"
#include "ui/controls/FieldHistory.h"
#include "ui/layout/Fonts.h"
#include "ui/layout/WorkArea.h"
#include "ui/settings/ReadWritePrefs.h"
#include "ui/windowing/WindowLifetime.h"
#include "ui/windows/MainWindow.h"

using ui::L;
using ui::T;

PreferencesWindow::PreferencesWindow(ui::AppState& state) : state_(state), layout_({467, 122}) {
  ui::addToApplication(*this);
  const ui::Size size = ui::scaledWindowSize({467, 122});
  set_default_size(size.width, size.height);
  set_resizable(true);
  layout_.setSmallestSize({467, 122});
  ui::keepInsideWorkArea(*this, layout_);
  add(layout_);

  lbServiceHome.set_text(Language::langServiceHomepage());
  lbServiceHome.set_xalign(0);
  ui::setFont(lbServiceHome, 11);
  layout_.place(lbServiceHome, {20, 14, 427, 20}, L | T);
  tfURL.set_width_chars(1);
  layout_.place(tfURL, {20, 34, 427, 22}, L | T);
  closeButton.set_label(Language::langClose());
  layout_.place(closeButton, {168, 82, 132, 20}, L | T);

  // The controls' opening adjustments: taller field and button.
  tfURL.set_text(state_.disclaimerLink);
  layout_.setDesignRect(tfURL, {20, 34, 427, 35});
  layout_.setDesignRect(closeButton, {168, 77, 132, 35});

  tfURL.signal_changed().connect(sigc::mem_fun(*this, &PreferencesWindow::tfURL_TextChange));
  // Undo from the stored address on; an undo saves as typing does.
  ui::keepEditHistory(tfURL);
  closeButton.signal_clicked().connect(sigc::mem_fun(*this, &PreferencesWindow::closeButton_Action));
  // The label names the address field and focuses it by its access key;
  // Escape closes the window.
  ui::tieWithAccessKeys({}, {{lbServiceHome, tfURL}, ui::captionOf(closeButton)});
  ui::closeOnEscape(*this);
  // Over the main window it is opened from, in its middle.
  if (MainWindow* main = MainWindow::existing()) {
    set_transient_for(*main);
    set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
  }
  show_all_children();
  Event_Open();
  show();
}

void PreferencesWindow::Event_Open() {
  set_title(Language::langSettings() + " • " + maker::kSiteName);
}

void PreferencesWindow::tfURL_TextChange() {
  state_.disclaimerLink = tfURL.get_text();
  ui::writePrefs(state_);
}

void PreferencesWindow::on_hide() {
  // Every change was saved as it was typed; closing saves nothing more.
  Gtk::Window::on_hide();
  releaseInstance();
}
