#include "ui/layout/AnchoredLayout.h"

#include <algorithm>

#include "ui/layout/AnchoredFit.h"
#include "ui/layout/TextScale.h"
#include "ui/layout/WorkArea.h"

namespace ui {

namespace {

// The label that shows a control's text: the control itself, or the one
// inside a button or an event box.
Gtk::Label* textLabelOf(Gtk::Widget& widget) {
  if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) return label;
  if (auto* bin = dynamic_cast<Gtk::Bin*>(&widget))
    return dynamic_cast<Gtk::Label*>(bin->get_child());
  return nullptr;
}

// A wrapping text view asks for the width of its widest line, which is about
// the width it was last given: taking that request would keep a widened view
// wide for good. Its design rectangle decides its width.
bool isWrappingTextView(Gtk::Widget& widget) {
  Gtk::Widget* view = &widget;
  if (auto* scroll = dynamic_cast<Gtk::ScrolledWindow*>(&widget)) view = scroll->get_child();
  auto* text = dynamic_cast<Gtk::TextView*>(view);
  return text && text->get_wrap_mode() != Gtk::WRAP_NONE;
}

}  // namespace

AnchoredLayout::AnchoredLayout(Size designWindow)
    : designWindow_(designWindow), scale_(textScale()) {
  set_has_window(false);
}

void AnchoredLayout::place(Gtk::Widget& child, Rect design, unsigned anchors) {
  children_.push_back({&child, design, anchors, std::nullopt, false, {}});
  const Rect r = scaleRect(design, scale_);
  put(child, r.x, r.y);
}

void AnchoredLayout::place(Gtk::Widget& child, Rect design, Rect onLinux, unsigned anchors) {
  place(child, design, anchors);
  children_.back().onLinux = onLinux;
}

void AnchoredLayout::useLinuxRect(const Gtk::Widget& child) {
  if (const Child* c = find(child); c && c->onLinux) setDesignRect(child, *c->onLinux);
}

void AnchoredLayout::useLinuxRects() {
  for (auto& c : children_)
    if (c.onLinux) c.design = *c.onLinux;
  queue_resize();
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
  queue_resize();
}

void AnchoredLayout::setSmallestStretchedHeight(const Gtk::Widget& child, int designHeight) {
  for (auto& c : children_)
    if (c.widget == &child) c.smallestStretched = designHeight;
  queue_resize();
}

void AnchoredLayout::setSmallestSize(Size design, Size reserved) {
  smallest_ = {design, reserved};
  refitSmallestSize();
}

void AnchoredLayout::refitSmallestSize() {
  if (!smallest_) return;
  const auto [design, reserved] = *smallest_;
  Size smallest{scaleLength(design.width, scale_) + reserved.width,
                scaleLength(design.height, scale_) + reserved.height};
  smallest = fitWorkArea(smallest);
  const int width = smallest.width - reserved.width, height = smallest.height - reserved.height;
  int oldWidth = 0, oldHeight = 0;
  get_size_request(oldWidth, oldHeight);
  if (width != oldWidth || height != oldHeight) set_size_request(width, height);
}

Size AnchoredLayout::scaledDesignWindow() const {
  return {scaleLength(designWindow_.width, scale_), scaleLength(designWindow_.height, scale_)};
}

const Gtk::Widget& AnchoredLayout::visibleArea() const {
  if (auto* viewport = dynamic_cast<const Gtk::Viewport*>(get_parent()))
    if (const Gtk::Widget* scroller = viewport->get_parent()) return *scroller;
  return *this;
}

int AnchoredLayout::scrolledOutHeight() const {
  const Gtk::Widget& area = visibleArea();
  if (&area == this) return 0;
  return std::max(0, get_allocated_height() - area.get_allocated_height());
}

const AnchoredLayout* AnchoredLayout::enclosingPage() const {
  if (!windowLayout_) return nullptr;
  for (const Gtk::Widget* up = get_parent(); up; up = up->get_parent())
    if (auto* layout = dynamic_cast<const AnchoredLayout*>(up))
      return layout == windowLayout_ ? nullptr : layout;
  return nullptr;
}

// A scrolled page lays itself out for a window as much taller as the page
// is taller than what shows of it; a group inside it, for the page's window.
Size AnchoredLayout::windowSize() const {
  if (const AnchoredLayout* page = enclosingPage()) return page->windowSize();
  if (windowLayout_) {
    Size window = windowLayout_->windowSize();
    window.height += scrolledOutHeight();
    return window;
  }
  const auto a = get_allocation();
  if (a.get_width() <= 1 && a.get_height() <= 1) return scaledDesignWindow();
  return {a.get_width(), a.get_height()};
}

void AnchoredLayout::windowOffset(int& x, int& y) const {
  x = y = 0;
  if (!windowLayout_) return;
  // A group inside a page stands where it is on the page, and the page where
  // it is unscrolled in the window: scrolling moves neither.
  if (const AnchoredLayout* page = enclosingPage()) {
    auto& self = const_cast<AnchoredLayout&>(*this);
    int pageX = 0, pageY = 0;
    if (!self.translate_coordinates(const_cast<AnchoredLayout&>(*page), 0, 0, x, y)) x = y = 0;
    page->windowOffset(pageX, pageY);
    x += pageX;
    y += pageY;
    return;
  }
  auto& area = const_cast<Gtk::Widget&>(visibleArea());
  if (!area.translate_coordinates(*windowLayout_, 0, 0, x, y)) x = y = 0;
}

int AnchoredLayout::smallestWindowHeight() const {
  const int designHeight = scaledDesignWindow().height;
  int smallest = 0;
  std::vector<Rect> keptAtTop, keptAtBottom;
  for (const auto& c : children_) {
    const Rect r = scaleRect(c.design, scale_);
    const bool top = c.anchors & T, bottom = c.anchors & B;
    if (top && bottom) {
      // At the width it has in the smallest window: a wrapping text (the
      // preview's notice) needs more lines there than at a guessed width.
      int minimum = 0, natural = 0;
      c.widget->get_preferred_height_for_width(std::max(r.width, 1), minimum, natural);
      const int lowest = std::max(minimum, scaleLength(c.smallestStretched, scale_));
      smallest = std::max(smallest, designHeight - r.height + lowest);
    } else {
      (bottom ? keptAtBottom : keptAtTop).push_back(r);
    }
  }
  // A control kept at the bottom moves up with the window's lower edge, but
  // never onto one kept at the top above it.
  for (const Rect& b : keptAtBottom)
    for (const Rect& t : keptAtTop)
      if (t.y < b.y && t.x < b.right() && b.x < t.right())
        smallest = std::max(smallest, designHeight - (b.y - t.bottom()));
  return smallest;
}

void AnchoredLayout::measurePlaceInWindow(int offsetY) {
  const int outside = windowLayout_->get_allocated_height() - visibleArea().get_allocated_height();
  if (offsetY == measuredTop_ && outside == measuredOutside_) return;
  measuredTop_ = offsetY;
  measuredOutside_ = outside;
  queue_resize();  // measured anew within this frame
}

Rect AnchoredLayout::placedRect(const Gtk::Widget& child) const {
  const Child* c = find(child);
  if (!c) return {};
  return anchoredRect(scaleRect(c->design, scale_), c->anchors, scaledDesignWindow(), windowSize());
}

// GTK wants every child measured before it is placed; a control is given at
// least the width its text needs, or, once its text had to be shortened, as
// much of its whole width as fits.
int AnchoredLayout::neededWidth(Child& child) const {
  int minimum = 0, natural = 0;
  child.widget->get_preferred_width(minimum, natural);
  if (isWrappingTextView(*child.widget)) return 0;
  return child.shortened ? natural : minimum;
}

void AnchoredLayout::shortenIfCut(Child& child, int width, int neededWidth) {
  if (width >= neededWidth || child.shortened) return;
  Gtk::Label* label = textLabelOf(*child.widget);
  if (!label || label->get_line_wrap()) return;
  child.shortened = true;
  label->set_ellipsize(Pango::ELLIPSIZE_END);
}

// A control whose text is cut shows the whole text as its tooltip, unless it
// has a tooltip of its own.
void AnchoredLayout::showWholeTextWhenCut(Child& child) {
  Gtk::Label* label = textLabelOf(*child.widget);
  if (!label || label->get_ellipsize() == Pango::ELLIPSIZE_NONE) return;
  const bool cut = pango_layout_is_ellipsized(label->get_layout()->gobj());
  const std::string tooltip = child.widget->get_tooltip_text();
  const bool free = tooltip.empty() || tooltip == child.ownTooltip;
  if (cut && free) {
    child.ownTooltip = label->get_text();
    if (tooltip != child.ownTooltip) child.widget->set_tooltip_text(child.ownTooltip);
  } else if (!cut && !child.ownTooltip.empty() && tooltip == child.ownTooltip) {
    child.widget->set_has_tooltip(false);
    child.ownTooltip.clear();
  }
}

void AnchoredLayout::on_size_allocate(Gtk::Allocation& allocation) {
  set_allocation(allocation);
  int offsetX = 0, offsetY = 0;
  windowOffset(offsetX, offsetY);
  if (windowLayout_) measurePlaceInWindow(offsetY);
  const Size window =
      windowLayout_ ? windowSize() : Size{allocation.get_width(), allocation.get_height()};
  const Size designWindow = scaledDesignWindow();

  std::vector<Child*> shown;
  std::vector<FitItem> items;
  for (auto& c : children_) {
    if (!c.widget->get_visible()) continue;
    shown.push_back(&c);
    const Rect placed = anchoredRect(scaleRect(c.design, scale_), c.anchors, designWindow, window);
    items.push_back({placed, c.anchors, neededWidth(c), {}});
  }
  // Window coordinates: this layout's own area is the container.
  const Rect container{offsetX, offsetY, allocation.get_width(), allocation.get_height()};
  fitItems(items, container, [&](std::size_t i, int width) {
    int minimum = 0, natural = 0;
    shown[i]->widget->get_preferred_height_for_width(std::max(width, 1), minimum, natural);
    return minimum;
  });
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Rect& r = items[i].result;
    shortenIfCut(*shown[i], r.width, items[i].neededWidth);
    Gtk::Allocation a(allocation.get_x() + r.x - offsetX, allocation.get_y() + r.y - offsetY,
                      r.width, r.height);
    shown[i]->widget->size_allocate(a);
    showWholeTextWhenCut(*shown[i]);
  }
}

void AnchoredLayout::get_preferred_width_vfunc(int& minimum, int& natural) const {
  minimum = 1;
  natural = windowLayout_ ? 1 : scaledDesignWindow().width;
}

void AnchoredLayout::on_map() {
  Gtk::Fixed::on_map();
  // Laid out before it could be placed in its window (a tab page not yet
  // shown): its place is measured anew now that it can be.
  if (windowLayout_) queue_resize();
}

void AnchoredLayout::get_preferred_height_vfunc(int& minimum, int& natural) const {
  if (enclosingPage()) {
    minimum = natural = 1;  // a group is as high as its frame's rectangle on the page
    return;
  }
  if (!windowLayout_) {
    minimum = 1;  // the window's smallest size is set (setSmallestSize)
    natural = scaledDesignWindow().height;
    return;
  }
  // In page coordinates: the window's height less what lies outside the
  // page, and the lowest control kept at the top below the page's top.
  minimum = smallestWindowHeight() - measuredOutside_;
  for (const auto& c : children_)
    if (!(c.anchors & B))
      minimum = std::max(minimum, scaleRect(c.design, scale_).bottom() - measuredTop_);
  minimum = std::max(minimum, 1);
  natural = minimum;
}

void AnchoredLayout::on_remove(Gtk::Widget* child) {
  std::erase_if(children_, [child](const Child& c) { return c.widget == child; });
  Gtk::Fixed::on_remove(child);
}

}  // namespace ui
