/*
 * Builds the about window on a fixed 600 by 300 design in an anchored layout, fills its texts from
 * the language strings and the application's state, and wires the links, the build-string toggle
 * and the QR code that grows under the pointer. A backdrop drawing area paints the logo and the
 * foot band beneath the controls, and the QR canvas paints a pixbuf that is encoded again at each
 * size. The constructor places and fills the controls, connects handlers, sets accessibility and
 * shows the children, and Event_Open fills the version and platform lines before the window itself
 * is shown.
 */
#include "ui/windows/AboutWindow.h"

#include <ctime>

#include "i18n/Language.h"
#include "i18n/MakerAddresses.h"
#include "platform/AddressOpener.h"
#include "platform/AppName.h"
#include "platform/PictureScaler.h"
#include "platform/QrCode.h"
#include "support/BuildStrings.h"
#include "support/Mails.h"
#include "ui/controls/SinglePress.h"
#include "ui/layout/Fonts.h"
#include "ui/layout/WorkArea.h"
#include "ui/look/Appearance.h"
#include "ui/look/CairoColour.h"
#include "ui/windowing/WindowLifetime.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/DescriptionWindow.h"

using ui::L;
using ui::T;

namespace ui {

// The band is the bottom 50 pixels at full width, with its rule on the band's top row. For a 600
// by 300 backdrop the fill is {0, 250, 600, 50} and the rule runs at y 250 from x 0 to 600. Dark
// appearance takes the darker pair of greys.
AboutBand aboutBand(int width, int height, bool dark) {
  constexpr int kBandHeight = 50;
  return {{0, height - kBandHeight, width, kBandHeight},
          height - kBandHeight,
          width,
          dark ? 0x2A2A2Au : 0x3E3E3Eu,
          dark ? 0x4C4C4Cu : 0x666666u};
}

// The year range is written even when both years are equal, so it then shows the same year twice.
std::string copyrightNotice(int currentYear) {
  return "© " + std::to_string(maker::kCopyrightFirstYear) + "-" + std::to_string(currentYear) +
         " " + maker::kCompanyName + " " + maker::kHandle;
}

// Encodes dark modules on light grey, then scales to the exact size. The unscaled code is released
// either way. Glib::wrap takes over the scaled picture's reference, and a failed encode or scale
// gives an empty pointer, which cvQR1_Paint skips.
Glib::RefPtr<Gdk::Pixbuf> qrCodePicture(const std::string& text, int width, int height) {
  GdkPixbuf* code = platform::makeQrCode(text, 0x000000, 0xE1E1E1);
  if (!code) return {};
  GdkPixbuf* scaled = platform::scalePicture(code, width, height, false);
  g_object_unref(code);
  return scaled ? Glib::wrap(scaled) : Glib::RefPtr<Gdk::Pixbuf>();
}

}  // namespace ui

namespace {
constexpr ui::Size kDesignWindow{600, 300};
// The bottom right corner is at (524 + 64, 180 + 64) = (588, 244). kQrLarge keeps it there: 64 +
// 172 = 236 on each side.
constexpr ui::Rect kQrSmall{524, 180, 64, 64};
// Grown towards the upper left: the bottom right corner stays at (588, 244).
constexpr ui::Rect kQrLarge{524 - 172, 180 - 172, 236, 236};

int currentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900, hence the addition.
  return local.tm_year + 1900;
}

void styleBandLabel(Gtk::Label& label, double xalign) {
  ui::setFont(label, 12);
  label.set_xalign(xalign);
  label.override_color(Gdk::RGBA("#FFFFFF"));
  // Kept inside its place on the band rather than running into its neighbour.
  label.set_ellipsize(Pango::ELLIPSIZE_END);
}
}  // namespace

AboutWindow::AboutWindow(ui::AppState& state) : state_(state), layout_(kDesignWindow) {
  ui::addToApplication(*this);
  // A floating tool window over the main window, with a close button only.
  set_type_hint(Gdk::WINDOW_TYPE_HINT_UTILITY);
  // Transient only when the main window already exists, because existing() never creates one.
  if (MainWindow* main = MainWindow::existing()) set_transient_for(*main);
  set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
  set_title(Language::langAbout());
  set_resizable(false);
  // With resizing off, the smallest size is the design size itself.
  layout_.setSmallestSize(kDesignWindow);
  ui::keepInsideWorkArea(*this, layout_);
  add(layout_);

  // Placed first and anchored on all four sides, so it spans the window beneath the controls
  // placed after it.
  layout_.place(backdrop_, {0, 0, 600, 300}, L | T | ui::R | ui::B);
  // Ends where the version line begins, so that the two never share pixels.
  layout_.place(ProgTitel, {260, 0, 328, 38}, L | T);
  ui::setFont(ProgTitel, 20, true);
  ProgTitel.set_xalign(0);

  layout_.place(BrelioHomepage, {12, 265, 130, 20}, L | T);
  BrelioHomepage.label().set_text(Language::langOrvikURL());
  BrelioHomepage.set_tooltip_text(Language::langOpenBrelioHomepage());
  styleBandLabel(BrelioHomepage.label(), 0);

  layout_.place(CopyrightText, {163, 265, 244, 20}, L | T);
  styleBandLabel(CopyrightText, 0.5);

  layout_.place(BrelioMail, {467, 265, 120, 20}, L | T);
  BrelioMail.label().set_text(Language::langOrvikEmail());
  BrelioMail.set_tooltip_text(Language::langMailTo());
  styleBandLabel(BrelioMail.label(), 1);

  // The box ends at y 168 (91 + 77), above the logo that starts at 175.
  layout_.place(LabelAppInfo, {260, 91, 328, 77}, L | T);
  LabelAppInfo.set_visible_window(true);  // opaque: the backdrop does not show through
  LabelAppInfo.label().set_text(Language::langAppInfoTextString());
  LabelAppInfo.label().set_line_wrap(true);
  LabelAppInfo.label().set_xalign(0);
  LabelAppInfo.label().set_yalign(0);
  // The description is longer in some languages and builds: a smaller font
  // keeps it in its place, clear of the logo below.
  ui::fitText(LabelAppInfo.label(), {328, 77});
  LabelAppInfo.set_tooltip_text(Language::langAppInfoHT());

  layout_.place(cvApp, {260, 175, 128, 71}, L | T);
  cvApp.set_can_focus(false);

  // These lines follow the title at y 38 and 59. Their texts come from Event_Open.
  layout_.place(VersionsText, {260, 38, 328, 20}, L | T);
  ui::setFont(VersionsText.label(), 12);
  VersionsText.label().set_xalign(0);
  layout_.place(PlatformLabel, {260, 59, 328, 20}, L | T);
  ui::setFont(PlatformLabel, 12);
  PlatformLabel.set_xalign(0);

  // Between the logo, which ends at x 388, and the QR code, which starts at 524: from x 396 to
  // 516.
  layout_.place(LicenseText, {396, 175, 120, 71}, L | T);
  LicenseText.set_text(Language::langLicense());
  LicenseText.set_line_wrap(true);
  LicenseText.set_xalign(0);
  LicenseText.set_yalign(0);
  ui::setFont(LicenseText, 10);
  ui::fitText(LicenseText, {120, 71});

  layout_.place(cvQR1, kQrSmall, L | T);
  cvQR1.set_can_focus(false);
  // A plain drawing area needs these masks to receive the crossings that grow and shrink the code.
  cvQR1.add_events(Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK);
  BrelioHomepage.showAsLink();
  BrelioMail.showAsLink();

  ProgTitel_Open();
  CopyrightText_Open();
  cvApp_Open();
  // Renders the first code from the small rectangle placed just above.
  cvQR1_Open();
  connectHandlers();
  makeAccessible();
  show_all_children();
  // Fills the version and platform lines before the window first shows.
  Event_Open();
  show();
}

void AboutWindow::connectHandlers() {
  // Event_Paint draws the logo and the band.
  backdrop_.signal_draw().connect(sigc::mem_fun(*this, &AboutWindow::Event_Paint));
  BrelioHomepage.signal_enter_notify_event().connect(
      sigc::mem_fun(*this, &AboutWindow::BrelioHomepage_MouseEnter));
  BrelioHomepage.signal_leave_notify_event().connect(
      sigc::mem_fun(*this, &AboutWindow::BrelioHomepage_MouseExit));
  ui::onPress(BrelioHomepage, sigc::mem_fun(*this, &AboutWindow::BrelioHomepage_MouseDown));
  BrelioMail.signal_enter_notify_event().connect(
      sigc::mem_fun(*this, &AboutWindow::BrelioMail_MouseEnter));
  BrelioMail.signal_leave_notify_event().connect(
      sigc::mem_fun(*this, &AboutWindow::BrelioMail_MouseExit));
  ui::onPress(BrelioMail, sigc::mem_fun(*this, &AboutWindow::BrelioMail_MouseDown));
  ui::onPress(LabelAppInfo, sigc::mem_fun(*this, &AboutWindow::LabelAppInfo_MouseDown));
  ui::onPress(VersionsText, sigc::mem_fun(*this, &AboutWindow::VersionsText_MouseDown));
  cvQR1.signal_enter_notify_event().connect(sigc::mem_fun(*this, &AboutWindow::cvQR1_MouseEnter));
  cvQR1.signal_leave_notify_event().connect(sigc::mem_fun(*this, &AboutWindow::cvQR1_MouseExit));
  cvQR1.signal_draw().connect(sigc::mem_fun(*this, &AboutWindow::cvQR1_Paint));
}

void AboutWindow::Event_Open() {
  // Builds the platform string and the short build string (argument 0) into the shared state, then
  // shows both.
  ModuleError::MakePlatformString(state_.programStrings);
  ModuleError::MakeBuildString(state_.programStrings, 0);
  VersionsText.label().set_text(state_.programStrings.BuildString);
  PlatformLabel.set_text(state_.programStrings.PlatformString);
}

void AboutWindow::on_hide() {
  // The base hide runs first. The window is then forgotten and deleted on idle, so the next
  // instance() builds a fresh one.
  Gtk::Window::on_hide();
  releaseInstance();
}

void AboutWindow::ProgTitel_Open() { ProgTitel.set_text(platform::applicationName()); }

void AboutWindow::CopyrightText_Open() { CopyrightText.set_text(ui::copyrightNotice(currentYear())); }

void AboutWindow::cvApp_Open() {
  // Chosen once, at opening: the white logo on dark appearance, the black one otherwise.
  cvApp.setPicture(ui::isDarkAppearance() ? "OrvikLogoV3White128" : "OrvikLogoV3Black128");
}

void AboutWindow::ToggleBuildString() {
  // The argument follows the flag as it stands before the call: false builds with 0 and leaves the
  // flag true, and true builds with 1 and leaves it false.
  ModuleError::MakeBuildString(state_.programStrings, ShowBuildInfo ? 1 : 0);
  VersionsText.label().set_text(state_.programStrings.BuildString);
  ShowBuildInfo = !ShowBuildInfo;
}

bool AboutWindow::linkPointer(ui::ClickableLabel& link, bool entering) {
  // The pointing hand comes with the link itself.
  link.label().override_color(
      Gdk::RGBA(entering ? ui::colourText(ui::kAboutLinkHover) : std::string("#FFFFFF")));
  return false;
}

bool AboutWindow::BrelioHomepage_MouseDown(GdkEventButton* event) {
  // Presses other than a single press do nothing, yet still count as handled. The same check
  // guards each press handler below.
  if (!ui::isSinglePress(event)) return true;
  platform::openAddress(maker::kSiteRoot);
  return true;
}

bool AboutWindow::BrelioMail_MouseDown(GdkEventButton* event) {
  if (!ui::isSinglePress(event)) return true;
  // Composes a support mail from the program strings.
  ModuleError::SendSupportRequest(state_.programStrings);
  return true;
}

bool AboutWindow::LabelAppInfo_MouseDown(GdkEventButton* event) {
  if (!ui::isSinglePress(event)) return true;
  // Creates the description window or brings the open one to the front.
  DescriptionWindow::instance();
  return true;
}

bool AboutWindow::VersionsText_MouseDown(GdkEventButton* event) {
  if (!ui::isSinglePress(event)) return true;
  ToggleBuildString();
  return true;
}

void AboutWindow::cvQR1_Render() {
  const ui::Rect size = layout_.placedRect(cvQR1);
  // The scale factor is at least 1. On a scale-2 display the 64 by 64 code is encoded at 128 by
  // 128.
  const int scale = std::max(1, get_scale_factor());
  // Encoded anew for every size: a stretched small code would blur.
  qrPicture_ =
      ui::qrCodePicture(Language::langProductPage(), size.width * scale, size.height * scale);
  cvQR1.queue_draw();
}

bool AboutWindow::cvQR1_MouseEnter(GdkEventCrossing*) {
  layout_.setDesignRect(cvQR1, kQrLarge);
  cvQR1_Render();
  return false;
}

bool AboutWindow::cvQR1_MouseExit(GdkEventCrossing*) {
  layout_.setDesignRect(cvQR1, kQrSmall);
  cvQR1_Render();
  return false;
}

bool AboutWindow::cvQR1_Paint(const Cairo::RefPtr<Cairo::Context>& cr) {
  // No picture: nothing drawn, and false lets the default drawing run.
  if (!qrPicture_) return false;
  const int scale = std::max(1, get_scale_factor());
  // The surface carries the window's scale, so a 128-pixel pixbuf at scale 2 covers 64 logical
  // pixels.
  auto surface = Gdk::Cairo::create_surface_from_pixbuf(qrPicture_, scale, get_window());
  cr->set_source(surface, 0, 0);
  // Nearest filtering keeps the module edges sharp instead of blending them.
  cairo_pattern_set_filter(cr->get_source()->cobj(), CAIRO_FILTER_NEAREST);
  cr->paint();
  return true;
}

bool AboutWindow::Event_Paint(const Cairo::RefPtr<Cairo::Context>& cr) {
  if (auto logo = ui::pictureSurface("aboutLogo256", *this)) {
    cr->set_source(logo, 0, 0);
    cr->paint();
  }
  const int width = backdrop_.get_allocated_width();
  // The band follows the backdrop's actual allocation, not the design size.
  const int height = backdrop_.get_allocated_height();
  const ui::AboutBand band = ui::aboutBand(width, height, ui::isDarkAppearance());
  ui::setSourceColour(cr, band.fillColour);
  cr->rectangle(band.fill.x, band.fill.y, band.fill.width, band.fill.height);
  cr->fill();
  ui::setSourceColour(cr, band.lineColour);
  cr->set_line_width(1);
  // The half-pixel offset centres the one-pixel rule on a pixel row instead of spreading it over
  // two.
  cr->move_to(0, band.lineY + 0.5);
  cr->line_to(band.lineRight, band.lineY + 0.5);
  cr->stroke();
  // Returning false lets the backdrop's further drawing run.
  return false;
}
