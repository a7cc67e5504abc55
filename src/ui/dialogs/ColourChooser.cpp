/*
 * Sends colour requests to a replacement set by setColourChooser, or else to GTK's colour dialog
 * over the active window, and packs the picked colour as 0xRRGGBB.
 */
#include "ui/dialogs/ColourChooser.h"

#include <gtkmm.h>

#include <algorithm>
#include <cmath>

#include "ui/dialogs/ModalDialogs.h"
#include "ui/look/CairoColour.h"

namespace ui {

namespace {

// A function-local static shared by every caller; it stays empty until setColourChooser gives it a
// function.
ColourChooser& replacement() {
  static ColourChooser chooser;
  return chooser;
}

// With no active window the dialog gets no parent.
Gtk::Window* activeWindow() {
  for (Gtk::Window* window : Gtk::Window::list_toplevels())
    if (window->is_active()) return window;
  return nullptr;
}

std::optional<std::uint32_t> runToolkitPicker(const std::string& title, std::uint32_t initial) {
  Gtk::ColorChooserDialog dialog(title);
  if (Gtk::Window* parent = activeWindow()) dialog.set_transient_for(*parent);
  dialog.set_modal(true);
  prepareModalDialog(dialog);
  dialog.set_use_alpha(false);
  dialog.set_rgba(rgbaOf(initial));
  // Any response but OK, including the delete response that closeModalDialogs sends, counts as
  // cancelled.
  if (dialog.run() != Gtk::RESPONSE_OK) return std::nullopt;
  const Gdk::RGBA chosen = dialog.get_rgba();
  return rgbFromComponents(chosen.get_red(), chosen.get_green(), chosen.get_blue());
}

std::uint32_t byteOf(double component) {
  // Clamped, scaled and rounded: 0.5 gives lround(127.5) = 128, 1.2 gives 255.
  return static_cast<std::uint32_t>(std::lround(std::clamp(component, 0.0, 1.0) * 255.0));
}

}  // namespace

std::optional<std::uint32_t> chooseColour(const std::string& title, std::uint32_t initial) {
  if (replacement()) return replacement()(title, initial);
  return runToolkitPicker(title, initial);
}

void setColourChooser(ColourChooser chooser) { replacement() = std::move(chooser); }

std::uint32_t rgbFromComponents(double red, double green, double blue) {
  // Components 1, 0.5 and 0 give 0xFF8000.
  return byteOf(red) << 16 | byteOf(green) << 8 | byteOf(blue);
}

}  // namespace ui
