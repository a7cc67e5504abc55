// A container that places its children by design rectangles in window
// coordinates and keeps them at their anchored edges when the window resizes.
#pragma once

#include <gtkmm.h>

#include <vector>

#include "ui/AnchoredGeometry.h"

namespace ui {

class AnchoredLayout : public Gtk::Fixed {
 public:
  // designWindow: the window size the rectangles were designed for.
  explicit AnchoredLayout(Size designWindow);

  // Controls inside a tab page give window coordinates too: the page's
  // layout measures the window through the top layout and translates.
  void setWindowLayout(AnchoredLayout* windowLayout) { windowLayout_ = windowLayout; }

  // Adds a child above the ones added before it.
  void place(Gtk::Widget& child, Rect design, unsigned anchors);

  bool holds(const Gtk::Widget& child) const;
  // The child's rectangle at the design window size; changing it moves the
  // control at once.
  Rect designRect(const Gtk::Widget& child) const;
  void setDesignRect(const Gtk::Widget& child, Rect design);
  // Where the child stands now, in window coordinates.
  Rect placedRect(const Gtk::Widget& child) const;

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_vfunc(int& minimum, int& natural) const override;
  void on_remove(Gtk::Widget* child) override;

 private:
  struct Child {
    Gtk::Widget* widget;
    Rect design;
    unsigned anchors;
  };
  const Child* find(const Gtk::Widget& child) const;
  Size windowSize() const;
  // This layout's top left corner in window coordinates.
  void windowOffset(int& x, int& y) const;

  Size designWindow_;
  AnchoredLayout* windowLayout_ = nullptr;
  std::vector<Child> children_;
};

}  // namespace ui
