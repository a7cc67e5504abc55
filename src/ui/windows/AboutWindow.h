// The about window: name, version and platform, the description, the
// maker's logo, a QR code for the product page, and a band at the foot with
// the homepage, the copyright notice and the support mail.
#pragma once

#include <gtkmm.h>

#include <cstdint>
#include <string>

#include "ui/controls/ClickableLabel.h"
#include "ui/controls/Pictures.h"
#include "ui/layout/AnchoredLayout.h"
#include "ui/settings/AppState.h"
#include "ui/windowing/WindowLifetime.h"

namespace ui {

// What the window's paint event draws: a band along the foot with a rule on
// its upper edge.
struct AboutBand {
  Rect fill;
  int lineY;
  int lineRight;
  std::uint32_t fillColour;
  std::uint32_t lineColour;
};
AboutBand aboutBand(int width, int height, bool dark);
// The band's links under the pointer: a light blue that keeps 4.5:1 on the
// band in either appearance (#2CAAE7 reached 4.1:1 on the light one).
inline constexpr std::uint32_t kAboutLinkHover = 0x4DB8EC;

// "© <first year>-<year> <maker> <handle>".
std::string copyrightNotice(int currentYear);

// The QR code of the text, drawn for exactly width by height pixels without
// smoothing. Empty when the text cannot be encoded.
Glib::RefPtr<Gdk::Pixbuf> qrCodePicture(const std::string& text, int width, int height);

}  // namespace ui

class AboutWindow : public Gtk::Window, public ui::SingleInstance<AboutWindow> {
 public:
  // Shows the long build string after the short one and back.
  void ToggleBuildString();

  bool ShowBuildInfo = false;

  // Controls, in creation order.
  Gtk::Label ProgTitel;
  ui::ClickableLabel BrelioHomepage;
  Gtk::Label CopyrightText;
  ui::ClickableLabel BrelioMail;
  ui::ClickableLabel LabelAppInfo;
  ui::PictureCanvas cvApp;
  ui::ClickableLabel VersionsText;
  Gtk::Label PlatformLabel;
  Gtk::Label LicenseText;  // the licence, between the logo and the QR code
  Gtk::DrawingArea cvQR1;

  // The QR code as drawn now.
  Glib::RefPtr<Gdk::Pixbuf> qrPicture() const { return qrPicture_; }
  // Where a control stands now.
  ui::Rect rectOf(const Gtk::Widget& control) const { return layout_.designRect(control); }

  // Handlers.
  void ProgTitel_Open();
  void CopyrightText_Open();
  void cvApp_Open();
  void cvQR1_Open() { cvQR1_Render(); }
  bool BrelioHomepage_MouseEnter(GdkEventCrossing*) { return linkPointer(BrelioHomepage, true); }
  bool BrelioHomepage_MouseExit(GdkEventCrossing*) { return linkPointer(BrelioHomepage, false); }
  bool BrelioHomepage_MouseDown(GdkEventButton*);
  bool BrelioMail_MouseEnter(GdkEventCrossing*) { return linkPointer(BrelioMail, true); }
  bool BrelioMail_MouseExit(GdkEventCrossing*) { return linkPointer(BrelioMail, false); }
  bool BrelioMail_MouseDown(GdkEventButton*);
  bool LabelAppInfo_MouseDown(GdkEventButton*);
  bool VersionsText_MouseDown(GdkEventButton*);
  bool cvQR1_MouseEnter(GdkEventCrossing*);
  bool cvQR1_MouseExit(GdkEventCrossing*);
  bool cvQR1_Paint(const Cairo::RefPtr<Cairo::Context>& cr);
  bool Event_Paint(const Cairo::RefPtr<Cairo::Context>& cr);

 protected:
  void on_hide() override;

 private:
  friend class ui::SingleInstance<AboutWindow>;
  explicit AboutWindow(ui::AppState& state);
  ui::AppState& state_;  // the application's: the strings the window shows
  void Event_Open();
  void connectHandlers();
  void makeAccessible();
  void cvQR1_Render();
  bool linkPointer(ui::ClickableLabel& link, bool entering);

  ui::AnchoredLayout layout_;
  Gtk::DrawingArea backdrop_;  // background picture and the band, below every control
  Glib::RefPtr<Gdk::Pixbuf> qrPicture_;
};

namespace ui {
// True while the about window is open.
inline bool aboutWindowIsOpen() { return AboutWindow::existing() != nullptr; }
}  // namespace ui
