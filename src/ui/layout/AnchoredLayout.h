// A container that places its children by design rectangles in window
// coordinates and keeps them at their anchored edges when the window resizes.
// Rectangles are drawn for 96 dpi; the layout scales them by the desktop's
// text scale (ui/layout/TextScale.h), so Large Text gives the same layout, larger.
#pragma once

#include <gtkmm.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/layout/AnchoredGeometry.h"

namespace ui {

class AnchoredLayout : public Gtk::Fixed {
 public:
  // designWindow: the window size the rectangles were designed for.
  explicit AnchoredLayout(Size designWindow);

  // Controls inside a tab page give window coordinates too: the page's
  // layout measures the window through the top layout and translates. So do
  // the controls of a group inside a page (a layout held by a frame there).
  void setWindowLayout(AnchoredLayout* windowLayout) { windowLayout_ = windowLayout; }

  // Adds a child above the ones added before it.
  void place(Gtk::Widget& child, Rect design, unsigned anchors);
  // Adds a child that the window's adjustments for this desktop move from
  // its design rectangle to the second rectangle (useLinuxRect). Both stand
  // where the control is placed, so that the one that shows is seen there.
  void place(Gtk::Widget& child, Rect design, Rect onLinux, unsigned anchors);
  // Moves the child to the rectangle it was placed with for Linux; a child
  // placed with one rectangle stays.
  void useLinuxRect(const Gtk::Widget& child);
  // The same for every child.
  void useLinuxRects();

  bool holds(const Gtk::Widget& child) const;
  // The child's rectangle at the design window size; changing it moves the
  // control at once.
  Rect designRect(const Gtk::Widget& child) const;
  void setDesignRect(const Gtk::Widget& child, Rect design);
  // Where the anchors put the child now, in window coordinates.
  Rect placedRect(const Gtk::Widget& child) const;
  // The smallest size of the layout, in design pixels, but never more than
  // the screen's work area leaves beside `reserved` (a menu bar, in pixels).
  void setSmallestSize(Size design, Size reserved = {});
  // The same again, once the work area or the window manager's frame is known.
  void refitSmallestSize();
  // Controls anchored to the top and the bottom (the previews) stretch with
  // the window, and shrink with it down to this height, in design pixels.
  static constexpr int kSmallestStretchedHeight = 80;
  // A stretching control that must keep more (a preview that is to show the
  // user's data): its own smallest height, in design pixels.
  void setSmallestStretchedHeight(const Gtk::Widget& child, int designHeight);
  // The text scale the rectangles are drawn at.
  double scale() const { return scale_; }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;
  void on_map() override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  // A tab page (setWindowLayout) asks for the height at which its controls
  // keep clear of each other: its stretching controls at their smallest,
  // every control kept at the top above those kept at the bottom. Held by a
  // PageScroller, it scrolls in a window lower than that.
  void get_preferred_height_vfunc(int& minimum, int& natural) const override;
  void on_remove(Gtk::Widget* child) override;

 private:
  struct Child {
    Gtk::Widget* widget;
    Rect design;
    unsigned anchors;
    std::optional<Rect> onLinux;
    bool shortened = false;  // its text is ellipsized because it cannot fit
    std::string ownTooltip;  // the whole text, as the tooltip the layout gave it
    int smallestStretched = kSmallestStretchedHeight;
  };
  const Child* find(const Gtk::Widget& child) const;
  // The page layout a group layout stands in (a frame's content on a tab
  // page); none for a page or the window's layout.
  const AnchoredLayout* enclosingPage() const;
  Size windowSize() const;
  Size scaledDesignWindow() const;
  // This layout's top left corner in window coordinates; for a scrolled
  // page, that of the area it scrolls in.
  void windowOffset(int& x, int& y) const;
  // What scrolls: the widget the page scrolls in, or the layout itself.
  const Gtk::Widget& visibleArea() const;
  // How much taller the page is than the area it scrolls in.
  int scrolledOutHeight() const;
  // The smallest window height, in pixels, at which the controls keep clear
  // of each other.
  int smallestWindowHeight() const;
  // Takes the page's place in the window as measured at an allocation.
  void measurePlaceInWindow(int offsetY);
  int neededWidth(Child& child) const;
  void shortenIfCut(Child& child, int width, int neededWidth);
  void showWholeTextWhenCut(Child& child);

  Size designWindow_;
  double scale_;
  std::optional<std::pair<Size, Size>> smallest_;  // design size and reserved pixels
  AnchoredLayout* windowLayout_ = nullptr;
  std::vector<Child> children_;
  // A page's top in the window, and the window's height outside its visible
  // area, as at the last allocation: its smallest height follows them.
  int measuredTop_ = 0;
  int measuredOutside_ = 0;
};

}  // namespace ui
