// The program's pictures, bundled as resources and loaded once.
#pragma once

#include <gtkmm.h>

#include <string>

#include "ui/controls/KeyboardControl.h"

namespace ui {

// The picture "<name>.png", or "<name>@2x.png" for scale 2 and above;
// loaded on first use and cached. Empty when there is no such picture.
Glib::RefPtr<Gdk::Pixbuf> picture(const std::string& name, int scale = 1);

// A cairo surface of the picture at the widget's scale, so that it draws
// sharply on a double-resolution screen at its nominal size.
Cairo::RefPtr<Cairo::Surface> pictureSurface(const std::string& name, Gtk::Widget& widget);

// A canvas that shows one picture at its top left corner.
class PictureCanvas : public Gtk::DrawingArea {
 public:
  explicit PictureCanvas(std::string name = {}) : name_(std::move(name)) {}
  void setPicture(const std::string& name);
  const std::string& pictureName() const { return name_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  std::string name_;
};

// A picture that acts as a push button: the keyboard presses it with Space
// or Return; its tooltip names it for screen readers.
class PictureButton : public KeyboardControl<PictureCanvas> {
 public:
  explicit PictureButton(const std::string& name);
};

}  // namespace ui
