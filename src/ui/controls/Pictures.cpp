/*
 * Loads bundled PNG resources once into a cache keyed by file name and wraps them as cairo
 * surfaces at a widget's scale; PictureCanvas paints its named picture at its origin on every
 * draw.
 */
#include "ui/controls/Pictures.h"

#include <map>

namespace ui {
namespace {
constexpr const char* kResourcePrefix = "/example/orvik/Kalvento/pictures/";
}

Glib::RefPtr<Gdk::Pixbuf> picture(const std::string& name, int scale) {
  static std::map<std::string, Glib::RefPtr<Gdk::Pixbuf>> cache;
  const std::string file = name + (scale >= 2 ? "@2x.png" : ".png");
  // The empty entry is inserted before loading, so a failed load stays cached as empty and is
  // never retried; a scale of 3 also picks "@2x.png".
  auto [it, inserted] = cache.try_emplace(file);
  if (inserted) {
    try {
      it->second = Gdk::Pixbuf::create_from_resource(kResourcePrefix + file);
    } catch (const Glib::Error&) {
      // A missing picture draws nothing; it is not worth stopping the program.
    }
  }
  return it->second;
}

Cairo::RefPtr<Cairo::Surface> pictureSurface(const std::string& name, Gtk::Widget& widget) {
  const int scale = widget.get_scale_factor();
  auto pixbuf = picture(name, scale);
  if (!pixbuf) return {};
  // The surface scale is 2 for any factor of 2 or more, matching the @2x file chosen above.
  return Gdk::Cairo::create_surface_from_pixbuf(pixbuf, scale >= 2 ? 2 : 1, widget.get_window());
}

void PictureCanvas::setPicture(const std::string& name) {
  name_ = name;
  queue_draw();
}

bool PictureCanvas::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  if (auto surface = pictureSurface(name_, *this)) {
    cr->set_source(surface, 0, 0);
    cr->paint();
  }
  return false;
}

PictureButton::PictureButton(const std::string& name) : Glib::ObjectBase("KalventoPictureButton") {
  setPicture(name);
  setRole(ATK_ROLE_PUSH_BUTTON);
}

}  // namespace ui
