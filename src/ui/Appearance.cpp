/*
 * Works out whether the program should look dark, from the GTK theme name, the application's
 * dark-theme preference and the portal's colour scheme. Any change to these calls reconsider(),
 * which tells listeners through changed_ only when the result flips.
 */
#include "ui/Appearance.h"

namespace ui {

Appearance& Appearance::instance() {
  // The object is never deleted, so the signal handlers bound to it stay valid while GTK runs.
  static Appearance* appearance = new Appearance();  // for the whole run
  return *appearance;
}

Appearance::Appearance() {
  if (auto settings = Gtk::Settings::get_default()) {
    settings->property_gtk_theme_name().signal_changed().connect(
        sigc::mem_fun(*this, &Appearance::reconsider));
    settings->property_gtk_application_prefer_dark_theme().signal_changed().connect(
        sigc::mem_fun(*this, &Appearance::reconsider));
  }
  // Makes the first portal watch and computes the first value, even if no setting ever changes.
  followPortalOn(nullptr);
}

void Appearance::followPortalOn(GDBusConnection* bus) {
  // The old watch is destroyed before the new one is built, so two watches never run at once.
  portal_.reset();
  portal_ = std::make_unique<platform::ColorSchemeWatch>(
      bus, [this](platform::ColorScheme) { reconsider(); });
  reconsider();
}

void Appearance::reconsider() {
  std::string theme;
  bool preferDark = false;
  if (auto settings = Gtk::Settings::get_default()) {
    theme = settings->property_gtk_theme_name().get_value();
    preferDark = settings->property_gtk_application_prefer_dark_theme().get_value();
  }
  // Without a watch, the portal counts as giving no preference.
  const auto scheme = portal_ ? portal_->scheme() : platform::ColorScheme::NoPreference;
  const bool dark = platform::isDarkAppearance(scheme, theme, preferDark);
  // An unchanged result emits nothing, so repeated setting changes do not redraw.
  if (dark == dark_) return;
  dark_ = dark;
  changed_.emit();
}

// Picks one of two border colours by the current appearance.
std::uint32_t cgBorder() { return isDarkAppearance() ? 0xFEFFFF : 0x000000; }

}  // namespace ui
