#include "ui/look/Appearance.h"

namespace ui {

Appearance& Appearance::instance() {
  static Appearance* appearance = new Appearance();  // for the whole run
  return *appearance;
}

Appearance::Appearance() {
  if (auto settings = Gtk::Settings::get_default()) {
    userDarkVariant_ = settings->property_gtk_application_prefer_dark_theme().get_value();
    settings->property_gtk_theme_name().signal_changed().connect(
        sigc::mem_fun(*this, &Appearance::reconsider));
    settings->property_gtk_application_prefer_dark_theme().signal_changed().connect([this] {
      if (askingForVariant_) return;
      // Set by someone else: the user's own choice for when the desktop
      // states no preference.
      userDarkVariant_ =
          Gtk::Settings::get_default()->property_gtk_application_prefer_dark_theme().get_value();
      reconsider();
    });
  }
  followPortalOn(nullptr);
}

void Appearance::followPortalOn(GDBusConnection* bus) {
  portal_.reset();
  portal_ = std::make_unique<platform::ColorSchemeWatch>(
      bus, [this](platform::ColorScheme) { reconsider(); });
  reconsider();
}

void Appearance::reconsider() {
  const auto scheme = portal_ ? portal_->scheme() : platform::ColorScheme::NoPreference;
  const bool darkVariant = platform::wantsDarkVariant(scheme, userDarkVariant_);
  std::string theme;
  if (auto settings = Gtk::Settings::get_default()) {
    // GTK draws its windows dark only when asked; the program's items follow
    // what GTK draws, so that both are dark or light together.
    auto variant = settings->property_gtk_application_prefer_dark_theme();
    if (variant.get_value() != darkVariant) {
      askingForVariant_ = true;
      variant.set_value(darkVariant);
      askingForVariant_ = false;
    }
    theme = settings->property_gtk_theme_name().get_value();
  }
  const char* forcedTheme = g_getenv("GTK_THEME");  // as GTK itself reads it
  const bool dark = platform::drawsDark(forcedTheme ? forcedTheme : "", theme, darkVariant);
  if (dark == dark_) return;
  dark_ = dark;
  changed_.emit();
}


}  // namespace ui
