/*
 * Places the children of a Gtk::Fixed by a design rectangle and an edge-anchor set each. place
 * records a child and puts it at its design position. Each size allocation recomputes every
 * visible child's rectangle with anchoredRect against the current window size. When windowLayout_
 * is set, it supplies the window size, and children are shifted by this widget's offset inside it.
 */
#include "ui/AnchoredLayout.h"

#include <algorithm>

namespace ui {

AnchoredLayout::AnchoredLayout(Size designWindow) : designWindow_(designWindow) {
  // Without its own GdkWindow, allocations are in the parent's coordinates, which is why
  // on_size_allocate adds allocation.get_x() and get_y().
  set_has_window(false);
}

void AnchoredLayout::place(Gtk::Widget& child, Rect design, unsigned anchors) {
  // Placing the same widget twice adds a second entry; find and placedRect then use the first.
  children_.push_back({&child, design, anchors});
  put(child, design.x, design.y);
}

const AnchoredLayout::Child* AnchoredLayout::find(const Gtk::Widget& child) const {
  for (const auto& c : children_)
    if (c.widget == &child) return &c;
  return nullptr;
}

bool AnchoredLayout::holds(const Gtk::Widget& child) const { return find(child) != nullptr; }

Rect AnchoredLayout::designRect(const Gtk::Widget& child) const {
  const Child* c = find(child);
  return c ? c->design : Rect{};
}

void AnchoredLayout::setDesignRect(const Gtk::Widget& child, Rect design) {
  for (auto& c : children_)
    if (c.widget == &child) c.design = design;
  // The new design takes effect on the next allocation, which this requests.
  queue_resize();
}

Size AnchoredLayout::windowSize() const {
  if (windowLayout_) return windowLayout_->windowSize();
  const auto a = get_allocation();
  // An allocation of at most 1×1 pixels, as before the first real one, counts as none, and the
  // design size stands in.
  if (a.get_width() <= 1 && a.get_height() <= 1) return designWindow_;
  return {a.get_width(), a.get_height()};
}

void AnchoredLayout::windowOffset(int& x, int& y) const {
  x = y = 0;
  if (!windowLayout_) return;
  // translate_coordinates is not const in gtkmm, though it changes nothing here.
  auto* self = const_cast<AnchoredLayout*>(this);
  // If the two widgets cannot be related, the offset falls back to 0,0 rather than keeping partial
  // values.
  if (!self->translate_coordinates(*windowLayout_, 0, 0, x, y)) x = y = 0;
}

Rect AnchoredLayout::placedRect(const Gtk::Widget& child) const {
  const Child* c = find(child);
  if (!c) return {};
  return anchoredRect(c->design, c->anchors, designWindow_, windowSize());
}

void AnchoredLayout::on_size_allocate(Gtk::Allocation& allocation) {
  set_allocation(allocation);
  int offsetX = 0, offsetY = 0;
  windowOffset(offsetX, offsetY);
  const Size window = windowLayout_ ? windowLayout_->windowSize()
                                    : Size{allocation.get_width(), allocation.get_height()};
  for (const auto& c : children_) {
    if (!c.widget->get_visible()) continue;
    // Example: with a 400×300 design window now 500×300, a control anchored L|R with width 100
    // gets width 200; one anchored only R moves 100 to the right.
    const Rect r = anchoredRect(c.design, c.anchors, designWindow_, window);
    // GTK wants every child measured before it is placed; a control is never
    // squeezed below the size its text needs.
    Gtk::Requisition minimum, natural;
    c.widget->get_preferred_size(minimum, natural);
    // Rectangles are relative to windowLayout_'s origin, so this widget's own offset is
    // subtracted: with an offset of 20 and r.x 30, the child lands 10 pixels into this widget.
    Gtk::Allocation a(allocation.get_x() + r.x - offsetX, allocation.get_y() + r.y - offsetY,
                      std::max(r.width, minimum.width), std::max(r.height, minimum.height));
    c.widget->size_allocate(a);
  }
}

void AnchoredLayout::get_preferred_width_vfunc(int& minimum, int& natural) const {
  minimum = 1;
  // With windowLayout_ set, this widget asks for almost nothing and so never pushes the window
  // larger; alone, it asks for its design size.
  natural = windowLayout_ ? 1 : designWindow_.width;
}

void AnchoredLayout::get_preferred_height_vfunc(int& minimum, int& natural) const {
  minimum = 1;
  natural = windowLayout_ ? 1 : designWindow_.height;
}

void AnchoredLayout::on_remove(Gtk::Widget* child) {
  // The record goes first, so a later allocation never touches a widget that the container no
  // longer holds.
  std::erase_if(children_, [child](const Child& c) { return c.widget == child; });
  Gtk::Fixed::on_remove(child);
}

}  // namespace ui

