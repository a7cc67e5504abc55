// The Large Text setting as the desktop makes it: GTK's Xft DPI, put back
// at the end of the scope.
#pragma once

#include <gtk/gtk.h>

namespace testing_env {

class ScopedTextScale {
 public:
  explicit ScopedTextScale(double factor) : settings_(gtk_settings_get_default()) {
    g_object_get(settings_, "gtk-xft-dpi", &saved_, nullptr);
    g_object_set(settings_, "gtk-xft-dpi", static_cast<int>(96 * 1024 * factor), nullptr);
  }
  ~ScopedTextScale() { g_object_set(settings_, "gtk-xft-dpi", saved_, nullptr); }
  ScopedTextScale(const ScopedTextScale&) = delete;
  ScopedTextScale& operator=(const ScopedTextScale&) = delete;

 private:
  GtkSettings* settings_;
  int saved_ = -1;
};

}  // namespace testing_env
